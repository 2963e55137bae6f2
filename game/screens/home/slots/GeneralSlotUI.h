#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/data/GameItemType.h"
#include "game/persistence/SlotData.h"

namespace fh {

class Image;
class InventoryHelper;
class PlayerProfile;
class TroopDataMng;

/// Shows one of the save's slots, and opens it once the player has reached its stage.
class GeneralSlotUI : public ZORBehaviour {
public:
    static void Describe(Type<GeneralSlotUI>& type);

    virtual void OnClick() {}
    virtual Task<> Bind(SlotData d, GameItemType t, int slotIndex);

protected:
    void OnDependenciesReady() override;

    virtual void BindLockStage();
    virtual void OnStatusChanged(SlotState /*s*/) {}
    virtual Task<> OnIDChanged(std::string id);

    /// Shows the one of the three icons that goes with the state.
    void ShowState(SlotState s) const;
    /// For what comes after a wait: the slot may have changed meanwhile.
    bool StillHolds(const std::string& id) const { return _slotData._equipID.Value() == id; }

    Ref<PlayerProfile> _userData;
    Ref<TroopDataMng> _troopMng;
    Ref<InventoryHelper> _invenHelper;
    Ref<Image> _icon;
    Ref<Image> _availableIcon;
    Ref<Image> _lockIcon;

    SlotData _slotData;
    GameItemType _type = GameItemType::Troop;
    int _slotIndex = 0;

private:
    int UnlockStage() const;

    bool _ready = false;
    ScopedSubscription _idDispos;
    ScopedSubscription _stateDispos;
    ScopedSubscription _stageDispos;
};

} // namespace fh
