#pragma once

#include "framework/core/ZORBehaviour.h"

namespace fh {

class PlayerProfile;

/// The main scene's share of saving: while it exists an orderly quit saves, and it tells the player when an
/// unreadable save was set aside.
class SaveKeeper : public ZORBehaviour {
public:
    static void Describe(Type<SaveKeeper>& type);

    void OnDependenciesReady() override;
    void Validate(ContentCheck& check) const override;

private:
    Task<> TellOfSetAsideSave();

    Ref<PlayerProfile> _userData;
    /// Its text has "@value" for the file's name.
    std::string _noticeKey;
};

} // namespace fh
