// What a combatant shows and sounds.
#include "game/battle/combatants/CombatantCues.h"

#include "game/battle/presentation/CharacterHPBar.h"
#include "game/battle/presentation/CombatFeedback.h"
#include "game/battle/presentation/DamageNumbers.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace fh {
namespace {

constexpr float kHPBarSeconds = 1;

} // namespace

// Each of the three parts may be absent. The other methods test for the part they need, so a
// combatant without it just lacks that cue.
void CombatantCues::Find(const Component& owner) {
    _audio = owner.GetComponent<AudioSource>();
    _feedback = owner.GetComponent<CombatFeedback>();
    _hpbar = owner.GetComponentInChildren<CharacterHPBar>(true);
}

void CombatantCues::Tick(float deltaTime) {
    if (hpShowCounter > 0)
        hpShowCounter -= deltaTime;
    // Also true when no hit has come yet, as the counter starts at 0, so an untouched combatant's
    // bar is hidden on the first tick.
    if (hpShowCounter <= 0)
        ShowHPBar(false);
}

void CombatantCues::ShowHPBar(bool shown) {
    // Tick asks for this on every call once the time is over, so the object is switched only when
    // its state really differs.
    if (_hpbar && _hpbar->IsActiveSelf() != shown)
        _hpbar->SetActive(shown);
}

void CombatantCues::HoldHPBar() {
    // Sets the time rather than adding to it: a second hit with 0.4 seconds left gives 1 second
    // again, not 1.4.
    hpShowCounter = kHPBarSeconds;
}

void CombatantCues::SetMaxHP(float max) {
    if (_hpbar)
        _hpbar->SetMaxValue(max);
}

void CombatantCues::SetHP(float hp) {
    if (_hpbar)
        _hpbar->SetValue(hp);
}

Vec3 CombatantCues::NumberPosition(const Transform& owner) const {
    return (_hpbar ? _hpbar->GetTransform() : owner).GetPosition();
}

void CombatantCues::ShowHealing(float amount, const Transform& owner) const {
    DamageNumbers::ShowHealing(amount, NumberPosition(owner));
}

void CombatantCues::ShowHit(bool isCrit) {
    if (_feedback)
        _feedback->ShowHit(isCrit);
}

void CombatantCues::ShowEffect(eAbilityEffect effect, bool shown) {
    if (_feedback)
        _feedback->ShowEffect(effect, shown);
}

void CombatantCues::ShowDeath() {
    if (_feedback)
        _feedback->ShowDeath();
}

void CombatantCues::ShowLife() {
    if (_feedback)
        _feedback->ShowLife();
}

void CombatantCues::HideEffects() {
    if (_feedback)
        _feedback->HideEffects();
}

void CombatantCues::PlaySound(const Ref<AudioClip>& sound) {
    if (_audio)
        _audio->PlayOneShot(sound);
}

} // namespace fh
