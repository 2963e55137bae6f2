#pragma once

#include "framework/screens/UIModal.h"
#include "game/data/GameItemType.h"

namespace fh {

class Button;
class InventoryHelper;
class SummonData;
class ZORTrackingMng;

/// What the summon screen and the shop share: a close button, and the way from a summon to its result popup.
class SummoningScreen : public UIModal {
public:
    static void Describe(Type<SummoningScreen>& type);

    /// Reports the summon, and carries it out if this screen offers the kind. The caller has taken the price.
    void SummonArmyItems(GameItemType type, int num);
    Task<> SummonArmy(int number, GameItemType type);
    /// From a summon until its popup is open.
    bool IsSummoning() const { return !_summoning.IsDone(); }

    virtual Task<> Close();

protected:
    void ZORAwake() override;

private:
    virtual bool Offers(GameItemType type) const = 0;

    Ref<Button> closeButton;
    Ref<SummonData> _summoner;
    Ref<ZORTrackingMng> _tracking;
    Ref<InventoryHelper> _invenHelper;
    Task<> _summoning;
};

} // namespace fh
