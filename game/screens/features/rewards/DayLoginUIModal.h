/*
 * Declares the popup of the login track and the tile it repeats for each day. The popup only
 * distributes the track; the state, the claim and the payout belong to the tile.
 */
#pragma once

#include "framework/screens/UIModal.h"
#include "game/features/rewards/RewardConfig.h"
#include "game/persistence/RewardData.h"

namespace fh {

class FeatureNotiService;
class Image;
class InventoryHelper;
class Label;
class OfflineReward;
class PlayerProfile;
class ServerTimeUpdated;
class ZORTrackingMng;

/// One day of the login track, on a button that claims it.
class DailyRewardItem : public ZORBehaviour {
public:
    static void Describe(Type<DailyRewardItem>& type);

    /// `day` counts from 1.
    Task<> BindData(int day, DailyReward reward);
    void ShowRewardCurrency(const CurrencyReward& reward);
    Task<> ShowRewardItem(GameItemType type, std::string id, int number);
    void StateChanged(RewardState state);
    void OnClick();

private:
    void OnDependenciesReady() override;

    // Asks the save afresh on each call, so the answer can differ from `_state`.
    RewardState SavedState() const;

    Ref<PlayerProfile> _userData;
    Ref<ServerTimeUpdated> _serverTime;
    Ref<InventoryHelper> _inven;
    Ref<FeatureNotiService> _featureNotiService;
    Ref<ZORTrackingMng> _tracking;
    Ref<GameObject> _focus;
    Ref<GameObject> _claimed;
    Ref<GameObject> _nextDay;
    Ref<Image> _rewardIcon;
    Ref<Label> _rewardValue;
    Ref<Label> _dayTxt;
    Ref<Image> _rarityIcon;
    DailyReward _reward;
    int _day = 0;
    // The state last shown. Starting from Lock keeps a day that is already claimed at its first
    // bind from lowering the badge.
    RewardState _state = RewardState::Lock;
};

/// The popup of the login track.
class DayLoginUIModal : public UIModal {
public:
    static void Describe(Type<DayLoginUIModal>& type);
    static void OpenMenu();

    Task<> PopulateDataAsync(ScreenData data) override;

private:
    void OnDependenciesReady() override;

    Ref<OfflineReward> _rewardMng;
    // In track order: the entry at index 0 shows day 1.
    std::vector<Ref<DailyRewardItem>> _dayRewardItem;
};

} // namespace fh
