#pragma once

#include "game/battle/combatants/CharacterBase.h"

namespace fh {

class ProjectileAbility;

/// A fighter that an ability calls up. It is never revived.
class SummonedCharactor : public CharacterBase {
public:
    virtual void AssignAbility(Ref<AbilityBase> a) { _asingedAbility = a; }

protected:
    void SubcribeEvents() override {}

    Ref<AbilityBase> _asingedAbility;
};

/// Runs to its target and blows up with the damage of the ability that called it.
class BomerCharactor : public SummonedCharactor {
public:
    static void Describe(Type<BomerCharactor>& type);

    void AssignAbility(Ref<AbilityBase> a) override;
    void ZOROnDisable() override;

private:
    void DoUpdate(float time) override;

    float _exploseRange = 0.5f;
    Ref<ProjectileAbility> _pAbility;
};

} // namespace fh
