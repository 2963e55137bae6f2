#include "game/battle/presentation/CombatFeedback.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/world/MeshRenderer.h"
#include "game/battle/projectiles/AutoReturnPool.h"

namespace fh {
namespace {

const RegisterType<CombatFeedback, Component> kCombatFeedback("CombatFeedback");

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
    type.Field("_marks", &CombatFeedback::_marks);
}

void CombatFeedback::ShowHit(bool isCrit) {
    if (Time::Now() < _nextSpark)
        return;
    _nextSpark = Time::Now() + _sparkInterval;
    if (_model)
        _model->Flash();
    if (const Ref<ParticleSystem> spark = isCrit ? _critSpark : _spark)
        PlayPooledEffect(*spark, _body->GetPosition());
}

void CombatFeedback::ShowEffect(eAbilityEffect effect, bool shown) {
    const auto mark = std::ranges::find(_marks, effect, &EffectMark::_effect);
    if (mark == _marks.end())
        return;
    if (shown && !mark->instance)
        mark->instance = Instantiate(*mark->_template, _body);
    if (mark->instance)
        mark->instance->SetActive(shown);
}

void CombatFeedback::HideEffects() {
    for (const EffectMark& mark : _marks) {
        if (mark.instance)
            mark.instance->SetActive(false);
    }
}

} // namespace fh
