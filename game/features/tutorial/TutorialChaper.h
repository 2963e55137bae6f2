/*
 * Keeps one chapter's steps and passes clicks, levels and quest events on to the current one,
 * which alone hears them.
 */
#pragma once

#include "game/features/tutorial/TutorialStep.h"

namespace fh {

/// Runs the steps of one chapter in order, once no screen is open.
class TutorialChaper : public Object {
public:
    using CompletionAction = std::function<void(const ChapterData&)>;

    /// Lifts the pause of a chapter that was cut short.
    ~TutorialChaper() override { ResumeBattle(); }

    void Init(TutorialMng& manager, const ChapterData& data, CompletionAction completed);
    Task<> Active();
    void OnStepComplete();
    void Completed();

    void OntartGetClick() { Tell(&TutorialStep::OntartGetClick); }
    void OnChatClick() { Tell(&TutorialStep::OnChatClick); }
    void OnReachLevel(int stage) { Tell(&TutorialStep::OnReachLevel, stage); }
    void OnQuestCompleted(int id) { Tell(&TutorialStep::OnQuestCompleted, id); }
    void OnQuestStarted(int id) { Tell(&TutorialStep::OnQuestStarted, id); }

    bool IsCompleted = false;

private:
    template <class... Args>
    void Tell(void (TutorialStep::*event)(Args...), Args... args) {
        // There is no current step until the chapter's delay and its wait for a quiet screen are
        // over, so events before that are not passed on.
        if (_currentStep)
            (_currentStep->*event)(args...);
    }

    void TurnOn(std::size_t index);
    void ResumeBattle();

    Ref<TutorialMng> _tutMng;
    ChapterData _data;
    // The steps call back through this chapter's address, so it must stay in place while they
    // live.
    std::vector<std::unique_ptr<TutorialStep>> _steps;
    TutorialStep* _currentStep = nullptr;
    std::size_t _stepIndex = 0;
    CompletionAction _completeCB;
    // Set only when this chapter paused the battle itself, so its destructor does not lift a pause
    // that it never took.
    bool _holdsPause = false;
};

} // namespace fh
