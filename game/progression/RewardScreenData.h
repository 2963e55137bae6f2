#pragma once

#include "engine/core/BigDouble.h"
#include "framework/screens/UIModal.h"
#include "game/data/CurrencyType.h"
#include "game/progression/InventoryUIData.h"

#include <vector>

namespace fh {

/// An amount of one currency, as a popup lists it.
struct InGameCurrencyReward {
    CurrencyType _type{};
    BigDouble _value;
};

/// A batch of cards and currencies to show.
struct RewardGeneralUIData : IScreenData {
    std::vector<Ref<GeneralInventoryUIData>> _data;
    std::vector<InGameCurrencyReward> rewards;
    /// The end of the progress bar; for the raid, the level won.
    int Max = 0;
    int current = 0;
};

/// What the time away earned.
struct OfflineRewardUIData : IScreenData {
    std::vector<InGameCurrencyReward> rewards;
    BigDouble _coin;
    BigDouble _cash;
    /// Minutes.
    int current = 0;
};

} // namespace fh
