#pragma once

#include "engine/Engine.h"
#include "game/data/SkillData.h"

namespace fh {

class MeshRenderer;
class ParticleSystem;

/// What a combatant wears while an effect of one kind runs on it.
struct EffectMark {
    static void Describe(Type<EffectMark>& type);

    eAbilityEffect _effect = eAbilityEffect::BUFF_ATK;
    Ref<GameObject> _template;
    /// Made when first needed.
    Ref<GameObject> instance;
};

/// Shows what happens to a combatant: a flash and sparks for each hit, and a mark for each running effect.
class CombatFeedback : public Component {
public:
    static void Describe(Type<CombatFeedback>& type);

    void ShowHit(bool isCrit);
    void ShowEffect(eAbilityEffect effect, bool shown);
    void ShowDeath();
    void ShowLife();
    void HideEffects();

private:
    Ref<MeshRenderer> _model;
    /// The middle of the body, scaled to its size.
    Ref<Transform> _body;
    Ref<ParticleSystem> _spark;
    Ref<ParticleSystem> _critSpark;
    // The least seconds between two, so that a whole army's hits do not hide their target.
    float _sparkInterval = 0.1f;
    float _flashInterval = 0.7f;
    /// Seconds after its death at which the body is hidden until it lives again; never unless positive.
    float _vanishAfter = 0;
    std::vector<EffectMark> _marks;
    ScopedSubscription _vanishing;
    double _nextSpark = 0;
    double _nextFlash = 0;
};

} // namespace fh
