/*
 * Steps through a list of slides by timer or by calls to NextStep, and enters the game after the
 * last one. Update counts the time and NextStep resets it, while isChanging lets one change run at
 * a time.
 */
#include "game/startup/GameIntroHelper.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace fh {

namespace {

const RegisterType<GameIntroHelper, IntroPlayer> kGameIntroHelper("GameIntroHelper");

constexpr int kHoldMs = 300;
constexpr float kFadeSeconds = 0.3f;

} // namespace

void GameIntroHelper::Describe(Type<GameIntroHelper>& type) {
    type.Field("_skipAll", &GameIntroHelper::_skipAll);
    type.Field("ListStep", &GameIntroHelper::ListStep);
    type.Field("_AutoNextTime", &GameIntroHelper::_AutoNextTime);
    type.Method("NextStep", &GameIntroHelper::NextStep);
}

void GameIntroHelper::Update() {
    Autotimer += Time::Delta();
    if (Autotimer >= _AutoNextTime)
        NextStep();
}

Task<> GameIntroHelper::NextStep() {
    // The exchange tests and sets the flag in one step, so a call during the hold or the fade does
    // nothing.
    if (std::exchange(isChanging, true))
        co_return;
    _currentStep = ListStep.at(stepIndex);
    Autotimer = 0;
    if (!_currentStep)
        co_return;
    // On the last slide isChanging stays set, so the calls that Update keeps making stop at the
    // check above.
    if (stepIndex + 1 == ListStep.size())
        co_return EnterTheGame();

    _nextStep = ListStep[stepIndex + 1];
    co_await Delay(kHoldMs);
    const Ref<CanvasGroup> slide = _nextStep->GetComponent<CanvasGroup>();
    slide->SetAlpha(0);
    slide->SetActive(true);
    co_await Tweens::Fade(this, slide, 1, kFadeSeconds).SetEase(Ease::InBack);
    isChanging = false;
    ++stepIndex;
}

} // namespace fh
