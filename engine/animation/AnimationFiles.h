#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/Markup.h"

namespace fh {

/// Reads the `.anim` files, for clips and controllers.
namespace AnimationFiles {

/// An element and those it extends, the most basic first.
using Lineage = std::vector<const Markup*>;

/// The assets that `make` builds from the elements with that tag.
std::vector<AssetLocation> List(const std::type_info& type, std::string_view tag,
                                std::unique_ptr<Object> (*make)(const Lineage&));

/// Fails for an attribute that is not among the blank-separated `names`.
void AllowOnly(const Markup& element, std::string_view names);
float ParseNumber(std::string_view text, const SourcePlace& place);
float Number(const Markup& element, std::string_view attribute, float fallback);

} // namespace AnimationFiles

} // namespace fh
