#pragma once

#include "framework/core/ZORBehaviour.h"

namespace fh {

class Animator;
class ParticleSystem;

/// Plays the animator on or below its object at the battle's speed.
class AnimatorSpeedListener : public Component {
public:
    void Start() override;
};

/// Plays the particle systems on and below its object at the battle's speed.
class ParticleSpeedListener : public Component {
public:
    void Start() override;
};

/// Holds the animator of its object, and leaves its speed alone.
class AnimationObserveBattleSpeed : public ZORBehaviour {
private:
    void OnDependenciesReady() override;

    Ref<Animator> _anim;
};

/// Holds the particle system of its object, and leaves its speed alone.
class ParticelObserveBattleSpeed : public ZORBehaviour {
private:
    void OnDependenciesReady() override;

    Ref<ParticleSystem> _particle;
};

} // namespace fh
