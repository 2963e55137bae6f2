#pragma once

#include "engine/assets/Assets.h"
#include "platform/audio/SoundRecipe.h"

namespace fh {

/// A sound effect of content/sounds, by the name of its recipe.
class AudioClip : public Asset {
public:
    SoundRecipe recipe;
};

} // namespace fh
