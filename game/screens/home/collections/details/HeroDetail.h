#pragma once

#include "game/screens/home/collections/details/TroopDetail.h"

namespace fh {

class TroopDataMng;

/// The page of an item that goes into a slot: a hero, skill, dragon or rune.
class HeroDetail : public TroopDetail {
public:
    static void Describe(Type<HeroDetail>& type);

    void OnLevelChanged(int lvl) override;
    Task<> BindData(Ref<IInventoryUIData> data) override;
    /// With every slot taken, the menu asks the player which one to give up.
    void Equip();
    void Detach();

    void ZORStart() override;

protected:
    Ref<Button> _EquipBtn;
    Ref<Button> _detachBtn;
    Ref<Label> _descTxt;
    Ref<Label> _skillDesc;
    Ref<Image> _skillIcon;
    Ref<GameObject> _skillLayer;
    Ref<TroopDataMng> _troopData;

private:
    const Cell<bool>& IsEquiped() const;
    void ShowEquipButtons() const;
    void ShowHeroSkill(const std::string& id) const;
    void ShowSkillDescription() const;
    void AskForSlot();

    ScopedSubscription equipDispos;
    ScopedSubscription LevelDispos;
};

} // namespace fh
