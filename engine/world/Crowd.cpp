/*
 * Steers agents round each other with Detour's crowd, on a ground that is a single flat square.
 * One instance serves walkers and another serves flyers. In the navigation phase each runs `Step`,
 * which takes in outside moves, makes a new plan when the old one is nearly used up, and lets
 * every member glide. `Plan` briefs the steering on where each agent is and what it wants, updates
 * it once, and turns the result into velocities that hold until the next plan. The agents' own
 * positions count; the steering's copies are overwritten at each plan.
 */
#include "engine/world/Crowd.h"

#include "engine/core/Reset.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/world/NavMeshAgent.h"

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshBuilder.h>

namespace fh {

namespace {

constexpr int kCapacity = 160;
// At 60 frames a second one plan serves four frames.
constexpr float kPlanSeconds = 1.0f / 15;
// Half of it lies on each side of the origin, so the ground runs from -2000 to 2000 on both axes.
constexpr unsigned short kGroundSide = 4000;
constexpr float kUsualRadius = 0.5f;
constexpr float kAgentHeight = 2;
/// How far beyond its own radius an agent looks out for others.
constexpr float kLookout = 2;
constexpr float kAcceleration = 40;
constexpr float kElbowRoom = 0.25f;
constexpr float kLastStretch = 0.5f;

// Indexed by an agent's flying flag: 0 for walkers, 1 for flyers.
std::array<std::unique_ptr<Crowd>, 2> crowds;

const RegisterSystem kSystem(FramePhase::Navigation, [] {
    for (const auto& crowd : crowds) {
        if (crowd)
            crowd->Step(Time::Delta());
    }
});
const OnReset kReset([] { crowds = {}; });

/// Lays one square, centred on the origin, into `ground`.
void BuildGround(dtNavMesh& ground) {
    // Tells Detour that an edge is an outer border with no polygon beyond it.
    constexpr unsigned short kNoNeighbour = 0xffff;
    // Triples of x, y and z in whole cells counted from `bmin`. With a cell size of 1 they are
    // world units, so the first corner lies at -2000, -2000.
    const unsigned short corners[] = {0, 0, 0, 0, 0, kGroundSide, kGroundSide, 0, kGroundSide, kGroundSide, 0, 0};
    const unsigned short square[] = {0, 1, 2, 3, kNoNeighbour, kNoNeighbour, kNoNeighbour, kNoNeighbour};
    // Detour's default filter shuts out a polygon that has no flag set.
    const unsigned short flags = 1;
    const unsigned char area = 0;

    dtNavMeshCreateParams params{};
    params.verts = corners;
    params.vertCount = 4;
    params.polys = square;
    params.polyFlags = &flags;
    params.polyAreas = &area;
    params.polyCount = 1;
    params.nvp = 4;
    params.bmin[0] = params.bmin[2] = -kGroundSide / 2.0f;
    params.bmax[0] = params.bmax[2] = kGroundSide / 2.0f;
    params.bmax[1] = params.walkableHeight = kAgentHeight;
    params.walkableClimb = params.cs = params.ch = 1;

    unsigned char* data = nullptr;
    int size = 0;
    // DT_TILE_FREE_DATA hands the buffer to the mesh, which then frees it together with the tile.
    if (!dtCreateNavMeshData(&params, &data, &size) || dtStatusFailed(ground.init(data, size, DT_TILE_FREE_DATA)))
        throw std::runtime_error("The ground for navigation could not be built.");
}

// Works on a copy of the present settings, so that the weights not set here keep Detour's
// defaults.
dtObstacleAvoidanceParams LightAvoidance(dtObstacleAvoidanceParams params) {
    params.velBias = 0.4f;
    params.horizTime = 0.8f;
    params.adaptiveDivs = 7;
    params.adaptiveRings = 2;
    params.adaptiveDepth = 2;
    return params;
}

Vec3 OnGround(Vec3 point) {
    return {point.x, 0, point.z};
}

// True when the agent's body covers the point: with a radius of 0.5, one whose centre is 0.4 away
// does, one at 0.6 does not.
bool StandsOn(const dtCrowdAgent& agent, Vec3 point) {
    return agent.active && glm::distance(glm::make_vec3(agent.npos), OnGround(point)) < agent.params.radius;
}

} // namespace

Crowd& Crowd::Of(const NavMeshAgent& agent) {
    // The flag must be the same when an agent is added and removed, or it would be looked for in
    // the wrong crowd.
    std::unique_ptr<Crowd>& crowd = crowds[agent._flying];
    if (!crowd)
        crowd = std::make_unique<Crowd>();
    return *crowd;
}

// The ground is declared before the steering, so it is made first and freed last; the steering
// keeps a pointer to it.
Crowd::Crowd() : _ground(dtAllocNavMesh(), dtFreeNavMesh), _steering(dtAllocCrowd(), dtFreeCrowd) {
    BuildGround(*_ground);
    if (!_steering->init(kCapacity, kUsualRadius, _ground.get()))
        throw std::runtime_error("The crowd could not be set up.");
    const dtObstacleAvoidanceParams avoidance = LightAvoidance(*_steering->getObstacleAvoidanceParams(0));
    _steering->setObstacleAvoidanceParams(0, &avoidance);
}

Crowd::~Crowd() = default;

void Crowd::Add(NavMeshAgent& agent) {
    // The top speed and update flags stay 0 until the first `Brief` sets them.
    dtCrowdAgentParams params{};
    params.radius = agent._radius;
    params.height = kAgentHeight;
    params.maxAcceleration = kAcceleration;
    params.collisionQueryRange = agent._radius + kLookout;
    // It joins at the origin, which is certain to be on the ground, and is moved to its place by the next plan.
    _members.push_back({&agent, _steering->addAgent(glm::value_ptr(Vec3(0)), &params)});
}

void Crowd::Remove(NavMeshAgent& agent) {
    const auto member =
        std::find_if(_members.begin(), _members.end(), [&](const Member& each) { return each.agent == &agent; });
    if (member == _members.end())
        return;
    // Detour ignores the index -1 of a member that found no place. Such a member is not given a
    // place that falls free later, unless it is added again.
    _steering->removeAgent(member->index);
    _members.erase(member);
}

// A paused frame changes nothing, which also keeps `Plan` from dividing by 0.
void Crowd::Step(float seconds) {
    if (seconds <= 0 || _members.empty())
        return;
    // This comes before planning, because `Plan` starts from the positions it refreshes.
    for (const Member& member : _members)
        member.agent->NoticeMoves();
    // A remainder shorter than half a frame is dropped. With frames of 0.02 s a plan of 0.067 s
    // has 0.007 s left after three, and the fourth plans anew.
    if (_planLeft < seconds / 2) {
        _planLeft = std::max(kPlanSeconds, seconds);
        Plan(_planLeft);
    }
    // A frame that is longer than foreseen must not carry anybody past the end of the plan.
    const float planned = std::min(seconds, _planLeft);
    _planLeft -= planned;
    for (const Member& member : _members)
        member.agent->Glide(planned);
}

// The velocity comes from where the steering put the agent, not from the steering's own velocity,
// so pushes out of collisions are included. Being moved 0.2 units over 1/15 s gives 3 units a
// second.
void Crowd::Plan(float seconds) {
    for (Member& member : _members)
        Brief(member, seconds);
    _steering->update(seconds, nullptr);
    for (const Member& member : _members) {
        NavMeshAgent& agent = *member.agent;
        if (member.index < 0)
            agent._velocity = agent.WantedVelocity(seconds);
        else
            agent._velocity =
                OnGround(glm::make_vec3(_steering->getAgent(member.index)->npos) - agent._position) / seconds;
    }
}

// Looks for a neighbour that covers the destination and returns the distance at which the two
// bodies touch, such as 0.3 + 0.8 = 1.1, or 0 if there is none. The neighbours are those found by
// the last steering update.
float Crowd::ClosestApproach(const Member& member) const {
    const dtCrowdAgent& steered = *_steering->getAgent(member.index);
    for (int i = 0; member.agent->_destination && i < steered.nneis; ++i) {
        const dtCrowdAgent& other = *_steering->getAgent(steered.neis[i].idx);
        if (StandsOn(other, *member.agent->_destination))
            return steered.params.radius + other.params.radius;
    }
    return 0;
}

// Needs a `wanted` other than 0 and a destination; `Brief` ensures both, since `WantedVelocity` is
// 0 without a destination.
Vec3 Crowd::RoundStanders(Member& member, Vec3 wanted) const {
    const dtCrowdAgent& steered = *_steering->getAgent(member.index);
    const Vec3 ahead = Normalized(wanted);
    const Vec3 aside = glm::cross(kUp, ahead);
    for (int i = 0; i < steered.nneis; ++i) {
        const dtCrowdAgent& other = *_steering->getAgent(steered.neis[i].idx);
        const Vec3 toOther = glm::make_vec3(other.npos) - glm::make_vec3(steered.npos);
        const float contact = steered.params.radius + other.params.radius;
        const float along = glm::dot(toOther, ahead);
        const float across = glm::dot(toOther, aside);
        // Only a standing agent close ahead blocks the way. For radii of 0.3 and 0.5 that means at
        // most 1.05 ahead and less than 0.8 to the side.
        if (!other.active || other.params.maxSpeed > 0 || along <= 0 || along > contact + kElbowRoom ||
            std::abs(across) >= contact)
            continue;
        // This is the one it is walking up to, so it must not be passed by.
        if (StandsOn(other, *member.agent->_destination))
            continue;
        // Goes to the side away from the blocker's centre.
        if (member.side == 0)
            member.side = across > 0 ? -1 : 1;
        return aside * (member.side * glm::length(wanted));
    }
    return wanted;
}

void Crowd::Brief(Member& member, float seconds) {
    if (member.index < 0)
        return;
    NavMeshAgent& agent = *member.agent;
    // Must precede `WantedVelocity`, which reads it.
    agent._closestApproach = ClosestApproach(member);
    dtCrowdAgent& steered = *_steering->getEditableAgent(member.index);
    const Vec3 position = OnGround(agent._position);
    // Glides and nudges may have left the agent elsewhere than the steering last put it.
    std::copy_n(glm::value_ptr(position), 3, steered.npos);
    // The ground has one polygon, so the corridor's first is right for any place on it.
    steered.corridor.reset(steered.corridor.getFirstPoly(), steered.npos);

    Vec3 wanted = agent.WantedVelocity(seconds);
    if (wanted != Vec3(0))
        wanted = RoundStanders(member, wanted);
    const bool walks = wanted != Vec3(0);
    if (!walks)
        member.side = 0;
    // One that stands does not dodge; it only gives way to those who press on it.
    if (!walks)
        std::fill_n(steered.vel, 3, 0.0f);
    // Nor does one that is all but there, or it would circle the very agent it is walking up to.
    const bool dodges =
        walks && (member.side != 0 || agent.RemainingDistance() > agent._stoppingDistance + kLastStretch);
    // With a stopping distance of 1, dodging ends when 1.5 is left, unless the agent is going
    // round somebody.
    steered.params.updateFlags = dodges ? DT_CROWD_OBSTACLE_AVOIDANCE : 0;
    // A speed of 0 is also how `RoundStanders` recognises one that stands.
    steered.params.maxSpeed = glm::length(wanted);
    _steering->requestMoveVelocity(member.index, glm::value_ptr(wanted));
}

} // namespace fh
