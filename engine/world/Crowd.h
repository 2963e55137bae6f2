#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <vector>

class dtCrowd;
class dtNavMesh;

namespace fh {

class NavMeshAgent;

/// Steers the agents of one level, the ground or the air, round each other.
///
/// Steering is by far the dearest part of a frame, so it plans a few frames ahead and agents glide along the plan.
class Crowd {
public:
    static Crowd& Of(const NavMeshAgent& agent);

    Crowd();
    ~Crowd();

    /// An agent beyond the crowd's capacity still walks, but straight through others.
    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);
    void Step(float seconds);

private:
    struct Member {
        NavMeshAgent* agent = nullptr;
        /// Its place in the steering, or -1.
        int index = -1;
        /// The way it goes round those who stand, -1 or 1. It keeps to it until it arrives, so as not to dither.
        float side = 0;
    };

    void Plan(float seconds);
    void Brief(Member& member, float seconds);
    float ClosestApproach(const Member& member) const;
    /// Dodging alone leaves a walker stuck behind a rank that stands; this turns it along the rank.
    Vec3 RoundStanders(Member& member, Vec3 wanted) const;

    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> _ground;
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> _steering;
    std::vector<Member> _members;
    /// How much longer the present plan holds.
    float _planLeft = 0;
};

} // namespace fh
