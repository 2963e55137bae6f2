#pragma once

namespace fh {

/// Where a line may end, for the scripts the game is translated into.
namespace LineBreaks {

/// Blanks vanish at the end of a line.
bool IsBlank(char32_t code);
bool AllowedBetween(char32_t before, char32_t after);

} // namespace LineBreaks

} // namespace fh
