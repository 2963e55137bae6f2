/*
 * Sends the player into a dungeon and swaps the screen's content for a banner while the fight
 * runs. PlayGameMode shows the banner and starts the battle but never undoes the swap itself. The
 * way back is the subscription made in OnDependenciesReady, which restores the content when a
 * battle in NORMAL_MODE starts.
 */
#include "game/screens/features/dungeons/DungeonUIModal.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/BigString.h"
#include "framework/screens/UIModalManager.h"
#include "game/battle/modes/EnemyPowerMng.h"
#include "game/battle/session/BattleSimulator.h"
#include "game/data/BattleDataMng.h"
#include "game/progression/InventoryHelper.h"
#include "game/screens/features/dungeons/DungeonModeUI.h"
#include "game/screens/home/hud/BattleLevelUI.h"

namespace fh {
namespace {

constexpr int kCoveredMs = 500;

const RegisterType<DungeonUIModal, UIModal> kDungeonUIModal("DungeonUIModal");

} // namespace

void DungeonUIModal::Describe(Type<DungeonUIModal>& type) {
    type.Inject("_battle", &DungeonUIModal::_battle);
    type.Inject("_battleData", &DungeonUIModal::_battleData);
    type.Inject("_enemyAndReward", &DungeonUIModal::_enemyAndReward);
    type.Inject("_invenHelper", &DungeonUIModal::_invenHelper);
    type.Field("_content", &DungeonUIModal::_content);
    type.Field("_runingUI", &DungeonUIModal::_runingUI);
    type.Field("_runningText", &DungeonUIModal::_runningText);
    type.Field("_rValue", &DungeonUIModal::_rValue);
    type.Field("_rIcon", &DungeonUIModal::_rIcon);
}

Task<> DungeonUIModal::OpenMenu() {
    co_await UIModalManager::OpenMenu<DungeonUIModal>();
}

void DungeonUIModal::OnDependenciesReady() {
    UIModal::OnDependenciesReady();
    Broker::Subscribe<BattleStaredEvent>(this, [this](const BattleStaredEvent& event) {
        // The start of the dungeon's own battle arrives here too, and must leave the banner up.
        if (event._mode != GameMode::NORMAL_MODE)
            return;
        _runingUI->SetActive(false);
        _content->SetActive(true);
    });
}

void DungeonUIModal::PlayGameMode(GameMode mode, int level) {
    // Levels count from 0 but are shown from 1, so level 4 reads as 5 after the title.
    _runningText->SetText(fmt::format("{} - {}", ModeTitle(*_battleData, mode), level + 1));
    _content->SetActive(false);
    _runingUI->SetActive(true);
    // Not awaited: the banner's reward is filled in without waiting for the curtain.
    EnterDungeonBehind(_battle, mode, level, kCoveredMs);

    const BattleReward reward = _enemyAndReward->GetRewardAtLevel(level, mode);
    if (reward._CurrencyReward.IsEmpty())
        return;
    // The banner has room for one currency, so the first entry stands for the reward.
    const auto& [currency, amount] = *reward._CurrencyReward.begin();
    _rValue->SetText(BigString::ToUIString(amount));
    _rIcon->SetSprite(_invenHelper->GetCurrencyIcon(currency));
}

} // namespace fh
