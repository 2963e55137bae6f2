/*
 * Pays out a raid against a dragon that gains levels while the fight lasts. StartWave listens for
 * the dragon's events and then spawns it, and OnDragonEvent turns those events into
 * _dragonHeigiestLevel. Whichever way the battle ends, CaculateReward makes cards, cash and a
 * leaderboard score from that level before the base class reports the end. A filled _endReward
 * also marks the payout as made, so a second end pays nothing.
 */
#include "game/battle/modes/DardDragonMode.h"

#include "game/battle/combatants/CombatMessages.h"
#include "game/battle/modes/EnemySpawner.h"
#include "game/battle/session/BattleHud.h"
#include "game/data/BattleDataMng.h"
#include "game/persistence/PlayerProfile.h"
#include "game/persistence/cloud/CloudService.h"
#include "game/progression/InventoryHelper.h"

namespace fh {

namespace {

constexpr int kEntranceMs = 1000;
constexpr int kResultMs = 1600;
constexpr int kBaseCash = 3000;
constexpr int kCashPerLevel = 500;

const RegisterType<DardDragonMode, NormalIdleBattle> kDardDragonMode("DardDragonMode");

/// Grants the cards and shows the result. It belongs to the inventory, because the mode is gone before it ends.
Task<> DoSummonItem(InventoryHelper& inventory, DragonRaidReward reward, int level) {
    const auto result = std::make_shared<RewardGeneralUIData>();
    // The loop awaits, so `reward` is a copy held by the coroutine; the mode's own _endReward may
    // be gone by then.
    for (const auto& [id, cards] : reward._resultDict) {
        const Ref<IInventoryUIData> item = co_await inventory.GetInventoryData(id, cards._type, cards._amount);
        inventory.AddItemCard(id, cards._amount, cards._type);
        result->_data.push_back(item.As<GeneralInventoryUIData>());
    }
    result->rewards.push_back({CurrencyType::Cash, reward._cashReward});
    // Levels start at 1, so this counts the level-ups: a dragon at level 4 gives 3.
    result->Max = level - 1;
    co_await Delay(kResultMs);
    Broker::Publish(RaidRewardGranted{result});
}

} // namespace

void DardDragonMode::Describe(Type<DardDragonMode>& type) {
    type.Inject("_battleData", &DardDragonMode::_battleData);
    type.Inject("_summoner", &DardDragonMode::_summoner);
    type.Inject("_cloudeService", &DardDragonMode::_cloudeService);
    type.Inject("_invenHelper", &DardDragonMode::_invenHelper);
}

void DardDragonMode::OnBattleFailured() {
    // Comes before the base call, because that invokes the end signal and its listeners may read
    // GetRewads.
    Guarded([this] { CaculateReward(); });
    NormalIdleBattle::OnBattleFailured();
}

void DardDragonMode::DoUpdate(float deltaTime) {
    CheckDefeat();
    if (isWaveStarted)
        _battleTime += deltaTime;
}

Task<> DardDragonMode::StartWave(int wave) {
    // Subscribed before anything spawns, so that the Init event, which sets the level to 1, is not
    // missed.
    _dragonDispos = Broker::Subscribe<UnDieDarkDragonEvent>(this, [this](const auto& event) { OnDragonEvent(event); });
    co_await NormalIdleBattle::StartWave(wave);
    co_await FixedDelay(kEntranceMs, _cancelToken.Token());
    for (const EnemySpawConfig& entry : _currentWave._enemySpawnList)
        _enemySpawner->SpawnEnemy(entry.enemyID, _enemyBonusByLevel, 1, true);
}

void DardDragonMode::OnBattleWon() {
    Guarded([this] { CaculateReward(); });
    NormalIdleBattle::OnBattleWon();
}

void DardDragonMode::OnDragonEvent(const UnDieDarkDragonEvent& event) {
    switch (event._state) {
    case UnDieDarkDragonEventState::Init:
        _dragonHeigiestLevel = 1;
        break;
    case UnDieDarkDragonEventState::LevelUP:
        ++_dragonHeigiestLevel;
        break;
    case UnDieDarkDragonEventState::ForceDie:
        // Without the subscription a later LevelUP no longer counts, so the level is final.
        _dragonDispos.Dispose();
        break;
    }
}

void DardDragonMode::CaculateReward() {
    if (_endReward)
        return;
    // Has to exist before RollCards, which merges its cards straight into it.
    _endReward.emplace();
    RollCards();
    // Level 4 pays 4 * 500 + 3000 = 5000.
    _endReward->_cashReward = _dragonHeigiestLevel * kCashPerLevel + kBaseCash;
    DoSummonItem(*_invenHelper, *_endReward, _dragonHeigiestLevel);
    UploadLeaderBoardScore();
}

void DardDragonMode::RollCards() {
    const auto merge = [this](const SummonRandomTroopResult& rolled) {
        for (const auto& [id, cards] : rolled._resultDict) {
            if (ItemAmountAndType* held = _endReward->_resultDict.Find(id))
                held->_amount += cards._amount;
            else
                _endReward->_resultDict[id] = cards;
        }
    };
    // Promised cards count towards the 20: promises of 3 and 2 leave 15 to draw at random, and
    // promises of 20 or more leave none.
    int left = TOTAL_REWARD_ITEMS;
    for (const RewardByRarity& promised : _battleData->GetDragonRaidReward(_dragonHeigiestLevel)._itemReward) {
        left -= promised._amount;
        merge(_summoner->SummonRandomAtRarity(promised._amount, promised._rarity));
    }
    if (left > 0)
        merge(_summoner->SummonRandom(left));
}

void DardDragonMode::UploadLeaderBoardScore() {
    MasterData& data = _userData->MasterData();
    double total = data._leaderBoadDragonRaid;
    // Level 3 adds 1 + 4 + 9 = 14 to the stored total, and that total is what gets uploaded.
    for (int level = 1; level <= _dragonHeigiestLevel; ++level)
        total += level * level;
    data._leaderBoadDragonRaid = Saturate(total);
    _cloudeService->UploadLeaderboardScore(data._leaderBoadDragonRaid, data._playerName);
}

} // namespace fh
