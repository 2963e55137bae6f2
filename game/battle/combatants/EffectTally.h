#pragma once

#include "game/data/SkillData.h"

#include <array>

namespace fh {

/// A combatant's count of the running effects of each kind, and whether hits are ignored meanwhile.
class EffectTally {
public:
    int Count(eAbilityEffect effect) const { return _counts.at(Index(effect)); }
    void Add(eAbilityEffect effect) { ++_counts.at(Index(effect)); }
    /// Whether that was the last one of its kind.
    bool Remove(eAbilityEffect effect) { return --_counts.at(Index(effect)) <= 0; }
    void Clear() {
        _counts.fill(0);
        _ignoreDamage = false;
    }

    bool IgnoresDamage() const { return _ignoreDamage; }
    void SetIgnoreDamage(bool ignore) { _ignoreDamage = ignore; }

private:
    static constexpr std::size_t kKinds = static_cast<std::size_t>(eAbilityEffect::GIANTIZATION) + 1;
    static constexpr std::size_t Index(eAbilityEffect effect) { return static_cast<std::size_t>(effect); }

    std::array<int, kKinds> _counts{};
    bool _ignoreDamage = false;
};

} // namespace fh
