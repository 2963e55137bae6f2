#pragma once

#include "game/screens/home/slots/HeroSlotUI.h"

namespace fh {

class AbilityBase;
class HomeManager;

/// A skill's button over the battle: it casts the skill and shows its cooldown. An empty one opens the skills screen.
class SkillSlotHandleUI : public HeroSlotUI {
public:
    static void Describe(Type<SkillSlotHandleUI>& type);

    /// `a` is empty for a slot without a skill.
    void AssigneAbility(Ref<AbilityBase> a);

    void ZORStart() override;
    void Update() override;

private:
    void CastOrEquip();

    Ref<Image> _timer;
    Ref<HomeManager> _homeBtnMng;
    Ref<AbilityBase> _ability;
};

} // namespace fh
