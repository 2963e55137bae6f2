#include "game/screens/home/hud/BattleLevelUI.h"

#include "engine/assets/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "framework/screens/UIModalManager.h"
#include "game/battle/combatants/CombatMessages.h"
#include "game/battle/session/BattleSimulator.h"
#include "game/data/BattleDataMng.h"
#include "game/screens/features/raid/DragonRaidRewardPopupUIModal.h"
#include "game/screens/home/hud/BattleRewardPopup.h"
#include "game/screens/home/hud/LosePopupUIModal.h"
#include "platform/Platform.h"
#include "platform/storage/Preferences.h"

namespace fh {

namespace {

constexpr float kFadeInSeconds = 0.2f;
constexpr int kDarkMs = 900;
constexpr float kFadeOutSeconds = 0.5f;
constexpr float kWarningSeconds = 1.5f;
constexpr float kProgressSeconds = 0.4f;

const RegisterType<BattleLevelUI, ZORBehaviour> kBattleLevelUI("BattleLevelUI");

/// For the parts that a scene may do without.
void ShowIfAny(Ref<GameObject> part, bool shown) {
    if (part)
        part->SetActive(shown);
}

} // namespace

void BattleLevelUI::Describe(Type<BattleLevelUI>& type) {
    type.Inject("_preferences", &BattleLevelUI::_preferences);
    type.Field("_rootIcon", &BattleLevelUI::_rootIcon);
    type.Field("_iconPref", &BattleLevelUI::_iconPref);
    type.Field("_progress", &BattleLevelUI::_progress);
    type.Field("_normalWaveIcon", &BattleLevelUI::_normalWaveIcon);
    type.Field("_bossWaveIcon", &BattleLevelUI::_bossWaveIcon);
    type.Field("_battleName", &BattleLevelUI::_battleName);
    type.Field("_normalUI", &BattleLevelUI::_normalUI);
    type.Field("_loopUI", &BattleLevelUI::_loopUI);
    type.Field("_firstFireBoss", &BattleLevelUI::_firstFireBoss);
    type.Field("_aboveBattleUI", &BattleLevelUI::_aboveBattleUI);
    type.Field("_bossWarning", &BattleLevelUI::_bossWarning);
    type.Field("_loopHand", &BattleLevelUI::_loopHand);
    type.Field("_HomeUI", &BattleLevelUI::_HomeUI);
    type.Field("_QuitModeBtn", &BattleLevelUI::_QuitModeBtn);
    type.Field("_fireBoss", &BattleLevelUI::_fireBoss);
    type.Field("_timerSlider", &BattleLevelUI::_timerSlider);
    type.Field("_timerValue", &BattleLevelUI::_timerValue);
    type.Inject("_battle", &BattleLevelUI::_battle);
    type.Inject("_battleData", &BattleLevelUI::_battleData);
    type.Field("_fadeLayer", &BattleLevelUI::_fadeLayer);
    type.Field("FireBosskey", &BattleLevelUI::FireBosskey);
    type.Field("_dragonRaidUI", &BattleLevelUI::_dragonRaidUI);
    type.Field("_dragonHPBar", &BattleLevelUI::_dragonHPBar);
    type.Field("_dragonRaidLvl", &BattleLevelUI::_dragonRaidLvl);
}

Task<> BattleLevelUI::ShowFadeImage() {
    // The curtain of a change of mode hides already what this would, and shows where the army goes.
    if (_battle && _battle->IsBehindCurtain())
        co_return;
    // A later fade takes over from wherever this one is.
    const CancellationToken fade = _fade.Restart();
    Tweens::KillAllOf(_fadeLayer);
    _fadeLayer->SetActive(true);
    co_await Tweens::Fade(this, _fadeLayer, 1, kFadeInSeconds);
    co_await Delay(kDarkMs, Clock::Real, fade);
    co_await Tweens::Fade(this, _fadeLayer, 0, kFadeOutSeconds);
    if (!fade.IsCancelled())
        _fadeLayer->SetActive(false);
}

bool BattleLevelUI::IsFading() const {
    return _fadeLayer && _fadeLayer->IsActiveInHierarchy() && _fadeLayer->GetAlpha() > 0;
}

void BattleLevelUI::SetLoop(bool loop) {
    isLoopNormal = loop;
    _normalUI->SetActive(!loop);
    _loopUI->SetActive(loop);
    if (!loop)
        return ShowIfAny(_firstFireBoss, false);
    if (_preferences->GetInt(FireBosskey) != 0)
        return;
    _loopHand->SetActive(true);
    _preferences->SetInt(FireBosskey, 1);
}

void BattleLevelUI::StartStage(int totalWave, GameMode mode, int stageIndex, int timeout) {
    _totalWave = totalWave;
    _currentWave = 0;
    _currentMode = mode;
    ShowPartsOf(mode);
    _timerSlider->SetActive(timeout > 0);
    const bool isNormal = mode == GameMode::NORMAL_MODE;
    _battleName->SetText(fmt::format("{} - {}", isNormal ? "Stage" : ModeTitle(*_battleData, mode), stageIndex + 1));

    const bool showsWaves = isNormal || mode == GameMode::CASH_DUNGEON_MODE;
    _progressMove.Kill();
    _progress->SetActive(showsWaves);
    _progress->SetMaxValue(static_cast<float>(totalWave - 1));
    _progress->SetValue(0);
    if (showsWaves)
        LayOutWaveIcons();
    if (mode == GameMode::DARK_DRAGON_MODOE)
        ShowFadeImage();
}

void BattleLevelUI::ActiveTimer(int maxValue) {
    _timerSlider->SetMaxValue(static_cast<float>(maxValue));
    _timerSlider->SetActive(true);
    SetTimer(maxValue);
}

void BattleLevelUI::SetTimer(int value) {
    _timerSlider->SetValue(static_cast<float>(value));
    _timerValue->SetText(std::to_string(value));
}

void BattleLevelUI::StartWave(int w) {
    if (w >= _totalWave)
        return;
    MarkWave(-1);
    ShowIfAny(_bossWarning, _currentMode == GameMode::NORMAL_MODE && w == _totalWave - 1);
    _warningEnd = After(
        this, kWarningSeconds, [this] { ShowIfAny(_bossWarning, false); }, Clock::Real);

    _progressMove.Kill();
    _progressMove = Tweens::Float(this, static_cast<float>(_currentWave), static_cast<float>(w), kProgressSeconds,
                                  [this](float value) { _progress->SetValue(value); });
    _progressMove.SetEase(Ease::Linear).OnComplete([this, w] {
        _currentWave = w;
        MarkWave(w);
    });
}

void BattleLevelUI::FireBoss() {
    _battle->FireBoss();
    _loopHand->SetActive(false);
}

void BattleLevelUI::ZORStart() {
    _fireBoss->onClick.Add(this, [this] { FireBoss(); });
    InitDragonRaidUI();
    Broker::Subscribe<RaidRewardGranted>(
        this, [](const RaidRewardGranted& raid) { DragonRaidRewardPopupUIModal::OpenMenu(raid._result); });
}

void BattleLevelUI::ShowDungeonReward(std::shared_ptr<RewardUIData> result) {
    UIModalManager::OpenMenu<BattleRewardPopup>(std::move(result));
}

void BattleLevelUI::ShowDefeat() {
    UIModalManager::OpenPopup<LosePopupUIModal>();
}

void BattleLevelUI::ZOROnEnable() {
    Log::Debug("{} was enabled by:\nframe {}", GetName(), Time::Frame());
}

void BattleLevelUI::ZOROnDisable() {
    Log::Debug("{} was disabled by:\nframe {}", GetName(), Time::Frame());
}

void BattleLevelUI::InitDragonRaidUI() {
    Broker::Subscribe<UnDieDarkDragonEvent>(this, [this](const UnDieDarkDragonEvent& boss) { OnRaidBoss(boss); });
}

void BattleLevelUI::OnRaidBoss(const UnDieDarkDragonEvent& boss) {
    if (boss._state == UnDieDarkDragonEventState::ForceDie)
        return _dragonRaidHPDis.Dispose();
    _dragonRaidLvl->SetText(fmt::format("Dark Dragon {}", boss.level + 1));
    _dragonHPBar->SetMaxValue(boss._maxHP.ToFloat());
    // Subscribing anew also repeats the value, which the old maximum had clamped.
    _dragonRaidHPDis = boss._hpAttribute.Subscribe(this, [this](float hp) { _dragonHPBar->SetValue(hp); });
}

void BattleLevelUI::ShowPartsOf(GameMode mode) {
    const bool isNormal = mode == GameMode::NORMAL_MODE;
    const bool isRaid = mode == GameMode::DARK_DRAGON_MODOE;
    ShowIfAny(_aboveBattleUI, isNormal);
    ShowIfAny(_HomeUI, isNormal);
    _QuitModeBtn->SetActive(!isNormal);
    if (!isNormal)
        _normalUI->SetActive(!isLoopNormal);
    _loopUI->SetActive(isNormal && isLoopNormal);
    _dragonRaidUI->SetActive(isRaid);
    _battleName->SetActive(!isRaid);
}

void BattleLevelUI::LayOutWaveIcons() {
    while (_rootIcon->ChildCount() < _totalWave)
        Instantiate(*_iconPref, _rootIcon);
    for (int i = 0; i < _rootIcon->ChildCount(); ++i) {
        const Transform& icon = _rootIcon->GetChild(i);
        icon.SetActive(i < _totalWave);
        icon.GetComponent<Image>()->SetSprite(i == _totalWave - 1 ? _bossWaveIcon : _normalWaveIcon);
    }
    MarkWave(-1);
    float spacing = 0;
    if (_totalWave > 1) {
        const float iconsWidth = _rootIcon->GetChild(0).GetRectTransform().GetSize().x * static_cast<float>(_totalWave);
        spacing = (_rootIcon->GetSize().x - iconsWidth) / static_cast<float>(_totalWave - 1);
    }
    _rootIcon->GetComponent<HorizontalLayoutGroup>()->SetSpacing(spacing);
}

void BattleLevelUI::MarkWave(int wave) const {
    for (int i = 0; i < _rootIcon->ChildCount(); ++i)
        _rootIcon->GetChild(i).GetChild(0).SetActive(i == wave);
}

} // namespace fh
