#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace fh {

class Camera;
class CharacterBase;

/// How well a player can tell the fighters apart: the boxes their models take up on the screen.
namespace FieldCrowding {

/// A pair counts as crowded when the boxes share more than this part of the smaller one.
constexpr float kCrowdedOverlap = 0.5f;

/// The box, in pixels from the bottom left, that the fighter's model covers as the camera sees it; empty when it shows
/// nothing.
Rect ScreenBox(const CharacterBase& fighter, const Camera& camera);

/// The boxes of the living fighters of both sides, summons left out, that the main camera sees.
std::vector<Rect> FighterBoxes();

/// Of all pairs of the boxes, the share that are crowded; 0 when there is no pair.
double CrowdedShare(const std::vector<Rect>& boxes);

} // namespace FieldCrowding

} // namespace fh
