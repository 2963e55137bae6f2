#pragma once

#include "game/startup/IntroPlayer.h"

namespace fh {

class Animator;
class Button;

/// What one step of the intro does to one object.
struct ObjectIntroSetup {
    static void Describe(Type<ObjectIntroSetup>& type);

    Ref<GameObject> _go;
    bool isActive = false;
    bool IsMove = false;
    Vec3 posMoveTo{0};
    float _duration = 0;
    std::string _startAction;
    std::string _EndAction;
    /// The actions go to the object's direct children.
    bool isApplyForChild = false;
};

/// One step of the intro.
struct IntroStep {
    static void Describe(Type<IntroStep>& type);

    std::vector<ObjectIntroSetup> objectList;
    /// Seconds until the step's button shows.
    float _time = 0;
};

/// An actor of the intro, who runs or stands.
class IntroObject : public Component {
public:
    /// "Run" or "Idle"; anything else changes nothing.
    void DoAction(std::string_view action);

private:
    Ref<Animator> _animator;
};

/// Plays an intro of scripted steps, which advance by themselves or by a button.
class IntroHelperMng : public IntroPlayer {
public:
    static void Describe(Type<IntroHelperMng>& type);

    IntroHelperMng();

    /// Each call starts a chain of automatic advances of its own.
    Task<> Next();

    void Start() override;

private:
    void ApplyStep(const IntroStep& step, bool isLast);

    std::vector<IntroStep> StepSetup;
    Ref<Button> _next;
    Ref<Button> _skipAll;
    Ref<Button> _Enter;
    float _autoNextWaitTime = 1.5f;
    std::size_t stepIndex = 0;
};

} // namespace fh
