#pragma once

#include "game/data/ItemConfig.h"
#include "game/progression/InventoryHelper.h"

#include <algorithm>

namespace fh {

class Button;
class HomeManager;
class TroopDetail;

/// Lists the troops beside the page of the selected one. The menus of the other collections derive from it.
class ArmyTroopMenu : public ZORBehaviour {
public:
    static void Describe(Type<ArmyTroopMenu>& type);

    virtual void ClickSummon() { GoToSummon(GameItemType::Troop); }
    /// Begins or ends the choice of the slot that the item `id` is to take.
    virtual void OnReplacingActive(bool /*active*/, const std::string& /*id*/, GameItemType /*type*/) {}
    virtual void UpgradeAll() { UpgradeAllOf(GameItemType::Troop); }
    virtual void ShowAllEnhanceItems(std::vector<InventoryHelper::UpgradedItemData> items);
    virtual Task<> InitData();
    virtual void OnTroopSeletect(Ref<IInventoryUIData> data);

    void ZORStart() override { InitData(); }

protected:
    void OnDependenciesReady() override;

    /// Closes the screen and opens the summons of that kind.
    void GoToSummon(GameItemType type);
    void UpgradeAllOf(GameItemType type);

    /// Sorts `configs` in place, the commonest first, and appends their records to `_allTroopUIData`.
    template <class Config>
    Task<> ListByRarity(ConfigList<Config>& configs, GameItemType type) {
        std::ranges::stable_sort(configs, {}, [](const auto& config) { return config->Rarity(); });
        std::vector<std::string> ids;
        for (const auto& config : configs)
            ids.push_back(config->ID());
        return ListItems(std::move(ids), type);
    }
    Task<> ListItems(std::vector<std::string> ids, GameItemType type);
    /// Makes a cell for each record, and completes once they can be selected.
    Task<> BuildUI();
    void SelectFirstCell();

    Ref<Transform> _troopRoot;
    Ref<GameObject> _troopUIPref;
    Ref<TroopDetail> _troopDetail;
    Ref<Button> _upgradeAll;
    Ref<Button> _summon;
    Ref<HomeManager> _homeMng;
    Ref<InventoryHelper> _invenHelper;
    Ref<TroopDataMng> _troopDataMng;
    std::vector<Ref<IInventoryUIData>> _allTroopUIData;
    bool InitDone = false;
};

} // namespace fh
