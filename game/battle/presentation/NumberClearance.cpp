#include "game/battle/presentation/NumberClearance.h"

#include "engine/animation/FloatingText.h"
#include "engine/core/Reset.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"

namespace fh {
namespace {

const RegisterType<NumberClearance, Component> kNumberClearance("NumberClearance");

/// Process-wide because the parts to keep clear lie on any screen, with no owner in common with the numbers that avoid
/// them.
std::vector<NumberClearance*> clearances;
const OnReset kReset([] { clearances.clear(); });

/// Canvas units kept between a text and a part; a button's caption reaches this far beyond the button.
constexpr float kMargin = 24;
/// Canvas units by which a text is moved past the edge, so that it no longer touches it.
constexpr float kPast = 1;
constexpr int kMostMoves = 6;

} // namespace

void NumberClearance::Describe(Type<NumberClearance>& type) {
    type.Field("_areas", &NumberClearance::_areas);
}

void NumberClearance::OnEnable() {
    clearances.push_back(this);
}

void NumberClearance::OnDisable() {
    std::erase(clearances, this);
}

std::optional<Rect> NumberClearance::Blocking(const Rect& area) const {
    for (const Ref<RectTransform>& part : _areas) {
        if (!part || !part->GetObject().IsActiveInHierarchy())
            continue;
        const Rect rect = part->GetWorldRect();
        const Rect around{rect.min - Vec2(kMargin), rect.max + Vec2(kMargin)};
        if (!around.Intersection(area).IsEmpty())
            return around;
    }
    return std::nullopt;
}

Vec3 NumberClearance::Clear(std::string_view preset, std::string_view text, Vec3 position, float extraSize) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return position;
    const Transform& eye = camera->GetTransform();
    for (int moves = 0; moves < kMostMoves; ++moves) {
        const Rect reach = FloatingText::Reach(preset, text, position, extraSize);
        std::optional<Rect> blocking;
        for (const NumberClearance* clearance : clearances) {
            if ((blocking = clearance->Blocking(reach)))
                break;
        }
        if (!blocking || reach.IsEmpty())
            return position;
        // The shortest way out: down, or sideways away from a control at the edge. Texts rise, so never up.
        const float down = reach.max.y - blocking->min.y + kPast;
        const float right = blocking->max.x - reach.min.x + kPast;
        const float left = reach.max.x - blocking->min.x + kPast;
        const float shortest = std::min({down, right, left});
        const Vec3 way = shortest == down ? -eye.Up() : shortest == right ? eye.Right() : -eye.Right();
        // How far one unit that way moves the text on the canvas, here.
        const float perUnit = glm::length(Canvas::WorldToCanvas(position + way) - Canvas::WorldToCanvas(position));
        if (perUnit <= 0)
            return position;
        position += way * (shortest / perUnit);
    }
    return position;
}

} // namespace fh
