#pragma once

#include "game/screens/home/collections/ArmyHeroMenu.h"

namespace fh {

class HeroItemSlotUI;

/// Lists the hero's equipment, below the seven slots that he wears it in.
class HeroEquipmentPage : public ArmyHeroMenu {
public:
    static void Describe(Type<HeroEquipmentPage>& type);

    void ZOROnEnable() override;
    void ClickSummon() override { GoToSummon(GameItemType::HeroItem); }
    void UpgradeAll() override { UpgradeAllOf(GameItemType::HeroItem); }
    Task<> InitData() override;
    void RegisterTotalBonus() override { FollowTotalBonus(OwnedBonusLayer::HeroItemLayer); }

private:
    Task<> LoadItems();

    /// In the order of `HeroItemType`.
    std::vector<Ref<HeroItemSlotUI>> _equipmentSlots;
    Ref<Button> _AutoEqip;
};

/// Lists the runes, with their slots.
class HeroRuneMenu : public ArmyHeroMenu {
public:
    void ZOROnEnable() override;
    void ClickSummon() override { GoToSummon(GameItemType::Rune); }
    void UpgradeAll() override { UpgradeAllOf(GameItemType::Rune); }
    Task<> InitData() override;
    void RegisterTotalBonus() override { FollowTotalBonus(OwnedBonusLayer::RuneLayer); }
};

} // namespace fh
