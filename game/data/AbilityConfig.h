#pragma once

#include "engine/core/Type.h"

namespace fh {

struct SkillData;

/// An attack or skill of the catalogue.
struct AbilityConfig {
    static void Describe(Type<AbilityConfig>& type);

    std::string _id;
    /// The abilities made from this record share it.
    std::shared_ptr<SkillData> _config;
    /// Whether the ability is made from the template at `_presetupPref` instead of from `_config` alone.
    bool _usePresetup = false;
    std::string _presetupPref;
};

} // namespace fh
