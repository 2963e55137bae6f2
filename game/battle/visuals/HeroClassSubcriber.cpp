/*
 * Keeps a hero model in step with the class selected in the profile. The subscription made once
 * dependencies are ready hands the class to one handler, which sets shield, arrow, weapon and
 * animator controller together. The content check guards the list sizes that the handler's
 * indexing relies on.
 */
#include "game/battle/visuals/HeroClassSubcriber.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ContentCheck.h"
#include "game/persistence/PlayerProfile.h"

namespace fh {

namespace {

const RegisterType<HeroClassSubcriber, ZORBehaviour> kHeroClassSubcriber("HeroClassSubcriber");

} // namespace

void HeroClassSubcriber::Describe(Type<HeroClassSubcriber>& type) {
    type.Inject("_userData", &HeroClassSubcriber::_userData);
    type.Field("_weaponList", &HeroClassSubcriber::_weaponList);
    type.Field("_shield", &HeroClassSubcriber::_shield);
    type.Field("_arrow", &HeroClassSubcriber::_arrow);
    type.Field("_animControlerList", &HeroClassSubcriber::_animControlerList);
    type.Field("_anim", &HeroClassSubcriber::_anim);
}

void HeroClassSubcriber::OnDependenciesReady() {
    _userData->MasterData()._heroData._classSelected.Subscribe(this,
                                                               [this](HeroClassType now) { OnClassChanged(now); });
}

void HeroClassSubcriber::Validate(ContentCheck& check) const {
    const std::size_t classes = EnumTableOf<HeroClassType>().Entries().size();
    // A list shorter than the class enum would make `at` throw when one of the last classes is
    // chosen.
    check.Require(_weaponList.size() == classes && _animControlerList.size() == classes,
                  "each class needs a weapon and a controller");
}

void HeroClassSubcriber::OnClassChanged(HeroClassType heroClass) {
    _shield->SetActive(heroClass == HeroClassType::Class_Sword);
    _arrow->SetActive(heroClass == HeroClassType::Class_Archer);
    // All weapons go off first, so the handler needs no memory of the previous class.
    for (const Ref<GameObject>& weapon : _weaponList)
        weapon->SetActive(false);
    // The enum's numeric value is the position in both lists, so reordering the classes means
    // reordering the lists.
    const auto index = static_cast<std::size_t>(heroClass);
    _weaponList.at(index)->SetActive(true);
    _anim->SetController(_animControlerList.at(index));
}

} // namespace fh
