#pragma once

#include "game/data/HeroTypes.h"
#include "game/screens/home/slots/GeneralSlotUI.h"

namespace fh {

class Label;

/// One of the slots of the hero's equipment. The stage listener opens them.
class HeroItemSlotUI : public GeneralSlotUI {
public:
    static void Describe(Type<HeroItemSlotUI>& type);

    void SetEquipmentItemType(HeroItemType type) { _equipmentType = type; }

private:
    void BindLockStage() override {}
    void OnStatusChanged(SlotState s) override { ShowState(s); }
    Task<> OnIDChanged(std::string id) override;

    void ShowFilled(bool filled, Color tint) const;

    HeroItemType _equipmentType{};
    Ref<Image> _rarityBG;
    Ref<Label> _level;
    std::vector<Ref<Image>> _allColorImages;
    std::vector<Color> _colorByRarity;
    ScopedSubscription _levelDispos;
};

} // namespace fh
