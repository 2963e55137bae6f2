#pragma once

#include "engine/Engine.h"
#include "game/data/SkillData.h"

namespace fh {

class AudioClip;
class AudioSource;
class CharacterHPBar;
class CombatFeedback;

/// What a combatant shows and sounds while it fights: its HP bar and how long it stays up after a hit, the floating
/// numbers' place, the hit and effect feedback and the ability sounds. The combatant tells it what happened.
class CombatantCues {
public:
    /// Finds the HP bar, the audio source and the feedback on the combatant's object.
    void Find(const Component& owner);

    /// Counts down the HP bar's time after a hit, and hides it when that is over.
    void Tick(float deltaTime);
    void ShowHPBar(bool shown);
    /// The HP bar stays up a while from now.
    void HoldHPBar();
    void SetMaxHP(float max);
    void SetHP(float hp);

    /// Where the numbers of a hit or a heal float up: at the HP bar, else at the owner.
    Vec3 NumberPosition(const Transform& owner) const;
    void ShowHealing(float amount, const Transform& owner) const;

    void ShowHit(bool isCrit);
    void ShowEffect(eAbilityEffect effect, bool shown);
    void ShowDeath();
    void ShowLife();
    void HideEffects();
    void PlaySound(const Ref<AudioClip>& sound);

private:
    Ref<CharacterHPBar> _hpbar;
    Ref<AudioSource> _audio;
    Ref<CombatFeedback> _feedback;
    float hpShowCounter = 0;
};

} // namespace fh
