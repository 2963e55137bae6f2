/*
 * Runs a timed speed-up of the battle from a button. A press switches the profile's flag on and
 * fills its seconds. The subscriptions made when dependencies are ready react to both values: they
 * redraw the button, set the global speed and start a one-second countdown. When the countdown has
 * used up the seconds it clears the flag, and the same subscription puts normal speed back.
 */
#include "game/battle/speed/X2SpeedBtn.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/battle/GlobalConfig.h"
#include "game/persistence/PlayerProfile.h"
#include "game/services/ads/AdsService.h"
#include "platform/Platform.h"
#include "platform/storage/Preferences.h"

namespace fh {

namespace {

/// Set once the free first use is taken.
constexpr std::string_view _activeKey = "activedX2";
constexpr int kSecondsPerMinute = 60;

const RegisterType<X2SpeedBtn, ZORBehaviour> kX2SpeedBtn("X2SpeedBtn");

} // namespace

void X2SpeedBtn::Describe(Type<X2SpeedBtn>& type) {
    type.Inject("_preferences", &X2SpeedBtn::_preferences);
    type.Field("_adsIcon", &X2SpeedBtn::_adsIcon);
    type.Field("_timer", &X2SpeedBtn::_timer);
    type.Field("_activeSprite", &X2SpeedBtn::_activeSprite);
    type.Field("_deactiveSprite", &X2SpeedBtn::_deactiveSprite);
    type.Inject("_userData", &X2SpeedBtn::_userData);
    type.Inject("_ads", &X2SpeedBtn::_ads);
    type.Field("X2SPEED_TIME", &X2SpeedBtn::X2SPEED_TIME);
}

void X2SpeedBtn::OnDependenciesReady() {
    GetComponent<Button>()->onClick.Add(this, [this] { OnPress(); });
    const MasterData& data = _userData->MasterData();
    data.Isx2Speed.Subscribe(this, [this](bool isOn) { OnSpeedChanged(isOn); });
    data.X2SpeedTime.Subscribe(this, [this](int seconds) {
        _timer->SetText(fmt::format("{}:{}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute));
    });
}

Task<> X2SpeedBtn::OnPress() {
    // A press during a running boost does nothing, so time cannot be stacked.
    if (_userData->MasterData().Isx2Speed.Value())
        co_return;
    // Zero means the free use is still open. After it, only an advertisement played to completion
    // turns the boost on.
    if (_preferences->GetInt(_activeKey) == 0) {
        Activate();
        _preferences->SetInt(_activeKey, 1);
    } else if (co_await _ads->PlayRewardAdsAsync(RewardAdsPlace::Reward_x2Speed) == PlayedAdsState::Completed) {
        Activate();
    }
}

void X2SpeedBtn::Activate() {
    _userData->MasterData().Isx2Speed.Set(true);
    // The default of 1 minute stores 60 seconds, which the countdown uses up in 60 ticks.
    _userData->MasterData().X2SpeedTime.Set(X2SPEED_TIME * kSecondsPerMinute);
}

void X2SpeedBtn::OnSpeedChanged(bool isOn) {
    _adsIcon->SetActive(!isOn);
    _timer->SetActive(isOn);
    GetComponent<Image>()->SetSprite(isOn ? _activeSprite : _deactiveSprite);
    GlobalConfig::SetBattleSpeed(isOn ? GlobalConfig::kSpedUp : 1);
    // Assigning an empty subscription when the boost goes off drops the running timer, so
    // CountDown is not called again until the next boost.
    _timerDispos = isOn ? Every(this, 1, [this] { CountDown(); }) : Subscription();
}

void X2SpeedBtn::CountDown() {
    const MasterData& data = _userData->MasterData();
    data.X2SpeedTime.Add(-1);
    if (data.X2SpeedTime.Value() <= 0)
        data.Isx2Speed.Set(false);
}

} // namespace fh
