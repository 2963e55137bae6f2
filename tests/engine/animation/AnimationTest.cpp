/*
 * Checks tweens, AutoTween, the Animator and the TimelineDirector by what they do to spawned
 * objects: positions, scales, active flags, noted events and callbacks. Time is moved on by hand
 * with Step and Pass. The animator tests share a class that spawns one fighter with an arm and a
 * flame to watch.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/TimelineDirector.h"
#include "engine/animation/Tween.h"
#include "tests/support/EngineTest.h"

namespace fh {
namespace {

// Keeps the text of each event it is given, in order. Registering the type and its method by name
// lets markup hold the component and events find Note.
class EventNotes : public Component {
public:
    static void Describe(Type<EventNotes>& type) { type.Method("Note", &EventNotes::Note); }
    void Note(const std::string& text) { notes.push_back(text); }

    std::vector<std::string> notes;
};

const RegisterType<EventNotes, Component> kEventNotes("EventNotes");

using TweenTest = EngineTest;

TEST_F(TweenTest, RunsWhileInactiveAndEndsExactlyOnItsTarget) {
    const auto object = Spawn(R"(<Object active="false" position="1 0 0"/>)");
    int completions = 0;
    const Task<> done = Tweens::Move(object.Get(), &object->GetTransform(), {3, 0, 0}, 1)
                            .SetEase(Ease::Linear)
                            .SetDelay(0.5f)
                            .OnComplete([&] { ++completions; })
                            .AsTask();
    // Half a second goes to the delay and half to the one-second move from 1 to 3, so x is about
    // 2.
    Pass(1);
    EXPECT_NEAR(object->GetTransform().GetPosition().x, 2, 0.05);
    EXPECT_FALSE(done.IsDone());
    Pass(1);
    EXPECT_EQ(object->GetTransform().GetPosition().x, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(done.IsDone());
}

TEST_F(TweenTest, YoyoComesBack) {
    float value = 0;
    // Two loops of 0.5 s go from 1 to 5 and back, so after 1.1 s the value rests on 1.
    Tweens::Float(nullptr, 1, 5, 0.5f, [&](float now) { value = now; }).SetLoops(2, LoopType::Yoyo);
    Pass(0.5);
    EXPECT_NEAR(value, 5, 0.1);
    Pass(0.6);
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, OwnerDestroyedFromInsideEndsItWithoutCompleting) {
    const auto owner = Spawn("<Object/>");
    int steps = 0;
    // The owner goes during the tween's own callback. Pass(1) is ten times the tween's length, so
    // a tween that lived on would show in the step count or reach FAIL.
    Tweens::Float(owner.Get(), 0, 1, 0.1f, [&](float) {
        ++steps;
        DestroyImmediate(owner);
    }).OnComplete([] { FAIL(); });
    Pass(1);
    EXPECT_EQ(steps, 1);
}

TEST_F(TweenTest, OverlappingAndKilledShakesRestoreThePosition) {
    const Ref<Transform> target = &Spawn(R"(<Object position="5 6 0"/>)")->GetTransform();
    const Tween first = Tweens::Shake(nullptr, target, 1, {9, 15, 0}, 15);
    Step(2);
    EXPECT_GT(glm::distance(target->GetPosition(), Vec3(5, 6, 0)), 1);
    // Starts while the first shake holds the object off its place. Taking that position for the
    // rest would leave an offset once the first is killed and this one has run out.
    Tweens::Shake(nullptr, target, 0.3f, {9, 15, 0}, 15);
    Step(3);
    first.Kill();
    Pass(0.4);
    EXPECT_LT(glm::distance(target->GetPosition(), Vec3(5, 6, 0)), 1e-3);
}

TEST_F(TweenTest, AutoTweenInterruptedKeepsTheRestScale) {
    const auto popup = Spawn(R"(<Object scale="2"><AutoTween scale="0.5"/></Object>)");
    // The tween begins at 2 * 0.5 = 1. Switching the object off and on midway must not make the
    // half-grown scale the new target.
    EXPECT_EQ(popup->GetTransform().GetLocalScale().x, 1);
    Step(3);
    popup->SetActive(false);
    popup->SetActive(true);
    Pass(0.5);
    EXPECT_EQ(popup->GetTransform().GetLocalScale().x, 2);
}

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        // Chosen before the spawn, whose markup names TestFighter and TestFall.
        UseFixture("animation");
        fighter =
            Spawn(R"xml(<Object><Animator controller="TestFighter"/><TimelineDirector clip="TestFall"/><EventNotes/>
            <Object name="Body"><Object name="Arm" position="0 1 0"/><Object name="Flame" active="false"/></Object>
        </Object>)xml");
        animator = fighter->GetComponent<Animator>();
    }

    Vec3 Arm() const { return fighter->GetTransform().Find("Body/Arm")->GetLocalPosition(); }
    bool Flames() const { return fighter->GetTransform().Find("Body/Flame")->IsActiveSelf(); }
    std::size_t Events() const { return fighter->GetComponent<EventNotes>()->notes.size(); }

    Ref<GameObject> fighter;
    Ref<Animator> animator;
};

TEST_F(AnimatorTest, AnAttackPosesRaisesItsEventOnceAndReturnsToRest) {
    animator->SetInteger("RandomAtk", 2);
    animator->SetFloat("AttackSpeed", 2);
    animator->SetTrigger("ATK");
    Step();
    // Comes when the attack has already begun; the pose, the flame and the single note must not
    // suffer from it.
    animator->SetTrigger("GetHit");
    Step(15);
    EXPECT_NEAR(Arm().y, 3, 0.2);
    EXPECT_TRUE(Flames());
    EXPECT_EQ(fighter->GetComponent<EventNotes>()->notes, std::vector<std::string>{"hit"});
    Pass(1);
    EXPECT_EQ(animator->StateName(), "Idle");
    EXPECT_EQ(Arm(), Vec3(0, 1, 0));
    EXPECT_FALSE(Flames());
    EXPECT_EQ(Events(), 1u);
}

TEST_F(AnimatorTest, ALoopRaisesItsEventEveryPassUnlessHeld) {
    animator->SetBool("IsMoving", true);
    Pass(4.9);
    // Ten events in 4.9 s are about one each half second, so the two seconds at speed 0 would
    // otherwise add some four more.
    EXPECT_EQ(Events(), 10u);
    animator->SetSpeed(0);
    Pass(2);
    EXPECT_EQ(Events(), 10u);
}

TEST_F(AnimatorTest, ReactivationResetsPoseStateParametersAndPause) {
    animator->SetBool("IsAlive", false);
    Pass(1);
    EXPECT_NEAR(Arm().x, 3, 1e-4);
    animator->SetPaused(true);
    fighter->SetActive(false);
    fighter->SetActive(true);
    // If IsAlive had stayed false or the pause had lasted, it would show in the checks after these
    // steps.
    Step(2);
    EXPECT_EQ(Arm(), Vec3(0, 1, 0));
    EXPECT_EQ(animator->StateName(), "Idle");
    EXPECT_TRUE(animator->GetBool("IsAlive"));
    EXPECT_FALSE(animator->IsPaused());
}

TEST_F(AnimatorTest, ASwappedControllerKeepsParametersAndPlaysItsOwnClips) {
    animator->SetTrigger("ATK");
    Pass(0.3);
    // Set on the old controller right before the swap, so the new one can only act on it if
    // parameters carry over.
    animator->SetTrigger("ATK");
    animator->SetController(Assets::Load<AnimatorController>("TestHeir"));
    Pass(0.4);
    EXPECT_EQ(Arm().y, 1);
    EXPECT_GT(Arm().x, 2);
}

TEST_F(AnimatorTest, AMistakeNamesFileAndLine) {
    try {
        Assets::Load<AnimatorController>("TestBroken");
        // Reached only when the load does not throw.
        FAIL();
    } catch (const ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("Test.anim:12"), std::string::npos) << error.what();
    }
}

TEST_F(AnimatorTest, ADirectorReportsItsEndAndBeingHidden) {
    const auto director = fighter->GetComponent<TimelineDirector>();
    int stops = 0;
    director->stopped.Add(nullptr, [&] { ++stops; });
    director->Play();
    Pass(0.6);
    EXPECT_EQ(stops, 1);
    EXPECT_NEAR(Arm().x, 3, 1e-4);
    director->Play();
    // Applies the restarted clip's first pose with no time passing: the arm jumps from 3 back to
    // 0.
    director->Evaluate();
    EXPECT_EQ(Arm().x, 0);
    // Hiding the object while the director plays counts as a stop, the second one.
    fighter->SetActive(false);
    EXPECT_EQ(stops, 2);
}

} // namespace
} // namespace fh
