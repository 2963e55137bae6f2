#pragma once

#include "engine/model/Mesh.h"

#include <span>
#include <string_view>

namespace fh {

struct ModelBone;

/// Whether an element of that tag is a shape or a group of shapes.
bool IsShape(std::string_view tag);

/// The bone's own shapes, in its own space.
std::unique_ptr<Mesh> BuildBoneMesh(const ModelBone& bone);

/// The active bones at rest, but for those in `hidden`. With `only`, just that bone and those below it.
std::unique_ptr<Mesh> BuildModelMesh(const ModelBone& root, std::span<const std::string_view> hidden = {},
                                     std::string_view only = "");

} // namespace fh
