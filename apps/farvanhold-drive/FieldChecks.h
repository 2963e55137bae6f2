#pragma once

#include "apps/farvanhold-drive/FrameWatch.h"
#include "engine/core/Math.h"

#include <map>
#include <string>
#include <vector>

namespace fh {

struct ScreenElement;

/// What a player sees of the fight itself: the field between the top bar and the controls that the mode shows, what
/// of it the fighters fill, and whether it shows anything at all.
namespace FieldChecks {

/// A field of which less than this share shows any detail is one flat colour, or a smooth wash of one.
constexpr double kLeastDetail = 0.05;
/// Once a mode's fight has stood this long, an army of this many fills at least this share of the field. A smaller
/// one is shown no larger than the narrowest view allows.
constexpr double kLeastFightShare = 0.15;
constexpr double kSettleSeconds = 2;
constexpr long kFullArmy = 12;

/// The field, in screen pixels from the lower-left corner, that the controls along the top and those stacked up from
/// the bottom leave of the `picture` where the world is drawn; the narrow columns of buttons at the sides, and a row
/// of controls that stands apart from the bottom ones, stand inside it. Empty when the controls leave none.
Rect FreeField(const std::vector<ScreenElement>& elements, const Rect& picture);

/// The share of `field` that the box around all `fighters` fills.
double FightShare(const std::vector<Rect>& fighters, const Rect& field);

/// The share of the field, between its columns of buttons, that shows some detail: small blocks in which a colour
/// changes by more than a shade.
double DetailShare(const Bitmap& picture, const Rect& field);

/// Finds a field that is one flat colour while the world is in sight.
std::vector<std::string> FindFlatField(const WatchedFrame& frame);
/// Notes what share of the field the fight fills, and finds a full army's fight that has settled and still fills too
/// little.
std::vector<std::string> FindSmallFight(const WatchedFrame& frame);

/// The mean share of the field that the fight filled at the looks so far, by screen size ("720x1600") and mode.
std::map<std::string, std::map<std::string, double>> FightShares();

} // namespace FieldChecks

} // namespace fh
