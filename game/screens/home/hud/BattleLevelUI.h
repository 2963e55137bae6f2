#pragma once

#include "engine/animation/Tween.h"
#include "framework/core/ZORBehaviour.h"
#include "game/battle/session/BattleHud.h"

namespace fh {

class BattleDataMng;
class BattleSimulator;
class Button;
class CanvasGroup;
class Image;
class Label;
class Preferences;
class Slider;
class Sprite;
struct UnDieDarkDragonEvent;

/// The display over the battle: the stage, its waves, the time left, the boss button and the raid boss's health.
class BattleLevelUI : public ZORBehaviour, public BattleHud {
public:
    static void Describe(Type<BattleLevelUI>& type);

    Task<> ShowFadeImage() override;
    /// The card of `ShowFadeImage` is in sight, however little.
    bool IsFading() const;
    void SetLoop(bool loop) override;
    void StartStage(int totalWave, GameMode mode, int stageIndex, int timeout) override;
    void ActiveTimer(int maxValue) override;
    void SetTimer(int value) override;
    void StartWave(int w) override;
    void ShowDungeonReward(std::shared_ptr<RewardUIData> result) override;
    void ShowDefeat() override;
    void FireBoss();

private:
    Ref<Preferences> _preferences;
    void ZORStart() override;
    void ZOROnEnable() override;
    void ZOROnDisable() override;

    void InitDragonRaidUI();
    void OnRaidBoss(const UnDieDarkDragonEvent& boss);
    void ShowPartsOf(GameMode mode);
    void LayOutWaveIcons();
    void MarkWave(int wave) const;

    Ref<RectTransform> _rootIcon;
    Ref<GameObject> _iconPref;
    Ref<Slider> _progress;
    Ref<Sprite> _normalWaveIcon;
    Ref<Sprite> _bossWaveIcon;
    Ref<Label> _battleName;
    Ref<GameObject> _normalUI;
    Ref<GameObject> _loopUI;
    Ref<GameObject> _firstFireBoss;
    Ref<GameObject> _aboveBattleUI;
    Ref<GameObject> _bossWarning;
    Ref<GameObject> _loopHand;
    Ref<GameObject> _HomeUI;
    Ref<GameObject> _QuitModeBtn;
    Ref<Button> _fireBoss;
    Ref<Slider> _timerSlider;
    Ref<Label> _timerValue;
    Ref<BattleSimulator> _battle;
    Ref<BattleDataMng> _battleData;
    Ref<CanvasGroup> _fadeLayer;
    /// The preference that says the boss button was pointed out.
    std::string FireBosskey = "FireBossTut";
    Ref<GameObject> _dragonRaidUI;
    Ref<Slider> _dragonHPBar;
    Ref<Label> _dragonRaidLvl;

    int _totalWave = 0;
    int _currentWave = 0;
    bool isLoopNormal = false;
    GameMode _currentMode = GameMode::NORMAL_MODE;
    ScopedSubscription _dragonRaidHPDis;
    ScopedSubscription _warningEnd;
    Tween _progressMove;
    CancellationSource _fade;
};

} // namespace fh
