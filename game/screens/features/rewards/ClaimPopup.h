#pragma once

#include "framework/screens/UIModal.h"
#include "game/progression/RewardScreenData.h"

namespace fh {

class AdsService;
class Button;
class InventoryHelper;
class PlayerProfile;

/// A popup whose reward is claimed once for each opening: as shown, or doubled for an advertisement.
class ClaimPopup : public UIModal {
public:
    static void Describe(Type<ClaimPopup>& type);

    /// Pays `rewardBonus` times the reward and closes; false, and nothing done, once paid or while the advertisement is
    /// pending.
    bool Claim(int rewardBonus);
    Task<> ClaimByAds();

protected:
    void OnDependenciesReady() override;

    /// Makes the reward on show claimable.
    void Offer() { _isOffered = true; }
    virtual void Grant(int rewardBonus) = 0;
    void GrantCurrencies(const std::vector<InGameCurrencyReward>& rewards, int rewardBonus) const;

    Ref<PlayerProfile> _userData;
    Ref<AdsService> _adsService;
    Ref<InventoryHelper> _invenHelper;

private:
    Ref<Button> _adsClaimBtn;
    bool _isOffered = false;
    bool _isWatchingAd = false;
};

} // namespace fh
