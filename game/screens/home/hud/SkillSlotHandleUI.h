#pragma once

#include "game/battle/skills/SkillSlotView.h"
#include "game/screens/home/slots/HeroSlotUI.h"

namespace fh {

class AbilityBase;
class HomeManager;

/// A skill's button over the battle: it casts the skill and shows its cooldown. An empty one opens the skills screen.
class SkillSlotHandleUI : public HeroSlotUI, public SkillSlotView {
public:
    static void Describe(Type<SkillSlotHandleUI>& type);

    Task<> Bind(SlotData d, GameItemType t, int slotIndex) override {
        return HeroSlotUI::Bind(std::move(d), t, slotIndex);
    }
    void AssigneAbility(Ref<AbilityBase> a) override;

    void ZORStart() override;
    void Update() override;

private:
    void CastOrEquip();

    Ref<Image> _timer;
    Ref<HomeManager> _homeBtnMng;
    Ref<AbilityBase> _ability;
};

} // namespace fh
