#pragma once

#include "engine/core/Type.h"
#include "game/data/EntityAttributeType.h"

namespace fh {

/// The stats of a combatant, or a set of factors or bonuses for them.
/// The operators and `Clone` cover every stat but `_goldBonus`, which is 1 in their results.
struct EntityAttribute {
    static void Describe(Type<EntityAttribute>& type);

    /// Every stat 1.
    EntityAttribute() = default;
    explicit EntityAttribute(float value) { SetValue(value); }

    void SetValue(float value);
    void Reset() { SetValue(1); }
    EntityAttribute Clone() const;

    /// -1 for `Max_HP`, `DEF` and values without a name.
    float GetValueByType(EntityAttributeType type) const;
    void SetValueByType(EntityAttributeType type, float value);
    /// Unlike the other two, takes `Max_HP` for `HP`.
    void AddValueByType(EntityAttributeType type, float value);

    float _hp = 1;
    float _def = 1;
    float _hpRegen = 1;
    float _atk = 1;
    float _moveSpd = 1;
    float _atkSpd = 1;
    float _critRate = 1;
    float _critDame = 1;
    float _atkRange = 1;
    float _skillCooldown = 1;
    float _dragonAtk = 1;
    float _dragonHp = 1;
    float _dragonHpRegen = 1;
    float _skillDamage = 1;
    float _accurate = 1;
    float _dodge = 1;
    float _goldBonus = 1;
};

EntityAttribute operator*(const EntityAttribute& a, const EntityAttribute& b);
EntityAttribute operator+(const EntityAttribute& a, const EntityAttribute& b);
EntityAttribute operator-(const EntityAttribute& a, const EntityAttribute& b);
EntityAttribute operator/(const EntityAttribute& a, float divisor);

/// One modifier of a single stat.
struct AttributeLayer {
    static void Describe(Type<AttributeLayer>& type);

    AttributeLayer Clone() const { return *this; }

    EntityAttributeType _type = EntityAttributeType::HP;
    ValueType _valueType = ValueType::PERCENT;
    float _value = 0;
    OwnedBonusLayer _layer = OwnedBonusLayer::TroopLayer;
};

/// The modifiers that one item grants together.
struct GameItemBonus {
    static void Describe(Type<GameItemBonus>& type);

    std::vector<AttributeLayer> _config;
};

} // namespace fh
