#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/data/EntityAttribute.h"

#include <string>
#include <string_view>
#include <vector>

namespace fh {

class AudioClip;
class ContentCheck;
template <class T>
class Type;

enum class AttackType { PROJECTILE, MEELE, SUMMON, FLAME, BUFF, Clone };
constexpr std::string_view EnumNames(AttackType) {
    return "PROJECTILE MEELE SUMMON FLAME BUFF Clone";
}

enum class TargetType { Single, AEO };
constexpr std::string_view EnumNames(TargetType) {
    return "Single AEO";
}

enum class DamageType { Single, AEO, BURN };
constexpr std::string_view EnumNames(DamageType) {
    return "Single AEO BURN";
}

enum class ProjectileType { STRAIGHT, CURVED, MISSILE };
constexpr std::string_view EnumNames(ProjectileType) {
    return "STRAIGHT CURVED MISSILE";
}

enum class eProjecttileABility { None, ThroughTarget, Bounce };
constexpr std::string_view EnumNames(eProjecttileABility) {
    return "None ThroughTarget Bounce";
}

enum class AbilitySummonType {
    None,
    Summon_Meteorite,
    Summon_Charactor,
    Summon_Magic,
    Summon_Owner,
    Summon_SkillCooldown
};
constexpr std::string_view EnumNames(AbilitySummonType) {
    return "None Summon_Meteorite Summon_Charactor Summon_Magic Summon_Owner Summon_SkillCooldown";
}

enum class eAbilityEffect {
    BUFF_ATK,
    BURN,
    FREEZE,
    STURN,
    HEAL,
    POISION,
    DAMAGE,
    HP_REGEN,
    IGNORE_DAMAGE,
    SLOW,
    EXCHANGE_DAMAGE,
    GIANTIZATION
};
constexpr std::string_view EnumNames(eAbilityEffect) {
    return "BUFF_ATK BURN FREEZE STURN HEAL POISION DAMAGE HP_REGEN IGNORE_DAMAGE SLOW EXCHANGE_DAMAGE GIANTIZATION";
}

/// `Duration` effects are undone when their time is up, `Infinity` ones never end, `OneTime` ones are not stored.
enum class AttributeRunType { Duration, Infinity, OneTime };
constexpr std::string_view EnumNames(AttributeRunType) {
    return "Duration Infinity OneTime";
}

/// A status effect that a hit or a buff puts on its target.
struct AbilityEffect {
    static void Describe(Type<AbilityEffect>& type);

    AttributeRunType _runType = AttributeRunType::Duration;
    EntityAttributeType _attributeType = EntityAttributeType::HP;
    /// With `PERCENT`, a percentage of the target's present value.
    float _value = 0;
    ValueType _valueType = ValueType::PERCENT;
    float _timeLife = 0;
    float _tick = 0;
    eAbilityEffect _effect = eAbilityEffect::BUFF_ATK;
    /// -1 for no limit.
    int _limitAppliedTime = -1;
    /// The chance in percent that it takes hold.
    int _Rate = 100;
};

/// What a projectile ability fires, and how.
struct ProjecttileConfig {
    static void Describe(Type<ProjecttileConfig>& type);

    ProjectileType _projectileType = ProjectileType::STRAIGHT;
    float _projectileSpd = 0;
    float _projectileCurvedHight = 0;
    /// Volleys when re-targeting, and missiles per launch.
    int _tarQuantity = 0;
    bool _isRefindTarget = false;
    /// Volleys per second.
    float _fireRate = 0;
    std::string _prefab;
    eProjecttileABility _ability = eProjecttileABility::None;
    bool isRandomTarget = false;
};

/// What a summon ability places, and where.
struct SummonConfig {
    static void Describe(Type<SummonConfig>& type);

    AbilitySummonType _summonType = AbilitySummonType::None;
    /// For `Summon_SkillCooldown`, an effect to show at the owner.
    std::string _pref;
    int _number = 0;
    float _charaterSpd = 0;
    float _delayTime = 0;
    Vec3 _summonPos{0};
    bool _isAtHeroPos = false;
    bool _isAutoPos = false;
    bool _isKeepRotate = false;
};

/// An ability's kind, targeting and effects.
struct SkillAttribute {
    static void Describe(Type<SkillAttribute>& type);

    AttackType _atkType = AttackType::PROJECTILE;
    TargetType _tarType = TargetType::Single;
    DamageType _damageType = DamageType::Single;
    ProjecttileConfig _proiectileConfig;
    SummonConfig _summonConfig;
    std::vector<AbilityEffect> _effects;
};

/// The whole configuration of an ability. Abilities share the catalogue's record, and a skill's level rewrites it.
struct SkillData {
    static void Describe(Type<SkillData>& type);
    void Validate(ContentCheck& check) const;

    /// Seconds of battle time.
    float _coolDown = 0;
    /// Extra damage as a fraction of the hit.
    float _bonusDamage = 0;
    float _damageRange = 0;
    SkillAttribute _config;
    /// The animator trigger that plays the attack, and the event that releases it. Empty executes at once.
    std::string _atkAnimCode = "ATK";
    float _activeTime = 0;
    std::string _defaultVFXPref;
    Ref<AudioClip> _activeAudio;
};

} // namespace fh
