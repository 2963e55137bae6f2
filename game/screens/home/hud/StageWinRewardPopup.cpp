/*
 * Fills rows of icon and amount from the rewards, then lets the panel grow into view. Show does
 * all the drawing; the two subscriptions only hide the panel again, when a tutorial or a battle
 * outside the normal mode starts.
 */
#include "game/screens/home/hud/StageWinRewardPopup.h"

#include "engine/animation/Tween.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/BattleMessages.h"
#include "game/features/tutorial/TutorialMng.h"
#include "game/progression/InventoryHelper.h"
#include "game/progression/TutorialChanged.h"

namespace fh {

namespace {

constexpr float kFirstScale = 0.15f;
constexpr float kFullScale = 0.85f;

const RegisterType<StageWinRewardPopup, ZORBehaviour> kStageWinRewardPopup("StageWinRewardPopup");

} // namespace

void StageWinRewardPopup::Describe(Type<StageWinRewardPopup>& type) {
    type.Field("_rewardRoot", &StageWinRewardPopup::_rewardRoot);
    type.Inject("_inven", &StageWinRewardPopup::_inven);
    type.Field("_content", &StageWinRewardPopup::_content);
    type.Field("_showTime", &StageWinRewardPopup::_showTime);
    type.Field("_tile", &StageWinRewardPopup::_tile);
}

void StageWinRewardPopup::OnDependenciesReady() {
    Broker::Subscribe<TutorialChanged>(this, [this](const TutorialChanged& change) {
        if (change._isStart)
            SetActive(false);
    });
    // A dungeon or the raid begins with its own arena and title; a banner of the stage left behind would sit over it.
    Broker::Subscribe<BattleStaredEvent>(this, [this](const BattleStaredEvent& start) {
        if (start._mode != GameMode::NORMAL_MODE)
            SetActive(false);
    });
}

void StageWinRewardPopup::Show(const std::vector<CurrencyReward>& rewards, int stage) {
    if (TutorialMng::IsRunning())
        return SetActive(false);
    // First, because the panel gets its dependencies only when it wakes.
    SetActive(true);
    // The rows are fixed children, matched to the rewards by index. With 3 rows and 2 rewards,
    // rows 0 and 1 are filled and row 2 is hidden; a reward past the last row is not shown.
    for (int i = 0; i < _rewardRoot->ChildCount(); ++i) {
        const Transform& row = _rewardRoot->GetChild(i);
        row.SetActive(i < std::ssize(rewards));
        // Without this skip a hidden row would read past the end of rewards.
        if (!row.IsActiveSelf())
            continue;
        row.Find("Icon")->GetComponent<Image>()->SetSprite(_inven->GetCurrencyIcon(rewards[AsIndex(i)]._type));
        row.GetComponentInChildren<Label>(true)->SetText(fmt::format("+{}", rewards[AsIndex(i)]._value));
    }
    _tile->SetText(fmt::format("YOU HAVE WON STAGE {}", stage + 1));
    // Back to the small scale on each showing; a second win would otherwise start at the 0.85 the
    // last one ended on, and nothing would seem to move. OutBack swings slightly past the full
    // scale before it settles.
    _content->SetLocalScale(Vec3(kFirstScale));
    Tweens::Scale(this, _content, Vec3(kFullScale), _showTime).SetEase(Ease::OutBack);
}

} // namespace fh
