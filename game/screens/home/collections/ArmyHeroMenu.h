#pragma once

#include "game/screens/home/collections/ArmyTroopMenu.h"

namespace fh {

class Character3DShow;
class HeroSlotUI;
class Image;
class Label;

/// Lists the dragons, with their slots and the sum of what owning them gives.
class ArmyHeroMenu : public ArmyTroopMenu {
public:
    static void Describe(Type<ArmyHeroMenu>& type);

    void ClickSummon() override { GoToSummon(GameItemType::Dragon); }
    void OnReplacingActive(bool active, const std::string& id, GameItemType type) override;
    void UpgradeAll() override { UpgradeAllOf(GameItemType::Dragon); }
    Task<> InitData() override;
    void OnTroopSeletect(Ref<IInventoryUIData> data) override;
    virtual void RegisterTotalBonus() { FollowTotalBonus(OwnedBonusLayer::DragonLayer); }

    /// Ends the choice of a slot and forgets the item that waited for one.
    void CancelReplacing();

    void ZOROnDisable() override;

protected:
    void OnDependenciesReady() override;

    /// Binds `_slot` to the save's slots for dragons, skills or runes.
    void BindSlots(GameItemType type);
    /// Keeps the totals' labels in step with that layer.
    void FollowTotalBonus(OwnedBonusLayer layer);
    void TotalBonusChanged(const EntityAttribute& totalBonus) const;
    Task<> ShowReplacingItem(bool active, std::string id, GameItemType type);

    std::vector<Ref<HeroSlotUI>> _slot;
    Ref<GameObject> _replaceUI;
    Ref<Image> _replaceingBg;
    Ref<Image> _replaceingICon;
    Ref<Label> _replaceingLevel;
    Ref<PlayerProfile> _usrData;
    Ref<Character3DShow> _charShow;
    Ref<PlayerAttribute> _playerAttributeMng;
    Ref<Label> _atkBonus;
    Ref<Label> _hpBonus;
    Ref<Label> _regenBonus;
};

/// Lists the skills, with their slots.
class SkillMenu : public ArmyHeroMenu {
public:
    void ClickSummon() override { GoToSummon(GameItemType::Skill); }
    void UpgradeAll() override { UpgradeAllOf(GameItemType::Skill); }
    Task<> InitData() override;
    void RegisterTotalBonus() override { FollowTotalBonus(OwnedBonusLayer::SkillLayer); }
};

} // namespace fh
