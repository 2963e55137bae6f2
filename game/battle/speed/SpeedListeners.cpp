/*
 * Carries the global battle speed over to animators and particle systems. The two listeners
 * subscribe to it on start and pass on each value they get. The two observers just fetch their
 * component once dependencies are ready.
 */
#include "game/battle/speed/SpeedListeners.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "game/battle/GlobalConfig.h"

namespace fh {

namespace {

const RegisterType<AnimatorSpeedListener, Component> kAnimatorSpeedListener("AnimatorSpeedListener");
const RegisterType<ParticleSpeedListener, Component> kParticleSpeedListener("ParticleSpeedListener");
const RegisterType<AnimationObserveBattleSpeed, ZORBehaviour> kAnimationObserver("AnimationObserveBattleSpeed");
const RegisterType<ParticelObserveBattleSpeed, ZORBehaviour> kParticleObserver("ParticelObserveBattleSpeed");

} // namespace

void AnimatorSpeedListener::Start() {
    // The animator is looked up once and kept by the callback, so one added later is not picked
    // up. With none found, speed changes are ignored.
    GlobalConfig::BattleSpeed.Subscribe(this, [animator = GetComponentInChildren<Animator>(true)](float speed) {
        if (animator)
            animator->SetSpeed(speed);
    });
}

void ParticleSpeedListener::Start() {
    // An effect is often made of several systems side by side, which would otherwise play on at their own pace.
    GlobalConfig::BattleSpeed.Subscribe(this, [this](float speed) {
        // The search runs again at each change, so systems added since the last one are included.
        for (const Ref<ParticleSystem>& particles : GetComponentsInChildren<ParticleSystem>(true))
            particles->SetPlaybackSpeed(speed);
    });
}

void AnimationObserveBattleSpeed::OnDependenciesReady() {
    _anim = GetComponent<Animator>();
}

void ParticelObserveBattleSpeed::OnDependenciesReady() {
    _particle = GetComponent<ParticleSystem>();
}

} // namespace fh
