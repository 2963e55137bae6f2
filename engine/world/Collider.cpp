/*
 * Places box and ball shapes in the world and answers where they lie, which of their points is
 * nearest and where a ray enters them. Enabling a collider registers it with Physics, and
 * disabling takes it out again. The box does its work in the object's own space, where it is
 * aligned with the axes; the ball needs only a world centre and WorldRadius.
 */
#include "engine/world/Collider.h"

#include "engine/world/Physics.h"

namespace fh {

namespace {

const RegisterType<Collider, Component> kCollider("Collider");
const RegisterType<BoxCollider, Collider> kBoxCollider("BoxCollider");
const RegisterType<SphereCollider, Collider> kSphereCollider("SphereCollider");

} // namespace

void Collider::Describe(Type<Collider>& type) {
    type.Field("center", &Collider::_center);
    type.Field("isTrigger", &Collider::_isTrigger);
}

void Collider::OnEnable() {
    Physics::Add(*this);
}

void Collider::OnDisable() {
    Physics::Remove(*this);
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Field("size", &BoxCollider::_size);
}

Bounds BoxCollider::GetBounds() const {
    const Mat4& world = GetTransform().WorldMatrix();
    const Vec3 center(world * Vec4(_center, 1));
    // Each world axis sums what the three box axes contribute to it, with signs removed so that
    // they cannot cancel. A cube of size 2 turned 45 degrees about y reaches about 1.41 along x
    // and z.
    const Vec3 reach(0.5f *
                     (glm::abs(world[0]) * _size.x + glm::abs(world[1]) * _size.y + glm::abs(world[2]) * _size.z));
    return {center - reach, center + reach};
}

Vec3 BoxCollider::ClosestPoint(Vec3 point) const {
    const Vec3 local = GetTransform().InverseTransformPoint(point);
    return GetTransform().TransformPoint(glm::clamp(local, _center - _size * 0.5f, _center + _size * 0.5f));
}

std::optional<float> BoxCollider::Intersect(Vec3 origin, Vec3 direction) const {
    const Vec3 start = GetTransform().InverseTransformPoint(origin) - _center;
    // The local step is not normalized, so the result still counts in world units along the ray
    // even when the object is scaled.
    const Vec3 step = GetTransform().InverseTransformPoint(origin + direction) - _center - start;
    // Starting at 0 makes a ray from inside the box return 0 and rules out a box that lies behind.
    float enters = 0;
    float leaves = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = _size[axis] * 0.5f;
        // A ray parallel to these two faces never crosses them; it misses unless it already runs
        // between them.
        if (step[axis] == 0) {
            if (std::abs(start[axis]) > half)
                return std::nullopt;
            continue;
        }
        const float low = (-half - start[axis]) / step[axis];
        const float high = (half - start[axis]) / step[axis];
        // The ray is in the box from its last entry to its first exit. From -5 with step 1, faces
        // at -1 and 1 give 4 and 6; a negative step swaps the two, hence min and max.
        enters = std::max(enters, std::min(low, high));
        leaves = std::min(leaves, std::max(low, high));
    }
    return enters <= leaves ? std::optional(enters) : std::nullopt;
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Field("radius", &SphereCollider::_radius);
}

Bounds SphereCollider::GetBounds() const {
    const Vec3 center = GetTransform().TransformPoint(_center);
    const float radius = WorldRadius();
    return {center - radius, center + radius};
}

Vec3 SphereCollider::ClosestPoint(Vec3 point) const {
    return MoveTowards(GetTransform().TransformPoint(_center), point, WorldRadius());
}

std::optional<float> SphereCollider::Intersect(Vec3 origin, Vec3 direction) const {
    const Vec3 toCenter = GetTransform().TransformPoint(_center) - origin;
    const float radius = WorldRadius();
    const float along = glm::dot(toCenter, direction);
    // Pythagoras gives half the length of the ray inside the ball. With a radius of 5 and a centre
    // 5 ahead and 3 aside, it is 25 - (34 - 25) = 16, so the ray enters at 5 - 4 = 1.
    const float halfChordSquared = radius * radius - (glm::dot(toCenter, toCenter) - along * along);
    // The second test rejects a ball wholly behind the origin; it runs only once the root is known
    // to be real.
    if (halfChordSquared < 0 || along + std::sqrt(halfChordSquared) < 0)
        return std::nullopt;
    return std::max(along - std::sqrt(halfChordSquared), 0.0f);
}

float SphereCollider::WorldRadius() const {
    const Vec3 scale = glm::abs(GetTransform().GetWorldScale());
    // Signs are dropped because mirrored objects have negative scales: a radius of 0.5 at scale
    // (1, -3, 2) becomes 1.5.
    return _radius * std::max({scale.x, scale.y, scale.z});
}

} // namespace fh
