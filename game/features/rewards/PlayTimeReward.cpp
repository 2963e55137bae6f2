/*
 * Runs a ladder of rewards for time spent in the game and shows the current rung.
 * PlayTimeRewardMng owns two observable cells, the seconds counted and the rung index, and
 * PlayTimeItem redraws when they change. A tap goes back through Claim to ClaimReward, which pays
 * and moves both cells on.
 */
#include "game/features/rewards/PlayTimeReward.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/BigString.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/InventoryHelper.h"

namespace fh {
namespace {

const RegisterType<PlayTimeRewardMng, ZORBehaviour> kPlayTimeRewardMng("PlayTimeRewardMng");
const RegisterType<PlayTimeItem, ZORBehaviour> kPlayTimeItem("PlayTimeItem");

} // namespace

void PlayTimeRewardMng::Describe(Type<PlayTimeRewardMng>& type) {
    type.Inject("_userdata", &PlayTimeRewardMng::_userdata);
    type.Field("_config", &PlayTimeRewardMng::_config);
}

void PlayTimeRewardMng::OnDependenciesReady() {
    Every(this, 1, [this] { _secondCounter.Add(1); });
    LocalContext().Register<PlayTimeRewardMng>(this);
}

const PlayTimeRewardData* PlayTimeRewardMng::CurrentRung() const {
    const auto index = static_cast<std::size_t>(_currentIndex.Value());
    // An index past the end is the normal state after the last claim, and callers must handle the
    // null.
    return index < _config.size() ? &_config[index] : nullptr;
}

// The caller must know that the rung's time is up; PlayTimeItem keeps that in _claimable.
void PlayTimeRewardMng::ClaimReward() {
    const PlayTimeRewardData* rung = CurrentRung();
    if (!rung)
        return;
    _userdata->MasterData()._currencyData.AddCurrency(rung->_reward._type, AmountOf(rung->_reward));
    // The index moves before the timer is reset, so ShowRung has loaded the new requireTime when
    // ShowTimer runs for 0 seconds. The other way round, the countdown would start from the old
    // rung's time.
    _currentIndex.Add(1);
    _secondCounter.Set(0);
}

void PlayTimeItem::Describe(Type<PlayTimeItem>& type) {
    type.Inject("_playeTimeReward", &PlayTimeItem::_playeTimeReward);
    type.Inject("_invenHelper", &PlayTimeItem::_invenHelper);
    type.Field("_timerTxt", &PlayTimeItem::_timerTxt);
    type.Field("_rewardValue", &PlayTimeItem::_rewardValue);
    type.Field("_rewardIcon", &PlayTimeItem::_rewardIcon);
    type.Field("_focusItem", &PlayTimeItem::_focusItem);
    type.Field("_noti", &PlayTimeItem::_noti);
    type.Field("requireTime", &PlayTimeItem::requireTime);
    type.Method("Claim", &PlayTimeItem::Claim);
}

void PlayTimeItem::OnDependenciesReady() {
    _playeTimeReward->Timer().Subscribe(this, [this](int seconds) { ShowTimer(seconds); });
    _playeTimeReward->RewardIndex().Subscribe(this, [this](int) { ShowRung(); });
}

void PlayTimeItem::ShowRung() {
    const PlayTimeRewardData* rung = _playeTimeReward->CurrentRung();
    if (!rung)
        return SetActive(false);
    requireTime = rung->_requireValue;
    _rewardValue->SetText(BigString::ToUIString(AmountOf(rung->_reward), 2, false));
    _rewardIcon->SetSprite(_invenHelper->GetCurrencyIcon(rung->_reward._type));
}

void PlayTimeItem::ShowTimer(int seconds) {
    // With 300 seconds required and 90 counted, 210 are left and the text reads 3:30. The count
    // goes on past the requirement, so any value at or below 0 is claimable.
    const int left = requireTime - seconds;
    _claimable = left <= 0;
    _timerTxt->SetText(_claimable ? "Claimable" : fmt::format("{}:{}", left / 60, left % 60));
    _noti->SetActive(_claimable);
    _focusItem->SetColor(_claimable ? kPureGreen : Color{});
}

void PlayTimeItem::Claim() {
    // The flag is cleared before the claim, so a quick second tap pays nothing and the state that
    // ShowTimer sets during the claim is kept.
    if (std::exchange(_claimable, false))
        _playeTimeReward->ClaimReward();
}

} // namespace fh
