#pragma once

#include "engine/scene/GameObject.h"

#include <optional>

namespace fh {

class Collider;

/// A box along the world's axes.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    /// The point itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    bool Intersects(const Bounds& other) const {
        return min.z <= other.max.z && max.z >= other.min.z && min.x <= other.max.x && max.x >= other.min.x &&
               min.y <= other.max.y && max.y >= other.min.y;
    }
};

/// Implemented by a component that wants to know when its object's trigger meets a solid collider, or the reverse.
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;

    /// Called in the fixed step in which the two begin to overlap.
    virtual void OnTriggerEnter(Collider& other) = 0;
};

/// A shape that rays hit and triggers notice. Colliders push nothing, and triggers do not notice each other.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    /// In the world; known for a disabled collider too.
    virtual Bounds GetBounds() const = 0;
    virtual Vec3 ClosestPoint(Vec3 point) const = 0;
    /// How far along the ray the shape begins; `direction` is a unit vector.
    virtual std::optional<float> Intersect(Vec3 origin, Vec3 direction) const = 0;
    bool IsTrigger() const { return _isTrigger; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    Vec3 _center{0};

private:
    bool _isTrigger = false;
};

/// A box that turns and scales with its object.
class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Bounds GetBounds() const override;
    Vec3 ClosestPoint(Vec3 point) const override;
    std::optional<float> Intersect(Vec3 origin, Vec3 direction) const override;

private:
    Vec3 _size{1};
};

/// A ball that grows with its object's largest scale.
class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    Bounds GetBounds() const override;
    Vec3 ClosestPoint(Vec3 point) const override;
    std::optional<float> Intersect(Vec3 origin, Vec3 direction) const override;

private:
    float WorldRadius() const;

    float _radius = 0.5f;
};

} // namespace fh
