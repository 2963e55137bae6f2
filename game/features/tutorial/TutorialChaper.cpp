/*
 * Takes one chapter from its opening delay through its steps to the completion callback. Init
 * builds the steps before Active waits, pays the gift, takes the pause and turns on step 0. From
 * there each step's completion turns on the next one.
 */
#include "game/features/tutorial/TutorialChaper.h"

#include "framework/screens/UIModalManager.h"
#include "game/battle/GlobalConfig.h"
#include "game/features/tutorial/TutorialMng.h"
#include "game/persistence/PlayerProfile.h"

namespace fh {

void TutorialChaper::Init(TutorialMng& manager, const ChapterData& data, CompletionAction completed) {
    _tutMng = &manager;
    _data = data;
    _completeCB = std::move(completed);
    for (const StepData& step : _data._steps)
        _steps.emplace_back(std::make_unique<TutorialStep>())->Init(manager, step, [this] { OnStepComplete(); });
    Active();
}

Task<> TutorialChaper::Active() {
    if (_data._delayStart > 0)
        co_await TutorialDelay(_data._delayStart);
    co_await WaitUntil(UIModalManager::IsQuiet);
    if (_data._addCash > 0)
        _tutMng->UserData().MasterData()._currencyData.AddCurrency(_data._addCurrencyType, _data._addCash);
    _holdsPause = _data._isPauseGame;
    if (_holdsPause)
        GlobalConfig::SetPauseBattle(true);
    TurnOn(0);
}

void TutorialChaper::OnStepComplete() {
    TurnOn(_stepIndex + 1);
}

void TutorialChaper::Completed() {
    if (IsCompleted)
        return;
    // The pause is lifted and the flag set before the callback, which may start the next chapter:
    // that one may take a pause of its own, and would be queued if this one still counted as
    // running.
    ResumeBattle();
    IsCompleted = true;
    _completeCB(_data);
}

void TutorialChaper::TurnOn(std::size_t index) {
    // With three steps, the end of step 2 asks for index 3, which equals the size and completes
    // the chapter.
    if (index == _steps.size())
        return Completed();
    _stepIndex = index;
    _currentStep = _steps[index].get();
    _currentStep->TurnedOn();
}

void TutorialChaper::ResumeBattle() {
    if (std::exchange(_holdsPause, false))
        GlobalConfig::SetPauseBattle(false);
}

} // namespace fh
