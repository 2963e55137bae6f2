#include "engine/ui/Graphic.h"

namespace fh {

namespace {

const RegisterType<Graphic, Component> kGraphic("Graphic");

} // namespace

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::_color);
    type.Field("greyscale", &Graphic::_greyscale);
    type.Field("raycastTarget", &Graphic::_raycastTarget);
}

bool Graphic::Contains(Vec2 canvasPoint) const {
    const RectTransform* rect = GetTransform().AsRect();
    if (!rect)
        return false;
    // Only the plane counts, so a scale of zero along z does no harm.
    const Mat4& world = rect->WorldMatrix();
    const glm::mat2 axes{Vec2(world[0]), Vec2(world[1])};
    if (glm::determinant(axes) == 0)
        return false;
    return rect->GetRect().Contains(glm::inverse(axes) * (canvasPoint - Vec2(world[3])));
}

} // namespace fh
