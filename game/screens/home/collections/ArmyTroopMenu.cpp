/*
 * Fills a list with one cell per troop, commonest first, and shows the selected record on the
 * detail page. InitData drives it: the configs are sorted, their records fetched one after another
 * into _allTroopUIData, cells built from that vector, and the first cell selected. A selection
 * comes back through OnTroopSeletect, which hands the record to the page. The upgrade button takes
 * a separate path, from the inventory helper to a popup of results.
 */
#include "game/screens/home/collections/ArmyTroopMenu.h"

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/screens/UIModalManager.h"
#include "game/data/TroopDataMng.h"
#include "game/features/tutorial/TutorialObject.h"
#include "game/screens/home/HomeManager.h"
#include "game/screens/home/collections/UpgradeItemPopupUIModal.h"
#include "game/screens/home/collections/cells/TroopItemUI.h"
#include "game/screens/home/collections/details/TroopDetail.h"

namespace fh {
namespace {

/// Time for new cells to start, after which they report a selection.
constexpr int kCellStartMs = 100;

/// A cell that a lesson points at: that of the first item of its kind that a player wins.
struct LessonTarget {
    GameItemType type;
    std::string_view id;
    std::string_view name;
};

// Type and id must both agree: the rune common_atk gives its cell the target name First_Rune,
// while a skill with that id would get none.
constexpr LessonTarget kLessonTargets[] = {
    {GameItemType::Skill, "FireBallTiny", "First_Skill"},
    {GameItemType::HeroItem, "Common_Leather_Set_spear", "First_Item"},
    {GameItemType::Dragon, "UnCommon1_Verdantscale", "First_Dragon"},
    {GameItemType::Rune, "common_atk", "First_Rune"},
};

const RegisterType<ArmyTroopMenu, ZORBehaviour> kArmyTroopMenu("ArmyTroopMenu");

void OfferToLessons(GameObject& cell, const IInventoryUIData& item) {
    for (const LessonTarget& target : kLessonTargets) {
        if (target.type == item.ItemType() && target.id == item.ID())
            cell.AddComponent<TutorialObject>()->TargetName = target.name;
    }
}

} // namespace

void ArmyTroopMenu::Describe(Type<ArmyTroopMenu>& type) {
    type.Inject("_homeMng", &ArmyTroopMenu::_homeMng);
    type.Inject("_invenHelper", &ArmyTroopMenu::_invenHelper);
    type.Inject("_troopDataMng", &ArmyTroopMenu::_troopDataMng);
    type.Field("_troopRoot", &ArmyTroopMenu::_troopRoot);
    type.Field("_troopUIPref", &ArmyTroopMenu::_troopUIPref);
    type.Field("_troopDetail", &ArmyTroopMenu::_troopDetail);
    type.Field("_upgradeAll", &ArmyTroopMenu::_upgradeAll);
    type.Field("_summon", &ArmyTroopMenu::_summon);
}

// UpgradeAll and ClickSummon are virtual, so a derived menu changes what the buttons do without
// subscribing again. The summon button may be absent; the upgrade button must be set.
void ArmyTroopMenu::OnDependenciesReady() {
    _upgradeAll->onClick.Add(this, [this] { UpgradeAll(); });
    if (_summon)
        _summon->onClick.Add(this, [this] { ClickSummon(); });
}

void ArmyTroopMenu::GoToSummon(GameItemType type) {
    UIModalManager::CloseTop();
    _homeMng->OpenSummonMenu(type);
}

void ArmyTroopMenu::UpgradeAllOf(GameItemType type) {
    // With an empty result no popup opens.
    std::vector<InventoryHelper::UpgradedItemData> upgraded = _invenHelper->EnhanceAllItems(type);
    if (!upgraded.empty())
        ShowAllEnhanceItems(std::move(upgraded));
}

void ArmyTroopMenu::ShowAllEnhanceItems(std::vector<InventoryHelper::UpgradedItemData> items) {
    const auto data = std::make_shared<UpgradeItemUIData>();
    data->_data = std::move(items);
    UpgradeItemPopupUIModal::OpenMenu(data);
}

Task<> ArmyTroopMenu::InitData() {
    ConfigList<TroopConfig> troops = _troopDataMng->AllTroops();
    co_await ListByRarity(troops, GameItemType::Troop);
    co_await BuildUI();
    SelectFirstCell();
    InitDone = true;
}

// Takes the ids by value because the coroutine can suspend at a fetch and must own them by then.
// Records are appended in the order of the ids, which becomes the order of the cells.
Task<> ArmyTroopMenu::ListItems(std::vector<std::string> ids, GameItemType type) {
    for (const std::string& id : ids)
        _allTroopUIData.push_back(co_await _invenHelper->GetInventoryData(id, type));
}

Task<> ArmyTroopMenu::BuildUI() {
    for (const Ref<IInventoryUIData>& item : _allTroopUIData) {
        const Ref<GameObject> object = Instantiate(*_troopUIPref, _troopRoot);
        object->SetName("Cell_" + item->ID());
        const Ref<TroopItemUI> cell = object->GetComponent<TroopItemUI>();
        cell->BindData(item);
        cell->Subcribe(this, [this](const Ref<IInventoryUIData>& selected) { OnTroopSeletect(selected); });
        OfferToLessons(*object, *item);
    }
    // Select does nothing on a cell whose Start has not yet found its toggle, so the first
    // selection has to wait.
    co_await Delay(kCellStartMs);
}

// An empty list selects nothing, and a group that already has a current toggle keeps it. Without a
// group the first cell is selected regardless. Turning its toggle on leads to OnTroopSeletect,
// just as a player's choice does.
void ArmyTroopMenu::SelectFirstCell() {
    // A player may have been quicker.
    const Ref<ToggleGroup> group = _troopRoot->GetComponent<ToggleGroup>();
    if (_troopRoot->ChildCount() > 0 && !(group && group->Current()))
        _troopRoot->GetChild(0).GetComponent<TroopItemUI>()->Select(true);
}

void ArmyTroopMenu::OnTroopSeletect(Ref<IInventoryUIData> data) {
    // Shown first: the page is then ready, and never appears for a frame with the item before.
    _troopDetail->SetActive(true);
    _troopDetail->AssignParentMenu(this);
    _troopDetail->BindData(data);
}

} // namespace fh
