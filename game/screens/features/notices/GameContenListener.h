#pragma once

#include "framework/core/ZORBehaviour.h"

namespace fh {

class AdsService;
class HomeManager;
class InAppReviewManager;
class InventoryHelper;
class PlayerProfile;
class TroopDataMng;

/// Reacts to the highest stage: opens equipment slots, announces new features and asks for a rating.
class GameContenListener : public ZORBehaviour {
public:
    static void Describe(Type<GameContenListener>& type);

    Task<> OnStageChange(int value);
    void CheckHeroItemSlotUnlock(int stage);

private:
    void OnDependenciesReady() override;
    void Validate(ContentCheck& check) const override;

    Task<> AskForRating(int stage);
    Task<> WaitForAQuietMoment();

    Ref<PlayerProfile> _userData;
    Ref<AdsService> _ads;
    Ref<HomeManager> _mainManager;
    Ref<TroopDataMng> _troopConfig;
    Ref<InventoryHelper> _invenHelper;
    Ref<InAppReviewManager> _reviewr;
    bool _sesionRateShow = false;
};

} // namespace fh
