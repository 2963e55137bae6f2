#pragma once

#include <string>
#include <string_view>

namespace fh {

/// How a request to play an advertisement ended. Only `Completed` earns a reward.
enum class PlayedAdsState { NotInit, Failed, Skip, Completed };
constexpr std::string_view EnumNames(PlayedAdsState) {
    return "NotInit Failed Skip Completed";
}

/// The offer that a rewarded advertisement pays for.
enum class RewardAdsPlace {
    Reward_default,
    Reward_DailyQuest,
    Reward_Summon,
    Reward_Booster,
    Reward_Offline,
    Reward_GameMode,
    Reward_FlyingChest,
    Reward_Academy,
    Reward_x2Speed,
    Reward_FreeShopItem,
    Reward_BuyHero,
    Reward_Dungeon,
    Reward_Mainscreen_AutoMerge,
    Reward_Mainscreen_UnlockedNewBall,
    Reward_Out_Of_Resource,
    Reward_Fortune_Wheel,
    Reward_Dragon_Ads
};
constexpr std::string_view EnumNames(RewardAdsPlace) {
    return "Reward_default Reward_DailyQuest Reward_Summon Reward_Booster Reward_Offline Reward_GameMode "
           "Reward_FlyingChest Reward_Academy Reward_x2Speed Reward_FreeShopItem Reward_BuyHero Reward_Dungeon "
           "Reward_Mainscreen_AutoMerge Reward_Mainscreen_UnlockedNewBall Reward_Out_Of_Resource "
           "Reward_Fortune_Wheel Reward_Dragon_Ads";
}

enum class InterAdsPlace { Inter_default };
constexpr std::string_view EnumNames(InterAdsPlace) {
    return "Inter_default";
}

/// Published when a rewarded advertisement has earned its reward.
struct MessageAdsShowed {
    std::string _place;
    /// No advertisement was played, because the player holds a no-ads right.
    bool isNoAdsUser = false;
};

/// Published when a rewarded advertisement was asked for and did not play to its end.
struct MessageAdsFailed {
    std::string _place;
};

/// Published before a rewarded advertisement is requested.
struct MessageAdsAttempt {
    std::string _place;
};

} // namespace fh
