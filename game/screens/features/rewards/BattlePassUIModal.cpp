/*
 * Builds the stage path as three parallel columns, free rewards, pass rewards and stage numbers,
 * beside a progress bar. The cells are created once, when the dependencies are ready, and from
 * then on follow the save by themselves. The screen only moves the bar and shows the pass mark,
 * and passes a claim-all on to the cells. The bar lines up with the columns only while its height
 * and range grow with the same number of steps.
 */
#include "game/screens/features/rewards/BattlePassUIModal.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/core/utilities/GeometryExtensions.h"
#include "framework/screens/UIModalManager.h"
#include "game/features/rewards/PathManager.h"
#include "game/persistence/PlayerProfile.h"
#include "game/screens/features/rewards/BattlePassSlotHandler.h"

namespace fh {
namespace {

const RegisterType<BattlePassUIModal, UIModal> kBattlePassUIModal("BattlePassUIModal");

/// The template's columns must space their cells by this.
constexpr float kStepHeight = 305;

} // namespace

void BattlePassUIModal::Describe(Type<BattlePassUIModal>& type) {
    type.Inject("_pathData", &BattlePassUIModal::_pathData);
    type.Inject("_userData", &BattlePassUIModal::_userData);
    type.Field("_normalPathRoot", &BattlePassUIModal::_normalPathRoot);
    type.Field("_battlePassRoot", &BattlePassUIModal::_battlePassRoot);
    type.Field("_countRoot", &BattlePassUIModal::_countRoot);
    type.Field("_normalPref", &BattlePassUIModal::_normalPref);
    type.Field("_battlePassPref", &BattlePassUIModal::_battlePassPref);
    type.Field("_countPref", &BattlePassUIModal::_countPref);
    type.Field("_progressSlider", &BattlePassUIModal::_progressSlider);
    type.Field("_claimAllBtn", &BattlePassUIModal::_claimAllBtn);
    type.Field("_actived", &BattlePassUIModal::_actived);
}

Task<> BattlePassUIModal::OpenMenu() {
    co_await UIModalManager::OpenPopup<BattlePassUIModal>();
}

void BattlePassUIModal::OnDependenciesReady() {
    UIModal::OnDependenciesReady();
    _claimAllBtn->onClick.Add(this, [this] { ClaimAll(); });
    BuildSteps();

    const auto steps = static_cast<float>(_pathData->_stagePathConfig.size());
    // Range and height both scale with the steps. With ten steps of two stages, the bar runs to 20
    // and is 3050 high; highest stage 2 sets the value to 1, which is 152.5 along, the middle of
    // the first 305-high cell.
    _progressSlider->SetMaxValue(PathManager::kStagesPerStep * steps);
    RectTransform& bar = _progressSlider->GetRectTransform();
    RectTransformExtensions::SetHeight(bar, kStepHeight * steps);

    MasterData& save = _userData->MasterData();
    // A step sits in the middle of its two stages' stretch of the bar.
    save.HeigestState().Subscribe(this,
                                  [this](int stage) { _progressSlider->SetValue(static_cast<float>(stage) - 1); });
    save._currencyData.GetCurrencyByType(CurrencyType::Battle_pass_01).Subscribe(this, [this](BigDouble held) {
        _actived->SetActive(held > 0);
    });
}

void BattlePassUIModal::BuildSteps() {
    const MasterData& save = _userData->MasterData();
    const std::vector<BattlePasReward>& steps = _pathData->_stagePathConfig;
    // One index ties a step to its two saved flags, so both saved lists must be in the order of
    // the configuration and hold at least as many entries.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto addCell = [&](const BattlePassSlotHandler& source, Ref<Transform> column) {
            const Ref<BattlePassSlotHandler> cell = Instantiate(source, column);
            // The required stage is added to the source's name, so a source named "Slot" gives
            // "Slot6" for stage 6.
            cell->GetObject().SetName(fmt::format("{}{}", source.GetName(), steps[i]._requireValue));
            return cell;
        };
        // BindData is not awaited: a cell finishes binding when its own dependencies and item data
        // are there, and the loop goes on meanwhile.
        addCell(*_normalPref, _normalPathRoot)->BindData(steps[i], true, save._normalPassData.value().at(i));
        addCell(*_battlePassPref, _battlePassRoot)->BindData(steps[i], false, save._battlePassData.value().at(i));
        // The label is looked up on the first child of the count prefab, so that child must stay
        // first and carry a Label.
        const Transform& number = Instantiate(*_countPref, _countRoot)->GetTransform().GetChild(0);
        number.GetComponent<Label>()->SetText(std::to_string(steps[i]._requireValue));
    }
}

Task<> BattlePassUIModal::OnHide() {
    // Claims made on this screen may have changed what is left to collect, so the check runs as it
    // closes.
    _pathData->CheckBattlePassNoti(_userData->MasterData().HeigestState().Value());
    return UIModal::OnHide();
}

void BattlePassUIModal::ClaimAll() {
    for (const Ref<Transform>& column : {_normalPathRoot, _battlePassRoot}) {
        // Calling Claim rather than OnClick matters here: locked and claimed cells return quietly,
        // where a click on a special one would open its details.
        for (const Ref<BattlePassSlotHandler>& cell : column->GetComponentsInChildren<BattlePassSlotHandler>())
            cell->Claim();
    }
}

} // namespace fh
