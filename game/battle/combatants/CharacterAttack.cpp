// How a combatant gets its abilities, chooses a target and fires.
#include "engine/animation/Animator.h"
#include "game/battle/abilities/DirectAbilities.h"
#include "game/battle/abilities/ProjectileAbilityLogic.h"
#include "game/battle/abilities/SummonAbilityLogic.h"
#include "game/battle/combatants/AttributeSystem.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/combatants/Sides.h"
#include "game/battle/movement/Facing.h"
#include "game/data/TroopDataMng.h"

namespace fh {
namespace {

// Returns the component of this class that already has the id, so setting a combatant up again
// reuses it instead of piling up copies. A newly added one gets its id from the Init call that
// TryInitAbility makes next.
template <class Kind>
Ref<AbilityBase> FindOrAdd(GameObject& object, const std::string& id) {
    for (const Ref<Kind>& ability : object.GetComponents<Kind>()) {
        if (ability->ID() == id)
            return ability;
    }
    return object.AddComponent<Kind>();
}

// Picks the component class by attack kind. The search covers that class alone, so the same id
// under another kind gets a component of its own. A kind not listed gives null, and TryInitAbility
// then gives up.
Ref<AbilityBase> FindOrAdd(GameObject& object, const std::string& id, AttackType kind) {
    switch (kind) {
    case AttackType::PROJECTILE:
        return FindOrAdd<ProjectileAbilityLogic>(object, id);
    case AttackType::MEELE:
        return FindOrAdd<MeeleAbilityLogic>(object, id);
    case AttackType::SUMMON:
        return FindOrAdd<SummonAbilityLogic>(object, id);
    case AttackType::FLAME:
        return FindOrAdd<FlameAbilityLogic>(object, id);
    case AttackType::BUFF:
        return FindOrAdd<BuffAbilityLogic>(object, id);
    default:
        return nullptr;
    }
}

} // namespace

std::shared_ptr<SkillData> CharacterBase::FindSkillData(std::string_view id) const {
    const auto config = _troopData->GetAbility(id);
    // An unknown id gives null data, which callers pass on: TryInitAbility answers it with null,
    // and Init keeps the skill data it had.
    return config ? config->_config : nullptr;
}

Ref<AbilityBase> CharacterBase::TryInitAbility(std::shared_ptr<SkillData> data, const std::string& id,
                                               bool isAddToList) {
    // The data is tested before its attack kind is read, so missing data and an unhandled kind
    // both end in the null return below.
    const Ref<AbilityBase> ability = data ? FindOrAdd(GetObject(), id, data->_config._atkType) : nullptr;
    if (!ability)
        return nullptr;

    // A reused ability is initialised again as well, so it picks up the new data. The callback
    // leads to OnSkillExcute, which plays the skill's sound.
    ability->Init(id, std::move(data), _Attributes, Ref(this),
                  [this](const std::string& name) { OnSkillExcute(name); });
    // A reused ability may already be listed, and a second entry would make FireAll visit it
    // twice.
    if (isAddToList && std::ranges::find(_abilities, ability) == _abilities.end())
        _abilities.push_back(ability);
    return ability;
}

void CharacterBase::LookupAndAttack() {
    // Most frames find every ability cooling down, and then no target is needed.
    if (!HasAbilityReady())
        return;
    if (CharacterBase* target = LookupEnemy())
        ActiveAbility(*target);
}

bool CharacterBase::HasAbilityReady() const {
    return std::ranges::any_of(_abilities, [](const Ref<AbilityBase>& ability) { return ability->ACTIVE(); });
}

CharacterBase* CharacterBase::LookupEnemy() const {
    const Vec3 position = GetTransform().GetPosition();
    // Starting from the attack range makes the limit and the search one comparison. With range 5
    // and enemies at 6, 4 and 3, the first is refused, the second taken, and the third replaces
    // it.
    float best = _Attributes->ATKRANGE().Value();
    CharacterBase* chosen = nullptr;
    for (CharacterBase* candidate : Sides::Members(Sides::Opposite(GetObjectTag()))) {
        if (!candidate->IsTargetable())
            continue;
        const float distance = candidate->DistanceFrom(position);
        // The range itself still counts as within reach, and of two enemies at equal distance the
        // later one wins.
        if (distance <= best) {
            chosen = candidate;
            best = distance;
        }
    }
    return chosen;
}

void CharacterBase::ActiveAbility(CharacterBase& target) {
    FireAll(target, _randomAtkValue);
}

void CharacterBase::FireAll(CharacterBase& target, int attackAnimCount) {
    // By index: a hit can end the battle and set this combatant up again.
    for (std::size_t i = 0; i < _abilities.size(); ++i)
        Fire(_abilities[i], target, attackAnimCount);
}

// Takes the reference by value, since firing can change the list that the caller reads from.
void CharacterBase::Fire(Ref<AbilityBase> ability, CharacterBase& target, int attackAnimCount) {
    if (!ability || !ability->ACTIVE())
        return;
    if (_allowRandomAttackAnim && _anim)
        _anim->SetInteger(AnimRandomAtkID, Random::Shared().Range(0, attackAnimCount));
    // The target is used here for facing alone; TryActive is not told which one was chosen.
    if (Targetable())
        FaceToward(GetTransform(), target.GetTransform().GetPosition());
    ability->TryActive();
}

} // namespace fh
