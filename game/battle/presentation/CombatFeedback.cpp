/*
 * Turns combat events into visuals on one combatant. Hits pass through two independent timers, one
 * for the flash and one for sparks, while effect marks are made once and then only switched on and
 * off. Death hides the marks and may schedule hiding the model, which ShowLife cancels or reverts.
 */
#include "game/battle/presentation/CombatFeedback.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/world/MeshRenderer.h"
#include "game/battle/projectiles/AutoReturnPool.h"

namespace fh {
namespace {

const RegisterType<CombatFeedback, Component> kCombatFeedback("CombatFeedback");

/// Whether the time `next` has come; if so, it moves on by `interval`.
bool TakeTurn(double& next, float interval) {
    if (Time::Now() < next)
        return false;
    // Counts from now, not from the old due time, so a quiet spell saves up no extra turns. With
    // an interval of 0.1, a hit at 2.00 shows, one at 2.05 is dropped and one at 2.30 shows.
    next = Time::Now() + interval;
    return true;
}

} // namespace

void EffectMark::Describe(Type<EffectMark>& type) {
    type.Field("_effect", &EffectMark::_effect);
    type.Field("_template", &EffectMark::_template);
}

void CombatFeedback::Describe(Type<CombatFeedback>& type) {
    type.Field("_model", &CombatFeedback::_model);
    type.Field("_body", &CombatFeedback::_body);
    type.Field("_spark", &CombatFeedback::_spark);
    type.Field("_critSpark", &CombatFeedback::_critSpark);
    type.Field("_sparkInterval", &CombatFeedback::_sparkInterval);
    type.Field("_flashInterval", &CombatFeedback::_flashInterval);
    type.Field("_vanishAfter", &CombatFeedback::_vanishAfter);
    type.Field("_marks", &CombatFeedback::_marks);
}

void CombatFeedback::ShowHit(bool isCrit) {
    if (_model && TakeTurn(_nextFlash, _flashInterval))
        _model->Flash();
    const Ref<ParticleSystem> spark = isCrit ? _critSpark : _spark;
    // Both kinds of spark share one timer, so a critical hit right after a normal one may show
    // none.
    if (spark && TakeTurn(_nextSpark, _sparkInterval))
        PlayPooledEffect(*spark, _body->GetPosition());
}

void CombatFeedback::ShowEffect(eAbilityEffect effect, bool shown) {
    const auto mark = std::ranges::find(_marks, effect, &EffectMark::_effect);
    if (mark == _marks.end())
        return;
    // Hiding a mark that was never shown creates nothing.
    if (shown && !mark->instance)
        mark->instance = Instantiate(*mark->_template, _body);
    if (mark->instance)
        mark->instance->SetActive(shown);
}

void CombatFeedback::ShowDeath() {
    HideEffects();
    if (_vanishAfter > 0)
        _vanishing = After(this, _vanishAfter, [this] { _model->SetActive(false); });
}

void CombatFeedback::ShowLife() {
    // Drops a pending hide first, or a combatant revived within the delay would vanish while
    // alive.
    _vanishing.Dispose();
    if (_model)
        _model->SetActive(true);
}

void CombatFeedback::HideEffects() {
    for (const EffectMark& mark : _marks) {
        if (mark.instance)
            mark.instance->SetActive(false);
    }
}

} // namespace fh
