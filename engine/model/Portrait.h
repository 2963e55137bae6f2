#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Bitmap.h"

#include <string>

namespace fh {

struct Markup;
struct ModelBone;

/// How a model sits for its picture, which is drawn on the processor and outlined in ink like the other icons.
class Portrait {
public:
    /// Reads a `<Portrait>` of the model.
    Portrait(const ModelBone& root, const Markup& element);

    /// In canvas units.
    Vec2 Size() const { return Vec2(_size); }
    Bitmap Draw(const ModelBone& root, int width, int height) const;

private:
    /// Turns the model toward the viewer.
    Quat _rotation = kNoRotation;
    std::string _focus;
    std::string _hidden;
    float _zoom = 1;
    Vec2 _shift{0};
    float _size = 0;
    Color _ink;
};

} // namespace fh
