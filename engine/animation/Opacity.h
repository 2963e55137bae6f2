#pragma once

#include "engine/scene/GameObject.h"

namespace fh {

/// The opacity of an interface object: that of its canvas group, or else of its graphic.
float GetOpacity(const GameObject& object);
/// An object with neither gets a canvas group.
void SetOpacity(GameObject& object, float alpha);

} // namespace fh
