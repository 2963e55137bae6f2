#pragma once

#include "engine/core/BigDouble.h"
#include "engine/core/Math.h"

namespace fh {

enum class CharType;

/// The numbers that float up from a combatant.
namespace DamageNumbers {

/// A negative hit heals.
void ShowHit(BigDouble damage, Vec3 position, CharType target, bool isCrit);
void ShowHealing(float amount, Vec3 position);

} // namespace DamageNumbers

} // namespace fh
