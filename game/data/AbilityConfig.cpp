/*
 * Maps the fields of an ability record to the names under which the type system knows them.
 */
#include "game/data/AbilityConfig.h"

#include "game/data/SkillData.h"

namespace fh {

void AbilityConfig::Describe(Type<AbilityConfig>& type) {
    type.Field("_id", &AbilityConfig::_id);
    type.Field("_config", &AbilityConfig::_config);
    type.Field("_usePresetup", &AbilityConfig::_usePresetup);
    type.Field("_presetupPref", &AbilityConfig::_presetupPref);
}

} // namespace fh
