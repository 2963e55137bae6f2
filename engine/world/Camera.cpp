/*
 * Works out what a camera shows and converts between the world and the screen. View and Projection
 * combine into the matrix that WorldToScreen uses, while ScreenPointToRay starts from Window, the
 * same picture measured at a distance of 1. Both take the shape of the picture from GetPixelRect.
 * Lighting components enter a shared list while enabled, and a camera searches it for one on a
 * layer it sees.
 */
#include "engine/world/Camera.h"

#include "engine/core/Reset.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Screen.h"
#include "engine/world/Drawable.h"

#include <glm/gtc/matrix_transform.hpp>

namespace fh {
namespace {

// In the order of enabling, which decides in Lighting::For. The list does not own its entries.
std::vector<const Lighting*> lightings;
const OnReset kReset([] { lightings.clear(); });
const RegisterType<Camera, Component> kCamera("Camera");
const RegisterType<Lighting, Component> kLighting("Lighting");

} // namespace

// `_viewport` and `_jolt` have no entry here; they change through their setters.
void Camera::Describe(Type<Camera>& type) {
    type.Field("_fieldOfView", &Camera::_fieldOfView);
    type.Field("_nearClip", &Camera::_nearClip);
    type.Field("_farClip", &Camera::_farClip);
    type.Field("_lensShift", &Camera::_lensShift);
    type.Field("_background", &Camera::_background);
    type.Field("_layers", &Camera::_layers);
}

Ref<Camera> Camera::Main() {
    for (const GameObject* object : GameObject::WithTag("MainCamera")) {
        if (const Ref<Camera> camera = object->GetComponent<Camera>(); camera && camera->IsEnabled())
            return camera;
    }
    return nullptr;
}

Rect Camera::GetPixelRect() const {
    const Vec2 screen(Screen::Width(), Screen::Height());
    return Rect{_viewport.min * screen, _viewport.max * screen}.Intersection(Screen::Viewport());
}

Color Camera::GetBackground() const {
    const Lighting* lighting = Lighting::For(*this);
    return lighting && lighting->background.a > 0 ? lighting->background : _background;
}

bool Camera::Sees(int layer) const {
    return std::ranges::find(_layers, layer) != _layers.end();
}

Mat4 Camera::View() const {
    const Transform& transform = GetTransform();
    // Read from right to left: the world moves to the camera, turns into its axes and is then
    // jolted. The jolt is therefore along the camera's own right, up and forward.
    return glm::translate(Mat4(1), -_jolt) * glm::mat4_cast(glm::inverse(transform.GetRotation())) *
           glm::translate(Mat4(1), -transform.GetPosition());
}

// A field of view of 90 degrees and an aspect of 2 give -1 to 1 across and -0.5 to 0.5 up. A shift
// of 0.5 across makes that -1.5 to 0.5, so straight ahead lies at 0.5 of the picture's half width.
Rect Camera::Window(float aspect) const {
    const Vec2 half = Vec2(1, 1 / aspect) * std::tan(glm::radians(_fieldOfView) / 2);
    return {(-1.0f - _lensShift) * half, (1.0f - _lensShift) * half};
}

Mat4 Camera::Projection(float aspect) const {
    const Vec2 half = Window(aspect).Size() / 2.0f;
    // The lower bound keeps the divisions below from meeting a zero or negative range when the far
    // clip is not beyond the near one.
    const float range = std::max(_farClip - _nearClip, _nearClip);
    Mat4 projection(0);
    projection[0][0] = 1 / half.x;
    projection[1][1] = 1 / half.y;
    // The last 1 copies the distance ahead into w. After the division by w, depth runs from -1 at
    // the near clip to 1 at near plus range.
    projection[2] = Vec4(_lensShift, 1 + 2 * _nearClip / range, 1);
    projection[3][2] = -2 * _nearClip * (1 + _nearClip / range);
    return projection;
}

Mat4 Camera::ViewProjection() const {
    return Projection(Aspect()) * View();
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec4 clip = ViewProjection() * Vec4(point, 1);
    const Rect pixels = GetPixelRect();
    // A point level with the camera has no place on the screen and gets the centre. Behind the
    // camera the division mirrors the place, so check the sign of z before using it.
    const Vec2 place = clip.w != 0 ? Vec2(clip) / clip.w : Vec2(0);
    return {pixels.Center() + place * pixels.Size() / 2.0f, clip.w};
}

CameraRay Camera::ScreenPointToRay(Vec2 point) const {
    const Rect pixels = GetPixelRect();
    const Rect window = Window(Aspect());
    // The pixel's fraction of the picture, applied to the window at distance 1, gives sideways and
    // upward steps for one step ahead. Normalizing yields the unit direction that
    // Collider::Intersect asks for.
    const Vec2 slope = window.min + (point - pixels.min) / pixels.Size() * window.Size();
    return {GetTransform().GetPosition(), GetTransform().GetRotation() * Normalized(Vec3(slope, 1))};
}

float Camera::Aspect() const {
    const Rect pixels = GetPixelRect();
    // An empty picture counts as square, which avoids dividing by a height of zero.
    return pixels.IsEmpty() ? 1 : pixels.Size().x / pixels.Size().y;
}

void Lighting::Describe(Type<Lighting>& type) {
    type.Field("sun", &Lighting::sun);
    type.Field("shade", &Lighting::shade);
    type.Field("background", &Lighting::background);
}

const Lighting* Lighting::For(const Camera& camera) {
    // Searches from the back, so the lighting enabled last is found first.
    const auto found = std::find_if(lightings.rbegin(), lightings.rend(), [&](const Lighting* lighting) {
        return camera.Sees(VisibleLayer(lighting->GetTransform()));
    });
    return found == lightings.rend() ? nullptr : *found;
}

void Lighting::OnEnable() {
    lightings.push_back(this);
}

void Lighting::OnDisable() {
    std::erase(lightings, this);
}

} // namespace fh
