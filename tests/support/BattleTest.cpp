/*
 * Brings the whole game into a running battle and lets a test decide its outcome by killing
 * fighters outright. The helpers read the live session or save on each call, so a boot has to come
 * first.
 */
#include "tests/support/BattleTest.h"

#include "engine/core/Json.h"
#include "framework/screens/UIModalManager.h"
#include "game/battle/GlobalConfig.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/combatants/Sides.h"
#include "game/battle/modes/NormalIdleBattle.h"

namespace fh {

std::shared_ptr<MasterData> BattleTest::Veteran(int stage) {
    const std::shared_ptr<MasterData> save = LoadSave("middle");
    save->HeigestState().Set(stage);
    return save;
}

void BattleTest::BootIntoBattle(const MasterData& save) {
    BootIntoBattle(ToJson(save));
}

void BattleTest::BootIntoBattle(std::string_view document) {
    Boot(document);
    // There may be no battle yet when the main scene is reached, so the pointer is tested before
    // it is used.
    ASSERT_TRUE(PassUntil([] { return Session().Battle() && Session().Battle()->DependenciesReadied(); }));
    Step(5);
    UIModalManager::Instance()->CloseAllUIModal();
    Step(2);
}

void BattleTest::Enter(GameMode mode, int index, int wave) {
    // The battle starts over several frames, so the task is held here while the loop steps.
    const Task<> start = Session().StartBattle(mode, index, wave);
    ASSERT_TRUE(PassUntil([&] { return start.IsDone(); }));
}

int BattleTest::Stage() {
    return Session().Battle()->BattleIndex();
}

int BattleTest::Wave() {
    return Session().Battle()->WaveIndex().Value();
}

int BattleTest::LastWave() {
    // Waves count from 0, so five configured waves give 4.
    return static_cast<int>(Session().Battle()->BattleData()->_waveConfigs.size()) - 1;
}

std::vector<Ref<CharacterBase>> BattleTest::Living(std::string_view tag) {
    std::vector<Ref<CharacterBase>> living;
    for (CharacterBase* fighter : Sides::Members(tag)) {
        if (fighter->IsTargetable())
            living.emplace_back(fighter);
    }
    return living;
}

void BattleTest::KillAll(std::string_view tag) {
    // Living returns a list of its own, so deaths during the loop do not disturb it.
    for (const Ref<CharacterBase>& fighter : Living(tag))
        fighter->ForceDie();
}

bool BattleTest::SlayUntil(const std::function<bool()>& condition) {
    return PassUntil(
        [&] {
            // Kills before asking, on each check, so enemies that appear in one frame fall at the
            // next check.
            KillAll(GlobalConfig::ENEMY_TAG);
            return condition();
        },
        120);
}

double BattleTest::Balance(CurrencyType currency) {
    return Save()._currencyData.GetCurrencyByType(currency).Value().ToDouble();
}

void BattleTest::SetBalance(CurrencyType currency, double amount) {
    Save()._currencyData.GetCurrencyByType(currency).Set(amount);
}

int BattleTest::ModeCount() {
    return static_cast<int>(FindObjectsOfType<NormalIdleBattle>(true).size());
}

} // namespace fh
