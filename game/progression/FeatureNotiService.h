#pragma once

#include "framework/core/ZORBehaviour.h"

namespace fh {

class PlayerProfile;

/// What a badge can stand for.
enum class FeatureType {
    HeroItem,
    Dragon,
    Skill,
    Summon,
    FreeShop,
    DailyLogin,
    DailyQuest,
    Dragon_slot,
    Skill_slot,
    Troop_share_num,
    Battle_Pass,
    Hero_power,
    Rune,
    Rune_slot,
    Dungeon,
    DarkDragon,
    Count
};
constexpr std::string_view EnumNames(FeatureType) {
    return "HeroItem Dragon Skill Summon FreeShop DailyLogin DailyQuest Dragon_slot Skill_slot Troop_share_num "
           "Battle_Pass Hero_power Rune Rune_slot Dungeon DarkDragon Count";
}

/// Keeps a counter of waiting things for each feature. The features set them and the badges show them.
class FeatureNotiService : public ZORBehaviour {
public:
    static void Describe(Type<FeatureNotiService>& type);

    /// No cell before the service is ready, or for `Count`.
    Cell<int> GetSubcriber(FeatureType type) const;
    void OnDungeonKeyChanged();

private:
    void OnDependenciesReady() override;

    Ref<PlayerProfile> _userData;
    OrderedMap<FeatureType, Cell<int>> _masterDict;
};

} // namespace fh
