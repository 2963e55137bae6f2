#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/data/HeroTypes.h"

namespace fh {

class Animator;
class AnimatorController;
class PlayerProfile;

/// Gives a model of the hero the weapon and the movements of the chosen class.
class HeroClassSubcriber : public ZORBehaviour {
public:
    static void Describe(Type<HeroClassSubcriber>& type);

private:
    void OnDependenciesReady() override;
    void Validate(ContentCheck& check) const override;

    void OnClassChanged(HeroClassType heroClass);

    Ref<PlayerProfile> _userData;
    // Both lists are by class.
    std::vector<Ref<GameObject>> _weaponList;
    std::vector<Ref<AnimatorController>> _animControlerList;
    Ref<GameObject> _shield;
    Ref<GameObject> _arrow;
    Ref<Animator> _anim;
};

} // namespace fh
