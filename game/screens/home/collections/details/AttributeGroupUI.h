/*
 * Declares a panel of six stat labels that follows one bound item, held in _data together with the
 * subscriptions that keep the labels current.
 */
#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/progression/InventoryUIData.h"

namespace fh {

class Label;
class UpgradeDataMng;
struct EntityAttribute;

/// Shows a fighter's stats at its present level.
class AttributeGroupUI : public ZORBehaviour {
public:
    static void Describe(Type<AttributeGroupUI>& type);

    // May be called before the dependencies are ready; it then finishes once they are.
    virtual Task<> BindData(Ref<IInventoryUIData> data);

protected:
    void OnDependenciesReady() override;
    /// Writes the six labels.
    void ShowAttribute(const EntityAttribute& stats) const;

    Ref<Label> _hpTxt;
    Ref<Label> _hpRegen;
    Ref<Label> _atkTxt;
    Ref<Label> _atkSpd;
    Ref<Label> _critRate;
    Ref<Label> _critDamge;

private:
    void OnAttributeChanged() const;

    Ref<UpgradeDataMng> _upgradeDataMng;
    Ref<IInventoryUIData> _data;
    // Set by OnDependenciesReady; BindData waits for it.
    bool _ready = false;
    ScopedSubscription LevelDispos;
    ScopedSubscription StarDispos;
};

} // namespace fh
