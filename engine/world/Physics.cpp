/*
 * Reports when a trigger and a solid collider begin to overlap, and answers raycasts against both
 * kinds. Colliders are kept in two lists, and triggers are tested only against solids. The physics
 * phase finds all pairs that touch, compares them with those of the step before, and tells the
 * listeners on both objects about the new ones. The end of an overlap is not announced.
 */
#include "engine/world/Physics.h"

#include "engine/core/Log.h"
#include "engine/core/Reset.h"
#include "engine/scene/ActiveList.h"
#include "engine/scene/FrameLoop.h"

namespace fh {

namespace {

constexpr float kTouchingDistance = 1e-4f;
constexpr int kLayerCount = 32;

struct Contact {
    Ref<Collider> trigger;
    Ref<Collider> solid;

    bool operator==(const Contact&) const = default;
};

ActiveList<Collider> triggers;
ActiveList<Collider> solids;
/// The pairs that overlapped in the last step.
std::vector<Contact> contacts;

/// Exact when either is a sphere, and close for two boxes whose bounds meet.
bool Touches(const Collider& a, const Bounds& aBounds, const Collider& b, const Bounds& bBounds) {
    // Takes the point of `from` nearest to the other's centre and asks whether `to` holds it, in
    // which case its closest point is that very point. `Touches` tries it both ways round, since
    // one alone can miss an overlap.
    const auto reaches = [](const Collider& from, const Collider& to, Vec3 toCenter) {
        const Vec3 nearest = from.ClosestPoint(toCenter);
        return glm::distance(nearest, to.ClosestPoint(nearest)) < kTouchingDistance;
    };
    return aBounds.Intersects(bBounds) && (reaches(b, a, aBounds.Center()) || reaches(a, b, bBounds.Center()));
}

std::vector<Contact> FindContacts() {
    std::vector<Contact> found;
    std::vector<std::pair<Collider*, Bounds>> obstacles;
    triggers.ForEach([&](Collider& trigger) {
        // The solids' bounds are worked out once for all triggers, and not at all when there are
        // none.
        if (obstacles.empty())
            solids.ForEach([&](Collider& solid) { obstacles.emplace_back(&solid, solid.GetBounds()); });
        const Bounds bounds = trigger.GetBounds();
        for (const auto& [solid, solidBounds] : obstacles) {
            // Colliders on the same object do not touch each other.
            if (Touches(trigger, bounds, *solid, solidBounds) && &solid->GetObject() != &trigger.GetObject())
                found.push_back({&trigger, solid});
        }
    });
    return found;
}

void Tell(Ref<Collider> own, Ref<Collider> other) {
    // An earlier listener may have put either away.
    const auto bothRun = [&] { return own && other && own->IsActiveAndEnabled() && other->IsActiveAndEnabled(); };
    if (!bothRun())
        return;
    for (const Ref<ITriggerListener>& listener : own->GetComponents<ITriggerListener>()) {
        if (listener && bothRun())
            Guarded([&] { listener->OnTriggerEnter(*other); });
    }
}

void StepTriggers() {
    triggers.Compact();
    solids.Compact();
    const std::vector<Contact> now = FindContacts();
    // The new pairs are stored before anybody is told, because a listener may disable a collider
    // and `Remove` then erases its pairs from `contacts`. The loop runs over a copy of its own,
    // which that leaves alone.
    const std::vector<Contact> before = std::exchange(contacts, now);
    for (const Contact& contact : now) {
        if (std::find(before.begin(), before.end(), contact) != before.end())
            continue;
        Tell(contact.trigger, contact.solid);
        Tell(contact.solid, contact.trigger);
    }
}

const RegisterSystem kSystem(FramePhase::Physics, StepTriggers);
const OnReset kReset([] {
    triggers.Clear();
    solids.Clear();
    contacts.clear();
});

} // namespace

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, unsigned layers) {
    // With a direction of length 1, distances along the ray are in world units.
    direction = Normalized(direction);
    std::optional<RaycastHit> nearest;
    const auto test = [&](Collider& collider) {
        const int layer = collider.GetObject().GetLayer();
        // Bit n of `layers` admits layer n, so 5 admits layers 0 and 2. The range check comes
        // first, as shifting by 32 or more is undefined.
        if (layer < 0 || layer >= kLayerCount || !(layers >> layer & 1))
            return;
        const auto distance = collider.Intersect(origin, direction);
        // A hit at exactly `maxDistance` counts. Of two equally near the later tested wins, so a
        // trigger beats a solid.
        if (distance && *distance <= (nearest ? nearest->distance : maxDistance))
            nearest = RaycastHit{&collider, origin + direction * *distance, *distance};
    };
    solids.ForEach(test);
    triggers.ForEach(test);
    return nearest;
}

void Physics::Add(Collider& collider) {
    (collider.IsTrigger() ? triggers : solids).Add(collider);
}

// Chooses the list as `Add` does, so a collider must not change between trigger and solid while it
// is in one.
void Physics::Remove(Collider& collider) {
    (collider.IsTrigger() ? triggers : solids).Remove(collider);
    // A pooled object that comes back in the same place enters anew.
    std::erase_if(contacts, [&](const Contact& contact) {
        return contact.trigger.Get() == &collider || contact.solid.Get() == &collider;
    });
}

} // namespace fh
