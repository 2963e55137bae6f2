#pragma once

#include "framework/core/ZORBehaviour.h"

#include <string>

namespace fh {

class PlayerProfile;
struct SaveNotice;

/// The main scene's share of saving: while it exists an orderly quit saves, and it tells the player when an
/// unreadable save was set aside, and whatever else of saving puts their progress at risk.
class SaveKeeper : public ZORBehaviour {
public:
    static void Describe(Type<SaveKeeper>& type);

    void OnDependenciesReady() override;
    void Validate(ContentCheck& check) const override;

private:
    Task<> TellOfSetAsideSave();
    /// Shows the profile's notices one after the other, for as long as the scene lasts.
    Task<> TellOfSaving();

    static std::string TextOf(const SaveNotice& notice);

    Ref<PlayerProfile> _userData;
    /// Its text has "@value" for the file's name.
    std::string _noticeKey;
};

} // namespace fh
