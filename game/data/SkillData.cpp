/*
 * Describes an ability's configuration to the type system and checks a finished record. SkillData
 * holds a SkillAttribute, which in turn holds the projectile settings, the summon settings and a
 * list of effects, and each of these structs registers its own members. Validate looks at the
 * whole tree from the top, because which assets are needed depends on the kind of attack.
 */
#include "game/data/SkillData.h"

#include "engine/assets/ContentCheck.h"
#include "engine/scene/GameObject.h"
#include "platform/audio/AudioClip.h"

namespace fh {

void AbilityEffect::Describe(Type<AbilityEffect>& type) {
    type.Field("_runType", &AbilityEffect::_runType);
    type.Field("_attributeType", &AbilityEffect::_attributeType);
    type.Field("_value", &AbilityEffect::_value);
    type.Field("_valueType", &AbilityEffect::_valueType);
    type.Field("_timeLife", &AbilityEffect::_timeLife);
    type.Field("_tick", &AbilityEffect::_tick);
    type.Field("_effect", &AbilityEffect::_effect);
    type.Field("_limitAppliedTime", &AbilityEffect::_limitAppliedTime);
    type.Field("_Rate", &AbilityEffect::_Rate);
}

void ProjecttileConfig::Describe(Type<ProjecttileConfig>& type) {
    type.Field("_projectileType", &ProjecttileConfig::_projectileType);
    type.Field("_projectileSpd", &ProjecttileConfig::_projectileSpd);
    type.Field("_projectileCurvedHight", &ProjecttileConfig::_projectileCurvedHight);
    type.Field("_tarQuantity", &ProjecttileConfig::_tarQuantity);
    type.Field("_isRefindTarget", &ProjecttileConfig::_isRefindTarget);
    type.Field("_fireRate", &ProjecttileConfig::_fireRate);
    type.Field("_prefab", &ProjecttileConfig::_prefab);
    type.Field("_ability", &ProjecttileConfig::_ability);
    type.Field("isRandomTarget", &ProjecttileConfig::isRandomTarget);
}

void SummonConfig::Describe(Type<SummonConfig>& type) {
    type.Field("_summonType", &SummonConfig::_summonType);
    type.Field("_pref", &SummonConfig::_pref);
    type.Field("_number", &SummonConfig::_number);
    type.Field("_charaterSpd", &SummonConfig::_charaterSpd);
    type.Field("_delayTime", &SummonConfig::_delayTime);
    type.Field("_summonPos", &SummonConfig::_summonPos);
    type.Field("_isAtHeroPos", &SummonConfig::_isAtHeroPos);
    type.Field("_isAutoPos", &SummonConfig::_isAutoPos);
    type.Field("_isKeepRotate", &SummonConfig::_isKeepRotate);
}

void SkillAttribute::Describe(Type<SkillAttribute>& type) {
    type.Field("_atkType", &SkillAttribute::_atkType);
    type.Field("_tarType", &SkillAttribute::_tarType);
    type.Field("_damageType", &SkillAttribute::_damageType);
    // The projectile and summon settings are both present whatever the kind of attack, so a record
    // can carry values that its kind doesn't call for.
    type.Field("_proiectileConfig", &SkillAttribute::_proiectileConfig);
    type.Field("_summonConfig", &SkillAttribute::_summonConfig);
    type.Field("_effects", &SkillAttribute::_effects);
}

void SkillData::Describe(Type<SkillData>& type) {
    type.Field("_coolDown", &SkillData::_coolDown);
    type.Field("_bonusDamage", &SkillData::_bonusDamage);
    type.Field("_damageRange", &SkillData::_damageRange);
    type.Field("_config", &SkillData::_config);
    type.Field("_atkAnimCode", &SkillData::_atkAnimCode);
    type.Field("_activeTime", &SkillData::_activeTime);
    type.Field("_defaultVFXPref", &SkillData::_defaultVFXPref);
    type.Field("_activeAudio", &SkillData::_activeAudio);
}

// Changes nothing in the record; what it finds goes to the check that the caller passes in.
void SkillData::Validate(ContentCheck& check) const {
    const ProjecttileConfig& projectile = _config._proiectileConfig;
    check.Require(_coolDown > 0, "an ability needs a cooldown");
    // The rate counts volleys per second, so 2 puts them half a second apart and 0 would give no
    // interval at all. Without re-targeting, a rate of 0 is accepted.
    check.Require(!projectile._isRefindTarget || projectile._fireRate > 0, "volleys need a fire rate");
    // An empty address isn't skipped here, since a projectile attack has to have something to
    // fire. PROJECTILE is also the default kind, so a record that never sets its kind is held to
    // this.
    if (_config._atkType == AttackType::PROJECTILE)
        check.RequireAsset<GameObject>(projectile._prefab);
    // These two are optional for all kinds of attack, even SUMMON: an empty address means none,
    // and only a filled one must lead to a GameObject.
    for (const std::string& address : {_config._summonConfig._pref, _defaultVFXPref}) {
        if (!address.empty())
            check.RequireAsset<GameObject>(address);
    }
}

} // namespace fh
