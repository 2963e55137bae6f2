#pragma once

#include "game/startup/IntroPlayer.h"

namespace fh {

class Button;

/// Plays an intro of slides, each fading in over the one before.
class GameIntroHelper : public IntroPlayer {
public:
    static void Describe(Type<GameIntroHelper>& type);

    GameIntroHelper() : IntroPlayer(0) {}

    Task<> NextStep();

    void Start() override { _currentStep = ListStep.at(0); }
    void Update() override;

private:
    /// The scene binds its click.
    Ref<Button> _skipAll;
    /// Each has a `CanvasGroup`.
    std::vector<Ref<GameObject>> ListStep;
    float _AutoNextTime = 4;
    Ref<GameObject> _currentStep;
    Ref<GameObject> _nextStep;
    std::size_t stepIndex = 0;
    bool isChanging = false;
    float Autotimer = 0;
};

} // namespace fh
