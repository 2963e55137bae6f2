#include "engine/animation/ParticleSystem.h"
#include "framework/screens/ObjectPoolManager.h"
#include "game/battle/GlobalConfig.h"
#include "tests/support/BattleTest.h"

namespace fh {
namespace {

using FieldTest = BattleTest;

TEST_F(FieldTest, EffectsPlayAtTheBattlesSpeedAndStandStillInAPause) {
    BootIntoBattle(*Veteran(3));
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
        GlobalConfig::SetBattleSpeed(1.45f);
        GlobalConfig::SetPauseBattle(false);
        EXPECT_EQ(speeds(effect), std::set<float>{1.45f}) << name;
        GlobalConfig::SetBattleSpeed(1);
        ObjectPoolManager::ReturnItem(effect);
    }
}

} // namespace
} // namespace fh
