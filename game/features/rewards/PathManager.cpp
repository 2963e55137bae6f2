/*
 * Builds the reward steps of the stage path in code and sets the badge when a reached step still
 * has a reward to claim. OnDependenciesReady must run first, since it fills the table and prepares
 * the save for the same number of steps. After that, table and saved claim flags are read side by
 * side by index.
 */
#include "game/features/rewards/PathManager.h"

#include "engine/assets/ContentCheck.h"
#include "engine/ui/Sprite.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/FeatureNotiService.h"

namespace fh {
namespace {

const RegisterType<PathManager, ZORBehaviour> kPathManager("PathManager");

constexpr int kSteps = 100;
constexpr int kStoneStepEvery = 10;
constexpr CurrencyReward kCashStep{CurrencyType::Cash, 200};
constexpr CurrencyReward kStoneStep{CurrencyType::Star_stone, 100};
constexpr int kPassFactor = 3;

// Stage 2 gives 200 cash free and 600 with the pass; stage 10 gives 100 star stones and 300. As
// steps fall on even stages only, every fifth one gives stones.
BattlePasReward StepAt(int stage) {
    const CurrencyReward free = stage % kStoneStepEvery == 0 ? kStoneStep : kCashStep;
    return {._requireValue = stage, ._normalReward = free, ._passReward = {free._type, free._value * kPassFactor}};
}

} // namespace

void PathManager::Describe(Type<PathManager>& type) {
    type.Inject("_FeatureNoti", &PathManager::_FeatureNoti);
    type.Inject("_userData", &PathManager::_userData);
    type.Field("_specialRewarID", &PathManager::_specialRewarID);
    type.Field("_specialRType", &PathManager::_specialRType);
}

void PathManager::OnDependenciesReady() {
    // Steps 1 to 100 become stages 2 to 200 in ascending order, which HasUnclaimedReward relies on
    // to stop early.
    for (int step = 1; step <= kSteps; ++step)
        _stagePathConfig.push_back(StepAt(step * kStagesPerStep));
    BattlePasReward& first = _stagePathConfig.front();
    first._isSpecialGoldPath = true;
    first._specialRewarID = _specialRewarID;
    first._specialRType = _specialRType;

    _userData->MasterData().IniBattlePassData(kSteps);
    LocalContext().Register<PathManager>(this);
}

void PathManager::Validate(ContentCheck& check) const {
    check.RequireAsset<Sprite>(_specialRewarID + "_icon");
}

void PathManager::CheckBattlePassNoti(int stage) {
    _FeatureNoti->GetSubcriber(FeatureType::Battle_Pass).Set(HasUnclaimedReward(stage) ? 1 : 0);
}

bool PathManager::HasUnclaimedReward(int stage) const {
    MasterData& save = _userData->MasterData();
    const bool hasPass = save._currencyData.GetCurrencyByType(CurrencyType::Battle_pass_01).Value() > 0;
    // The loop ends at the first step not yet reached: at stage 5 it looks at the steps for 2 and
    // 4 and stops at 6. The pass flags count only while the player owns the pass.
    for (std::size_t i = 0; i < _stagePathConfig.size() && _stagePathConfig[i]._requireValue <= stage; ++i) {
        if (!save._normalPassData.value().at(i).Value() || (hasPass && !save._battlePassData.value().at(i).Value()))
            return true;
    }
    return false;
}

} // namespace fh
