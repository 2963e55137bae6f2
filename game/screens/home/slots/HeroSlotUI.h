#pragma once

#include "game/screens/home/slots/GeneralSlotUI.h"

namespace fh {

class ArmyHeroMenu;
class IInventoryUIData;
class Label;
class Sprite;
class StarUIHelper;

/// A slot for a dragon, skill or rune. A click puts the item that waits for a slot into it.
class HeroSlotUI : public GeneralSlotUI {
public:
    static void Describe(Type<HeroSlotUI>& type);

    void OnClick() override;
    /// Shows or hides the arrow that offers this slot, unless it is locked.
    void ActiveReplace(bool active);
    void AssignParentMenu(Ref<ArmyHeroMenu> menu) { _parentMenu = menu; }

protected:
    void OnStatusChanged(SlotState s) override;
    Task<> OnIDChanged(std::string id) override;

private:
    void ShowItem(const IInventoryUIData& item);
    void Tint(Color color) const;

    Ref<Sprite> _available;
    Ref<Sprite> _locked;
    Ref<Image> _bg;
    Ref<Image> _replaceArrow;
    Ref<Label> _name;
    Ref<Label> _level;
    std::vector<Ref<Image>> _allColorImages;
    std::vector<Color> _colorByRarity;
    Ref<StarUIHelper> _star;
    ScopedSubscription _starDispos;
    ScopedSubscription _levelDispos;
    Ref<ArmyHeroMenu> _parentMenu;
};

} // namespace fh
