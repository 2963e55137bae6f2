#pragma once

#include "game/screens/home/collections/details/HeroDetail.h"

namespace fh {

/// The page of a rune, with what it gives from a slot.
class RuneDetailPopup : public HeroDetail {
public:
    static void Describe(Type<RuneDetailPopup>& type);

    Task<> BindData(Ref<IInventoryUIData> data) override;
    void OnLevelChanged(int lvl) override;
    void OnlockStateChanged(int /*progress*/, int /*level*/) {}

private:
    Ref<Image> _rarityColored;
    Ref<Image> _iconBg;
    Ref<Image> _rarityIconFrame;
    Ref<Label> _mainBonusName;
    Ref<Label> _mainBonusValue;
};

} // namespace fh
