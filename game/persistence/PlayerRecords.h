#pragma once

#include "engine/core/Type.h"
#include "game/data/BlessingType.h"
#include "game/data/GameItemType.h"

namespace fh {

/// The coin-upgrade level of each attribute.
struct AttributeLevel {
    static void Describe(Type<AttributeLevel>& type);

    Cell<int> _hp{1};
    Cell<int> _hpRegen{1};
    Cell<int> _atk{1};
    Cell<int> _critRate{1};
    Cell<int> _critDame{1};
    Cell<int> _dragonAtk{1};
    Cell<int> _dragonHp{1};
    Cell<int> _dragonHpRegen{1};
};

/// The summon level of one kind of item, and the progress toward the next.
struct SummonTypeData {
    static void Describe(Type<SummonTypeData>& type);

    Cell<int> _Level{1};
    Cell<int> _Progress;
};

/// The summon levels of every kind that can be summoned.
struct SummonUserData {
    static void Describe(Type<SummonUserData>& type);

    SummonUserData();

    OrderedMap<GameItemType, SummonTypeData> _dataDict;
};

/// The state of one timed boost.
struct BlessingItem {
    static void Describe(Type<BlessingItem>& type);

    Cell<int> RemainSecond;
    Cell<bool> IsActive;
    /// How many times it was started.
    int ActivedTime = 0;
};

/// The timed boosts.
struct BlessingData {
    static void Describe(Type<BlessingData>& type);

    BlessingItem& GetData(BlessingType type) { return DataDict[type]; }

    OrderedMap<BlessingType, BlessingItem> DataDict;
};

/// The tutorial chapters that were begun.
struct TutorialData {
    static void Describe(Type<TutorialData>& type);

    bool IsTutDone(std::string_view id) const;
    void SetFinishTut(std::string_view id);

    std::vector<std::string> _finishedTut;
};

/// The settings that travel with the save.
struct UserSetting {
    static void Describe(Type<UserSetting>& type);

    Cell<bool> Sound{true};
};

/// The advertisements watched toward the free dragon.
struct DragonAdsData {
    static void Describe(Type<DragonAdsData>& type);

    Cell<int> _numOfViewAds;
    Cell<bool> _isClaimed;
    int _requireViewAds = 3;
};

} // namespace fh
