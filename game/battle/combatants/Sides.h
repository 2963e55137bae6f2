#pragma once

#include <string_view>
#include <vector>

namespace fh {

class CharacterBase;

/// Who stands on each side of the battle.
namespace Sides {

/// The side that `tag` fights.
std::string_view Opposite(std::string_view tag);

/// The combatants of the active objects with that tag, the fallen included, in the order they became active.
/// Cheap enough for every fighter to ask in every frame. Copy it before a loop that deals damage.
const std::vector<CharacterBase*>& Members(std::string_view tag);

bool HasTargetable(std::string_view tag);

} // namespace Sides

} // namespace fh
