/*
 * Runs the simulation for set times and compares positions, contacts and distances with values
 * worked out by hand. It covers triggers and rays, the solver for a thrown arc, and agents that
 * walk to a destination. Objects come from markup and move only as frames pass, so a test sets a
 * velocity or destination first and then lets time go by. Checks of moving things allow a
 * tolerance.
 */
#include "engine/world/Ballistics.h"
#include "engine/world/NavMeshAgent.h"
#include "engine/world/Physics.h"
#include "engine/world/Rigidbody.h"
#include "tests/support/EngineTest.h"

namespace fh {
namespace {

// Lists the names of what its trigger enters, in order and with repeats, so a contact reported
// twice would show.
class ContactNotes : public Component, public ITriggerListener {
public:
    void OnTriggerEnter(Collider& other) override { met.push_back(other.GetName()); }

    std::vector<std::string> met;
};

// Makes the type known under the name that the markup uses.
const RegisterType<ContactNotes, Component> kContactNotes("ContactNotes");

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, ATriggerReportsEachEntryOnce) {
    // The shot flies 4 units in the first second and ends inside the far box. The one aside is 1
    // off its path, out of reach of a radius of 0.2.
    Spawn(R"(<Object name="Near" position="0 0 2"><BoxCollider/></Object>)");
    Spawn(R"(<Object name="Aside" position="1 0 3"><BoxCollider/></Object>)");
    Spawn(R"(<Object name="Far" position="0 0 4"><BoxCollider/></Object>)");
    const auto shot =
        Spawn(R"(<Object><SphereCollider radius="0.2" isTrigger="true"/><Rigidbody/><ContactNotes/></Object>)");
    shot->GetComponent<Rigidbody>()->velocity = {0, 0, 4};
    Pass(1);
    // Switching the shot off and on forgets its contacts, so the box it is still inside counts as
    // entered anew.
    shot->SetActive(false);
    shot->SetActive(true);
    Pass(1);
    EXPECT_EQ(shot->GetComponent<ContactNotes>()->met, (std::vector<std::string>{"Near", "Far", "Far"}));
}

TEST_F(PhysicsTest, BoundsAndRaysFollowTheObject) {
    const auto box = Spawn(
        R"(<Object position="0 0 5" rotation="0 90 0" scale="2"><BoxCollider center="0 0.5 0" size="1 1 3"/></Object>)");
    Spawn(R"(<Object position="0 1 2" layer="3"><SphereCollider/></Object>)");
    // The quarter turn lays the long side along x: 3 * 2 = 6, from -3 to 3. The raised centre puts
    // y from 0 to 2, and z runs from 4 to 6.
    EXPECT_LT(glm::distance(box->GetComponent<Collider>()->GetBounds().ClosestPoint({9, 9, 0}), Vec3(3, 2, 4)), 1e-4);
    EXPECT_NEAR(Physics::Raycast(kUp, kForward, 10).value().distance, 1.5, 1e-4);
    // A mask of 1 takes in layer 0 only, so the ray passes the sphere in layer 3 and meets the box
    // at 4. With a length of 3 it ends before that.
    EXPECT_NEAR(Physics::Raycast(kUp, kForward, 10, 1).value().distance, 4, 1e-4);
    EXPECT_FALSE(Physics::Raycast(kUp, kForward, 3, 1));
    EXPECT_FALSE(Physics::Raycast(kUp, -kForward, 10));
}

TEST(BallisticsTest, TheArcMeetsAMovingTargetOrSaysItCannot) {
    const Vec3 origin(0, 1, 0);
    const Vec3 target(1, 0.5f, 6);
    for (const Vec3 velocity : {Vec3(0), Vec3(2, 0, 1), Vec3(0, 0, -8)}) {
        const BallisticArc arc = SolveLateralArc(origin, 8, target, velocity, 3).value();
        const auto flown = [&](float time) {
            return origin + arc.velocity * time - kUp * arc.gravity * time * time / 2.0f;
        };
        // The time of impact follows from the distance along z, since the arc crosses the ground
        // at a constant speed.
        const float time = (arc.impactPoint.z - origin.z) / arc.velocity.z;
        EXPECT_NEAR(std::hypot(arc.velocity.x, arc.velocity.z), 8, 1e-3);
        // The 3 is the height at half the flight time. The peak comes slightly earlier, because
        // the arc ends lower than it starts.
        EXPECT_NEAR(flown(time / 2).y, 3, 1e-3);
        EXPECT_LT(glm::distance(flown(time), target + velocity * time), 1e-3);
    }
    // A target that flees at 9 cannot be caught at 8. One straight above leaves no distance along
    // the ground to fly.
    EXPECT_FALSE(SolveLateralArc(origin, 8, target, {0, 0, 9}, 3));
    EXPECT_FALSE(SolveLateralArc(origin, 8, {0, 4, 0}, Vec3(0), 3));
}

class NavigationTest : public EngineTest {
protected:
    static Ref<NavMeshAgent> AgentAt(Vec3 position) {
        const auto object = Spawn(R"(<Object><NavMeshAgent speed="2" stoppingDistance="1.7"/></Object>)");
        object->GetTransform().SetPosition(position);
        return object->GetComponent<NavMeshAgent>();
    }

    static Vec3 Where(Ref<NavMeshAgent> agent) { return agent->GetTransform().GetPosition(); }
};

TEST_F(NavigationTest, WalksAtItsSpeedAndRestsOnTheGroundClearlyInRange) {
    const auto agent = AgentAt({0, 0.2f, 0});
    agent->SetDestination({10, 0, 0});
    Pass(2);
    EXPECT_NEAR(Where(agent).x, 4, 0.3);
    EXPECT_NEAR(agent->GetTransform().Forward().x, 1, 0.01);
    Pass(4);
    EXPECT_EQ(Where(agent).y, 0);
    // Agents go on past the edge of their stopping distance, 1.7, and rest about 0.3 inside it.
    EXPECT_NEAR(agent->RemainingDistance(), 1.4, 0.05);
    EXPECT_EQ(agent->GetVelocity(), Vec3(0));
}

TEST_F(NavigationTest, ANudgeKeepsThePathAndAPlacementClearsIt) {
    const auto agent = AgentAt(Vec3(0));
    agent->SetDestination({0, 0, 20});
    Pass(1);
    // A shift of 0.5 counts as a push and keeps the path. The jump of several units below counts
    // as a placement and drops it at once, before a frame has passed.
    agent->GetTransform().SetPosition(Where(agent) - kForward * 0.5f);
    Step();
    EXPECT_TRUE(agent->HasPath());
    agent->GetTransform().SetPosition({0, 0, -5});
    EXPECT_EQ(agent->RemainingDistance(), 0);
    Pass(1);
    EXPECT_EQ(Where(agent), Vec3(0, 0, -5));
}

TEST_F(NavigationTest, ComesToRestAgainstATargetWiderThanItsReachWithoutShovingOrCircling) {
    const auto giant =
        Spawn(R"(<Object position="0 0 5"><NavMeshAgent radius="1.5"/></Object>)")->GetComponent<NavMeshAgent>();
    const auto agent = AgentAt(Vec3(0));
    agent->SetDestination(Where(giant));
    Pass(8);
    EXPECT_LT(glm::distance(Where(giant), Vec3(0, 0, 5)), 0.1);
    // This is 1.8 from the giant's centre. The agent must count as arrived all the same, or it
    // would keep pushing.
    EXPECT_LT(glm::distance(Where(agent), Vec3(0, 0, 3.2f)), 0.7);
    EXPECT_LE(agent->RemainingDistance(), agent->GetStoppingDistance());
}

TEST_F(NavigationTest, AColumnSpreadsRoundItsTargetWithoutOverlapping) {
    std::vector<Ref<NavMeshAgent>> agents;
    for (int i = 0; i < 8; ++i) {
        // The whole division puts two agents on each spot, at 0, -1, -2 and -3, so they have to
        // part as well as spread out.
        agents.push_back(AgentAt({0, 0, static_cast<float>(-(i / 2))}));
        agents.back()->SetDestination({0, 0, 6});
    }
    Pass(10);
    for (std::size_t i = 0; i < agents.size(); ++i) {
        EXPECT_LT(agents[i]->RemainingDistance(), 1.7);
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GT(glm::distance(Where(agents[i]), Where(agents[j])), 0.5);
    }
}

} // namespace
} // namespace fh
