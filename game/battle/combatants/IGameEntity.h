#pragma once

#include "engine/core/BigDouble.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string_view>
#include <vector>

namespace fh {

class AttributeSystem;
struct AbilityEffect;

enum class TroopType { ARCHER, HORSE, SWORD, SPEAR, MAGIC, NONE = 99 };
constexpr std::string_view EnumNames(TroopType) {
    return "ARCHER HORSE SWORD SPEAR MAGIC NONE=99";
}

enum class CharacterType { MAIN_PLAYER, DRAGON, ENEMY_MOB, ENEMY_BOSS };
constexpr std::string_view EnumNames(CharacterType) {
    return "MAIN_PLAYER DRAGON ENEMY_MOB ENEMY_BOSS";
}

/// A combatant as abilities, projectiles and battle modes see it.
class IGameEntity {
public:
    virtual Ref<AttributeSystem> GetAttributeSystem() const = 0;
    virtual void TakeDamage(Ref<IGameEntity> maker, BigDouble damage, bool isCrit) = 0;
    virtual void TakeEffect(Ref<IGameEntity> maker, const std::vector<AbilityEffect>& effects) = 0;
    virtual bool IsTargetable() const = 0;
    virtual bool IsCanDealDamage() const = 0;
    virtual Vec3 SelfPosition() const = 0;
    /// Where its abilities measure their reach from.
    virtual Vec3 AttackPoint() const = 0;
    /// From a point to its body.
    virtual float DistanceFrom(Vec3 from) const = 0;
    /// Its side.
    virtual std::string_view GetObjectTag() const = 0;
    virtual TroopType GetTroopType() const = 0;
    virtual CharacterType GetCharacterType() const = 0;

protected:
    ~IGameEntity() = default;
};

using Targets = std::vector<Ref<IGameEntity>>;

} // namespace fh
