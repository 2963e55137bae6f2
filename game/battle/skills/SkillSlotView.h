#pragma once

#include "engine/Engine.h"
#include "game/data/GameItemType.h"
#include "game/persistence/SlotData.h"

namespace fh {

class AbilityBase;

/// A skill slot's button over the battle, as the battle's skills drive it. The HUD provides it.
class SkillSlotView {
public:
    virtual Task<> Bind(SlotData d, GameItemType t, int slotIndex) = 0;
    /// `a` is empty for a slot without a skill.
    virtual void AssigneAbility(Ref<AbilityBase> a) = 0;

protected:
    ~SkillSlotView() = default;
};

} // namespace fh
