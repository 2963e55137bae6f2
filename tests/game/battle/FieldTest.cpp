/*
 * Boots real battles through the BattleTest helpers and measures what the player would see: the
 * spacing of fighters, the camera's angle, the speed of effects, health bars and damage numbers.
 * Each test brings the battle to a steady state by passing time, changes one thing, passes time
 * again and compares rectangles, angles or speeds. Screen size, pause and battle speed are set
 * through static calls that the whole battle shares, so the order of changing, stepping and
 * measuring matters within a test.
 */
#include "engine/animation/FloatingText.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/script/ScreenReader.h"
#include "engine/ui/Screen.h"
#include "engine/world/Camera.h"
#include "framework/screens/ObjectPoolManager.h"
#include "game/battle/GlobalConfig.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/presentation/CharacterHPBar.h"
#include "game/battle/presentation/FieldCrowding.h"
#include "game/battle/presentation/NumberClearance.h"
#include "tests/support/BattleTest.h"

namespace fh {
namespace {

class FieldTest : public BattleTest {
protected:
    /// Lets the army settle on its posts, with every enemy struck down as it comes.
    static void Settle(double seconds) {
        // The kill comes before the wait, so enemies that enter during the last step may still
        // stand when this returns. Settle(8) makes 32 rounds.
        for (double passed = 0; passed < seconds; passed += kStep) {
            KillAll(GlobalConfig::ENEMY_TAG);
            Pass(kStep);
        }
    }

    // The boxes depend on where the camera and the fighters are at this moment, so they must be
    // taken anew after each change of screen size and the settling that follows.
    static std::vector<Rect> ArmyBoxes() {
        std::vector<Rect> boxes;
        for (const Ref<CharacterBase>& fighter : Living(GlobalConfig::PLAYER_TAG))
            boxes.push_back(FieldCrowding::ScreenBox(*fighter, *Camera::Main()));
        return boxes;
    }

    /// Pixels that a box may reach into a control.
    static constexpr float kGrace = 2;
    // A quarter is exact in binary, so the sum in Settle reaches whole seconds without drift and
    // makes four rounds a second.
    static constexpr double kStep = 0.25;
};

TEST_F(FieldTest, ALargeArmyStandsApartInViewAndClearOfTheControls) {
    BootIntoBattle(*LoadSave("late"));
    // The battle is booted once, so the second size arrives as a resize in mid-battle. Settling
    // again gives camera and army time to adapt before they are measured.
    for (const auto& [width, height] : {std::pair{540, 960}, {720, 1600}}) {
        Screen::SetSize(width, height);
        Settle(8);
        const std::vector<Rect> boxes = ArmyBoxes();
        // A smaller army would pass the spacing checks too easily, so the test stops here unless
        // all 1 + 18 + 5 fighters stand.
        ASSERT_EQ(boxes.size(), 24u) << "the hero, 18 soldiers and 5 dragons";
        EXPECT_LT(FieldCrowding::CrowdedShare(boxes), 0.02) << width << "x" << height;

        const Rect screen = Camera::Main()->GetPixelRect();
        for (const Rect& box : boxes)
            EXPECT_EQ(box.Intersection(screen), box) << "whole in view";
        for (const ScreenElement& control : ScreenReader().Elements()) {
            if (!control.tappable)
                continue;
            for (const Rect& box : boxes) {
                const Vec2 overlap = box.Intersection(control.rect).Size();
                // A strip no wider than kGrace along either axis is let through: an overlap of 30
                // by 1.5 pixels passes, one of 30 by 3 fails.
                EXPECT_TRUE(overlap.x <= kGrace || overlap.y <= kGrace)
                    << control.object->GetPath() << " at " << width << "x" << height << " box " << box.min.x << ","
                    << box.min.y << " " << box.max.x << "," << box.max.y << " control " << control.rect.min.x << ","
                    << control.rect.min.y << " " << control.rect.max.x << "," << control.rect.max.y;
            }
        }
    }
}

TEST_F(FieldTest, TheViewWidensSmoothlyAsTheArmyGrows) {
    BootIntoBattle(*Veteran(3));
    Settle(3);
    const Camera& camera = *Camera::Main();
    const float before = camera.GetFieldOfView();
    // All three counts change at once, without a step between them, so a view that simply followed
    // the army's size would jump.
    for (const char* troop : {"Footman", "Bowman", "HedgeMage"})
        Save()._troopData._troopListData[troop]._instance.Set(6);
    float last = before;
    float steepest = 0;
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        // The absolute difference is kept, so a sudden narrowing counts as much as a sudden
        // widening.
        steepest = std::max(steepest, std::abs(camera.GetFieldOfView() - last));
        last = camera.GetFieldOfView();
    }
    // The two limits work together: more than 2 degrees in steps of less than 0.1 takes over 20
    // frames, so neither a still view nor a jump can pass.
    EXPECT_GT(last, before + 2) << "wider for the larger army";
    EXPECT_LT(steepest, 0.1) << "degrees in one frame";
}

TEST_F(FieldTest, EffectsPlayAtTheBattlesSpeedAndStandStillInAPause) {
    BootIntoBattle(*Veteran(3));
    // Collecting into a set makes one comparison enough: a set of one value means that the
    // particle systems agree, and an effect without any gives an empty set and fails.
    const auto speeds = [](const Ref<GameObject>& effect) {
        std::set<float> seen;
        for (const Ref<ParticleSystem>& particles : effect->GetComponentsInChildren<ParticleSystem>(true))
            seen.insert(particles->GetPlaybackSpeed());
        return seen;
    };
    // A hit, a shot, a lasting zone, a mark worn, a fall and a dragon's breath.
    for (const char* name :
         {"HitSpark", "FireBallShot", "ThunderCloud", "MarkBurning", "EnemyFallen", "Legend2_Magmaw"}) {
        const Ref<GameObject> effect = ObjectPoolManager::GetItem(Assets::Load<GameObject>(name));
        effect->SetActive(true);
        Step();
        GlobalConfig::SetPauseBattle(true);
        EXPECT_EQ(speeds(effect), std::set<float>{0}) << name;
        // The speed changes while the pause still holds, so on resuming the effect must take up
        // the new value and not the one it had before the pause.
        GlobalConfig::SetBattleSpeed(1.45f);
        GlobalConfig::SetPauseBattle(false);
        EXPECT_EQ(speeds(effect), std::set<float>{1.45f}) << name;
        // The speed is shared, so it goes back to 1 before the next effect is taken from the pool.
        GlobalConfig::SetBattleSpeed(1);
        ObjectPoolManager::ReturnItem(effect);
    }
}

TEST_F(FieldTest, TheBarsOfACrowdStandOneAboveAnotherAndGoBackWhenItParts) {
    BootIntoBattle(*Veteran(3));
    GlobalConfig::SetPauseBattle(true);
    EntityAttribute stats;
    stats._hp = 1000;
    std::vector<Ref<CharacterBase>> crowd;
    for (int soldier = 0; soldier < 6; ++soldier) {
        const Ref<GameObject> body = ObjectPoolManager::GetItem(Assets::Load<GameObject>("Footman"));
        // The six stand only 0.05 apart, from x = 0 to 0.25, so their bars would cover one another
        // if each stayed at its usual height.
        body->GetTransform().SetPosition(Vec3(0.05f * static_cast<float>(soldier), 0, 3));
        crowd.push_back(body->GetComponent<CharacterBase>());
        // Result() takes the outcome of the asynchronous Init, so that the stats are in place
        // before the hit lands.
        crowd.back()->Init(stats, "").Result();
        crowd.back()->TakeDamage(nullptr, 1, false);
    }
    Step(2);
    const Camera& camera = *Camera::Main();
    std::vector<Rect> bars;
    for (const Ref<CharacterBase>& soldier : crowd) {
        const Ref<CharacterHPBar> bar = soldier->GetComponentInChildren<CharacterHPBar>();
        ASSERT_TRUE(bar);
        bars.push_back(bar->ScreenRect(camera));
    }
    // The inner loop starts one further on, so each pair is compared once and no bar with itself:
    // 15 pairs for 6 bars.
    for (std::size_t one = 0; one < bars.size(); ++one) {
        for (std::size_t other = one + 1; other < bars.size(); ++other)
            EXPECT_TRUE(bars[one].Intersection(bars[other]).IsEmpty()) << one << " and " << other;
    }

    const auto height = [](const Ref<CharacterBase>& soldier) {
        return soldier->GetComponentInChildren<CharacterHPBar>()->GetTransform().GetLocalPosition().y;
    };
    // The highest bar is the one to follow, because it must have been lifted and so has somewhere
    // to sink back to.
    const Ref<CharacterBase> top = *std::ranges::max_element(crowd, std::less(), height);
    const Ref<CharacterHPBar> last = top->GetComponentInChildren<CharacterHPBar>();
    const Vec3 lifted = last->GetTransform().GetLocalPosition();
    for (const Ref<CharacterBase>& soldier : crowd) {
        if (soldier != top)
            soldier->GetObject().SetActive(false);
    }
    Step(2);
    EXPECT_LT(last->GetTransform().GetLocalPosition().y, lifted.y) << "alone, back in its place";
    GlobalConfig::SetPauseBattle(false);
}

TEST_F(FieldTest, NumbersKeepOffTheControlsAlongTheEdges) {
    BootIntoBattle(*LoadSave("late"));
    Step(3);
    const Camera& camera = *Camera::Main();
    // A point of the world, at a fighter's height, seen at that place of the canvas.
    const auto seenAt = [&](Vec2 canvasPoint) {
        const Vec2 pixels = canvasPoint / Screen::CanvasSize() * Vec2(Screen::Width(), Screen::Height());
        const CameraRay ray = camera.ScreenPointToRay(pixels);
        // Solves for the distance along the ray at which its height is 1.5. From a height of 11.5
        // with a direction.y of -0.5 that is -10 / -0.5 = 20. The ray must not run level, or the
        // division has no answer.
        return ray.origin + ray.direction * ((1.5f - ray.origin.y) / ray.direction.y);
    };
    const auto rectOf = [](const char* name) { return Find(name)->GetTransform().AsRect()->GetWorldRect(); };
    const std::string text = "-1.52A";
    for (const char* control : {"StageTitle", "LeftButtons", "RightButtons"}) {
        const Rect area = rectOf(control);
        // A spot just off the control's min.y edge, near enough for the text to reach into it. The
        // check that Clear moved the point proves this; without it the empty intersection could
        // mean that nothing was ever in the way.
        const Vec3 under = seenAt(Vec2(area.Center().x, area.min.y - 20));
        const Vec3 cleared = NumberClearance::Clear("lol", text, under, 40);
        EXPECT_NE(cleared, under) << control;
        EXPECT_TRUE(FloatingText::Reach("lol", text, cleared, 40).Intersection(area).IsEmpty()) << control;
    }
    const Vec3 open = seenAt(Screen::CanvasSize() * Vec2(0.5f, 0.6f));
    // The comparison is exact: a number that is already clear must come back unchanged, not merely
    // close by.
    EXPECT_EQ(NumberClearance::Clear("lol", text, open, 20), open) << "nothing in the way";
}

} // namespace
} // namespace fh
