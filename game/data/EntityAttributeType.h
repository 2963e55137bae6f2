#pragma once

#include <string_view>

namespace fh {

/// Names a stat wherever data chooses one.
enum class EntityAttributeType {
    HP,
    Max_HP,
    HP_REGEN,
    DEF,
    ATK,
    MoveSPD,
    AtkSPD,
    CRITRATE,
    CRITDAME,
    ATKRANGE,
    Skill_COOLDOWN,
    DRAGON_ATK,
    DRAGON_HP,
    DRAGON_HP_REGEN,
    SKILL_DAMAGE,
    ACCURATE,
    DODGE
};
constexpr std::string_view EnumNames(EntityAttributeType) {
    return "HP Max_HP HP_REGEN DEF ATK MoveSPD AtkSPD CRITRATE CRITDAME ATKRANGE Skill_COOLDOWN DRAGON_ATK "
           "DRAGON_HP DRAGON_HP_REGEN SKILL_DAMAGE ACCURATE DODGE";
}

/// Whether a modifier's value is a percentage or an amount.
enum class ValueType { PERCENT, FLAT };
constexpr std::string_view EnumNames(ValueType) {
    return "PERCENT FLAT";
}

/// The collection that a modifier comes from.
enum class OwnedBonusLayer {
    TroopLayer,
    HeroLayer,
    SkillLayer,
    BoostLayer,
    RuneLayer,
    DragonLayer,
    HeroItemLayer,
    Count
};
constexpr std::string_view EnumNames(OwnedBonusLayer) {
    return "TroopLayer HeroLayer SkillLayer BoostLayer RuneLayer DragonLayer HeroItemLayer Count";
}

} // namespace fh
