// How a combatant takes hits and effects.
#include "engine/animation/Animator.h"
#include "game/battle/combatants/AttributeSystem.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/combatants/TroopComponent.h"
#include "game/battle/movement/CharacterMoveBase.h"
#include "game/battle/presentation/DamageNumbers.h"

namespace fh {
namespace {

constexpr float kBossKnockBack = 0.9f;
constexpr float kKnockBackSeconds = 0.38f;
constexpr float kGiantScale = 2;
/// A giant swells up and shrinks back over this long, rather than in one frame.
constexpr float kGiantGrowSeconds = 0.3f;
constexpr double kGiantDamageShare = 0.5;

// Turns an amount of HP into a one-time attribute change with the sign flipped. A hit of 30
// becomes -30, and a negative hit, as EXCHANGE_DAMAGE makes it, becomes a gain.
RunningAttribute Loss(float hp) {
    return {._runType = AttributeRunType::OneTime,
            ._attributeType = EntityAttributeType::HP,
            ._value = -hp,
            ._effectType = eAbilityEffect::DAMAGE};
}

} // namespace

void CharacterBase::TakeDamage(Ref<IGameEntity> maker, BigDouble damage, bool isCrit) {
    const Vec3 position = NumberPosition();
    // This test comes before the one for life and for zero damage. A shielded combatant shows a 0
    // and skips everything else: the mover is not told, the HP bar stays as it is and nothing is
    // knocked back.
    if (_effects.IgnoresDamage())
        return ShowDamage(0, position, isCrit);
    if (damage == 0 || !IsAlive())
        return;

    if (_moveCompnent)
        _moveCompnent->GetDamage(maker);
    _cues.ShowHit(isCrit);
    _cues.ShowHPBar(true);
    const BigDouble real = CaculatedRealDamage(damage, maker);
    // HP changes only through the attribute system, with the already converted amount. The number
    // shown below is that same amount, not the one the maker passed in.
    _Attributes->ApplyAttribute(Loss(real.ToFloat()));
    ShowDamage(real, position, isCrit);
    // Showing the bar is not enough on its own, because the next tick of the cues hides it again
    // unless the hold time has been renewed.
    _cues.HoldHPBar();
    // Only a boss that can still be targeted pushes its victim here. Blows of ordinary enemies do
    // not move anyone.
    if (maker && maker->GetCharacterType() == CharacterType::ENEMY_BOSS && maker->IsTargetable())
        KnockBack(*maker, kBossKnockBack);
}

BigDouble CharacterBase::CaculatedRealDamage(BigDouble damage, Ref<IGameEntity> maker) const {
    // The troop component sees the raw positive damage, before any effect alters it. The effects
    // then ask only whether their count is above zero, so stacking does not multiply them: 100
    // with two GIANTIZATION effects is 50, not 25, and with EXCHANGE_DAMAGE as well it is -50.
    if (_troopComponent)
        damage = _troopComponent->AppliedPower(maker, damage);
    if (EffectCount(eAbilityEffect::EXCHANGE_DAMAGE) > 0)
        damage = -damage;
    if (EffectCount(eAbilityEffect::GIANTIZATION) > 0)
        damage *= kGiantDamageShare;
    return damage;
}

void CharacterBase::ForceDie() {
    // Goes straight to the attribute system with the largest float, so neither ignored damage nor
    // the conversions of a normal hit can weaken or reverse it.
    _Attributes->ApplyAttribute(Loss(std::numeric_limits<float>::max()));
}

void CharacterBase::KnockBack(const IGameEntity& maker, float distance) {
    const Vec3 position = GetTransform().GetPosition();
    // The height difference is multiplied away before normalizing, so the slide stays level even
    // if the maker stands higher or lower.
    const Vec3 toMaker = Normalized((maker.SelfPosition() - position) * Vec3(1, 0, 1));
    if (_anim)
        _anim->SetTrigger(AnimGetHitID);
    // One that may not move could never walk back, and would be beaten off the field blow by blow.
    if (_moveCompnent && !_moveCompnent->IsEnabled())
        return;
    // Its own walking would work against the slide, so speed stays 0 until the tween completes.
    if (_moveCompnent)
        _moveCompnent->SetMoveSpeed(0);

    // Slides by steps, so that a fighter that is placed elsewhere meanwhile is not dragged back.
    _knockBack.Kill();
    // The tween reports the total distance so far, and the exchange turns it into a step: totals
    // of 0.3 and then 0.5 move it by 0.3 and then 0.2. Subtracting the direction to the maker
    // moves it away.
    _knockBack = Tweens::Float(this, 0, distance, kKnockBackSeconds, [this, toMaker, slid = 0.0f](float total) mutable {
        GetTransform().SetPosition(GetTransform().GetPosition() - toMaker * (total - std::exchange(slid, total)));
    });
    // A fighter frozen during the slide must stay at speed 0. Lifting the freeze restores its
    // speed instead.
    _knockBack.OnComplete([this] {
        if (_moveCompnent && !IsFrozen())
            _moveCompnent->SetMoveSpeed(_Attributes->MOVE().Value());
    });
}

void CharacterBase::TakeEffect(Ref<IGameEntity>, const std::vector<AbilityEffect>& effects) {
    if (!IsAlive())
        return;

    for (const AbilityEffect& effect : effects) {
        // The rate is a chance in percent, rolled separately for each effect, so one that misses
        // does not stop the rest of the list.
        if (effect._Rate < Random::Shared().Range(0, 100))
            continue;
        float value = effect._value;
        if (effect._valueType == ValueType::PERCENT) {
            // A percentage is taken of the stat's value at this moment and passed on as a plain
            // number: 15 percent of a stat at 200 is 30. An effect on a stat that this combatant
            // lacks is dropped.
            const Cell<float>* stat = _Attributes->GetAttributeByType(effect._attributeType);
            if (!stat)
                continue;
            value = stat->Value() * effect._value / 100;
        }
        _Attributes->ApplyAttribute({._runType = effect._runType,
                                     ._attributeType = effect._attributeType,
                                     ._value = value,
                                     ._timeLife = effect._timeLife,
                                     ._tick = effect._tick,
                                     ._limitAppliedTime = effect._limitAppliedTime,
                                     ._effectType = effect._effect});
    }
}

void CharacterBase::OnEffectAplied(eAbilityEffect effect) {
    // Counted even for a boss, which then ignores the freeze, so that the matching removal has
    // something to take off.
    _effects.Add(effect);
    if (effect == eAbilityEffect::FREEZE && _isBoss)
        return;

    if (effect == eAbilityEffect::FREEZE)
        SetFrozen(true);
    else if (effect == eAbilityEffect::GIANTIZATION)
        GrowTo(_baseScale * kGiantScale, Ease::OutBack);
    else if (effect == eAbilityEffect::IGNORE_DAMAGE)
        _effects.SetIgnoreDamage(true);
    if (_isReady)
        _cues.ShowEffect(effect, true);
}

void CharacterBase::OnEffectRemoved(eAbilityEffect effect) {
    // Freezes can overlap, so thawing waits for the last one: with two running, the first removal
    // leaves a count of 1 and the combatant stays frozen. The effect's cue is held the same way.
    const bool wasLast = _effects.Remove(effect);
    if (effect == eAbilityEffect::FREEZE && wasLast)
        SetFrozen(false);
    else if (effect == eAbilityEffect::GIANTIZATION)
        GrowTo(_baseScale, Ease::InOutSine);
    else if (effect == eAbilityEffect::IGNORE_DAMAGE)
        _effects.SetIgnoreDamage(false);
    if (wasLast)
        _cues.ShowEffect(effect, false);
}

void CharacterBase::SetFrozen(bool frozen) {
    if (_anim)
        _anim->SetPaused(frozen);
    // The speed is read anew on thawing, so a change of the stat during the freeze is respected.
    if (_moveCompnent)
        _moveCompnent->SetMoveSpeed(frozen ? 0 : _Attributes->MOVE().Value());
}

void CharacterBase::ClearEffects() {
    _Attributes->ClearEffects();
    // The frozen state and the counts are read before the tally is cleared below. Cleared first,
    // they would read as zero and the animator would stay paused.
    if (IsFrozen())
        SetFrozen(false);
    // A running growth tween counts too, because a giant may still be shrinking after its effect
    // has left the tally, and killing that tween alone would leave it at a size in between.
    if (EffectCount(eAbilityEffect::GIANTIZATION) > 0 || _growth.IsActive())
        GetTransform().SetLocalScale(_baseScale);
    _growth.Kill();
    _cues.HideEffects();
    _effects.Clear();
    _knockBack.Kill();
}

void CharacterBase::GrowTo(Vec3 scale, Ease ease) {
    // Two tweens must not write the scale at once, as when a giant's effect ends while it is still
    // swelling.
    _growth.Kill();
    _growth = Tweens::Scale(this, &GetTransform(), scale, kGiantGrowSeconds).SetEase(ease);
}

void CharacterBase::ShowDamage(BigDouble dam, Vec3 pos, bool isCrit) const {
    DamageNumbers::ShowHit(dam, pos, _type, isCrit);
}

} // namespace fh
