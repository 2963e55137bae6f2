#pragma once

#include "engine/assets/Markup.h"
#include "engine/scene/GameObject.h"

namespace fh {

/// The attributes of an `<Object>` element that say where it lies.
namespace Placement {

/// Stands for a widget's `size` once its user has given it other anchors: it then counts only on unstretched axes.
inline constexpr std::string_view kInheritedSize = "size.inherited";

bool IsRect(const Markup& element, bool parentIsRect);

/// Applies the element's attributes to an object that is asleep. Returns whether the object is to be active.
[[nodiscard]] bool Apply(const Markup& element, GameObject& object);

} // namespace Placement

} // namespace fh
