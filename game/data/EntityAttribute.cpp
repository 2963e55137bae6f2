/*
 * Reads, changes and combines the stats of an `EntityAttribute` through one table of member
 * pointers instead of code for each field. Access by type goes through `StatOf`, which turns an
 * enum value into a member pointer or null, and the arithmetic operators go through `Combine`,
 * which walks the whole table. `_goldBonus` is outside the table, so methods that must cover it
 * name it themselves. The `Describe` methods pair field names with members for the type
 * description.
 */
#include "game/data/EntityAttribute.h"

#include <array>

namespace fh {
namespace {

using Stat = float EntityAttribute::*;

// The order matters: `StatOf` indexes this table by enum value, so from `_atk` on it must follow
// `EntityAttributeType`. The first three entries are out of step with the enum.
constexpr std::array<Stat, 16> kCombatStats = {&EntityAttribute::_hp,
                                               &EntityAttribute::_def,
                                               &EntityAttribute::_hpRegen,
                                               &EntityAttribute::_atk,
                                               &EntityAttribute::_moveSpd,
                                               &EntityAttribute::_atkSpd,
                                               &EntityAttribute::_critRate,
                                               &EntityAttribute::_critDame,
                                               &EntityAttribute::_atkRange,
                                               &EntityAttribute::_skillCooldown,
                                               &EntityAttribute::_dragonAtk,
                                               &EntityAttribute::_dragonHp,
                                               &EntityAttribute::_dragonHpRegen,
                                               &EntityAttribute::_skillDamage,
                                               &EntityAttribute::_accurate,
                                               &EntityAttribute::_dodge};

/// Null for a type that names no stat of the vector.
Stat StatOf(EntityAttributeType type) {
    // Handled by name because the table has `_def` second, while the enum has `Max_HP` there and
    // `DEF` after `HP_REGEN`.
    if (type == EntityAttributeType::HP)
        return &EntityAttribute::_hp;
    if (type == EntityAttributeType::HP_REGEN)
        return &EntityAttribute::_hpRegen;
    // With `HP` and `HP_REGEN` gone, this turns away `Max_HP`, `DEF` and numbers outside the enum,
    // which keeps the index below within 3 to 15. For example, `ATK` is 4 and gives entry 3,
    // `_atk`; `DODGE` is 16 and gives entry 15, `_dodge`.
    if (type < EntityAttributeType::ATK || type > EntityAttributeType::DODGE)
        return nullptr;
    // From attack on the two orders agree, but for `Max_HP`, which has no field.
    return kCombatStats[static_cast<std::size_t>(type) - 1];
}

template <class Operation>
EntityAttribute Combine(const EntityAttribute& a, const EntityAttribute& b, Operation operation) {
    // Starts with every field at 1; the loop then overwrites the table's stats, which leaves
    // `_goldBonus` at 1 whatever the operands hold.
    EntityAttribute result;
    for (const Stat stat : kCombatStats)
        result.*stat = operation(a.*stat, b.*stat);
    return result;
}

} // namespace

void EntityAttribute::Describe(Type<EntityAttribute>& type) {
    type.Field("_hp", &EntityAttribute::_hp);
    type.Field("_def", &EntityAttribute::_def);
    type.Field("_hpRegen", &EntityAttribute::_hpRegen);
    type.Field("_atk", &EntityAttribute::_atk);
    type.Field("_moveSpd", &EntityAttribute::_moveSpd);
    type.Field("_atkSpd", &EntityAttribute::_atkSpd);
    type.Field("_critRate", &EntityAttribute::_critRate);
    type.Field("_critDame", &EntityAttribute::_critDame);
    type.Field("_atkRange", &EntityAttribute::_atkRange);
    type.Field("_skillCooldown", &EntityAttribute::_skillCooldown);
    type.Field("_dragonAtk", &EntityAttribute::_dragonAtk);
    type.Field("_dragonHp", &EntityAttribute::_dragonHp);
    type.Field("_dragonHpRegen", &EntityAttribute::_dragonHpRegen);
    type.Field("_skillDamage", &EntityAttribute::_skillDamage);
    type.Field("_accurate", &EntityAttribute::_accurate);
    type.Field("_dodge", &EntityAttribute::_dodge);
    // Described like the rest, although the operators pass over it.
    type.Field("_goldBonus", &EntityAttribute::_goldBonus);
}

void EntityAttribute::SetValue(float value) {
    for (const Stat stat : kCombatStats)
        this->*stat = value;
    // Set apart from the loop because the table lacks it; without this line `Reset` would keep an
    // old gold bonus.
    _goldBonus = value;
}

EntityAttribute EntityAttribute::Clone() const {
    EntityAttribute copy = *this;
    // The plain copy above brings the source's gold bonus along, so it is put back to 1 here.
    copy._goldBonus = 1;
    return copy;
}

float EntityAttribute::GetValueByType(EntityAttributeType type) const {
    const Stat stat = StatOf(type);
    return stat ? this->*stat : -1;
}

void EntityAttribute::SetValueByType(EntityAttributeType type, float value) {
    // A type without a stat, `DEF` and `Max_HP` included, leaves the object unchanged.
    if (const Stat stat = StatOf(type))
        this->*stat = value;
}

void EntityAttribute::AddValueByType(EntityAttributeType type, float value) {
    // The swap happens before the lookup, since `StatOf` gives null for `Max_HP`. Adding 5 for
    // `Max_HP` to an `_hp` of 100 thus makes it 105, while `DEF` still adds nothing.
    if (const Stat stat = StatOf(type == EntityAttributeType::Max_HP ? EntityAttributeType::HP : type))
        this->*stat += value;
}

EntityAttribute operator*(const EntityAttribute& a, const EntityAttribute& b) {
    return Combine(a, b, std::multiplies{});
}

EntityAttribute operator+(const EntityAttribute& a, const EntityAttribute& b) {
    return Combine(a, b, std::plus{});
}

EntityAttribute operator-(const EntityAttribute& a, const EntityAttribute& b) {
    return Combine(a, b, std::minus{});
}

EntityAttribute operator/(const EntityAttribute& a, float divisor) {
    // Spreads the divisor over a whole vector so that `Combine` can divide stat by stat: an `_atk`
    // of 10 with divisor 4 gives 2.5. There is no check for zero.
    return Combine(a, EntityAttribute(divisor), std::divides{});
}

void AttributeLayer::Describe(Type<AttributeLayer>& type) {
    type.Field("_type", &AttributeLayer::_type);
    type.Field("_valueType", &AttributeLayer::_valueType);
    type.Field("_value", &AttributeLayer::_value);
    type.Field("_layer", &AttributeLayer::_layer);
}

void GameItemBonus::Describe(Type<GameItemBonus>& type) {
    type.Field("_config", &GameItemBonus::_config);
}

} // namespace fh
