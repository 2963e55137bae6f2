/*
 * Draws the player's army as rows of pictures: soldiers for each squad, then the equipped dragons
 * in slot order. Show runs whenever the page is enabled, reads the counts from the save and gets
 * the icons from the inventory helper, which may take time. Figures are never destroyed: missing
 * ones are created, surplus ones hidden and later used again.
 */
#include "game/screens/home/collections/ArmyFormationPage.h"

#include "engine/ui/Image.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/InventoryHelper.h"
#include "game/progression/InventoryUIData.h"

namespace fh {
namespace {

const RegisterType<ArmyFormationPage, ZORBehaviour> kArmyFormationPage("ArmyFormationPage");
/// The name of the figures this page adds; a rank may also show figures of its own, such as the hero.
constexpr std::string_view kSoldier = "Soldier";

} // namespace

void FormationSquad::Describe(Type<FormationSquad>& type) {
    type.Field("_troopID", &FormationSquad::_troopID);
    type.Field("_root", &FormationSquad::_root);
}

void ArmyFormationPage::Describe(Type<ArmyFormationPage>& type) {
    type.Inject("_userData", &ArmyFormationPage::_userData);
    type.Inject("_invenHelper", &ArmyFormationPage::_invenHelper);
    type.Field("_squads", &ArmyFormationPage::_squads);
    type.Field("_maxSoldiers", &ArmyFormationPage::_maxSoldiers);
    type.Field("_dragonRoot", &ArmyFormationPage::_dragonRoot);
    type.Field("_noDragons", &ArmyFormationPage::_noDragons);
    type.Field("_figurePref", &ArmyFormationPage::_figurePref);
}

void ArmyFormationPage::ZOROnEnable() {
    // Show dereferences both, so nothing is drawn while either is missing.
    if (_userData && _invenHelper)
        Show();
}

Task<> ArmyFormationPage::Show() {
    TroopData& army = _userData->MasterData()._troopData;
    for (const FormationSquad& squad : _squads) {
        const UserTroop& troop = *army.GetUserTroop(squad._troopID, GameItemType::Troop);
        // A troop at level 0 shows nobody, whatever its count. Otherwise, with a maximum of 6, a
        // count of 4 shows 4 figures and a count of 9 shows 6.
        const int soldiers = troop._Level.Value() > 0 ? std::clamp(troop._instance.Value(), 0, _maxSoldiers) : 0;
        co_await ShowFigures(*squad._root, squad._troopID, GameItemType::Troop, soldiers);
    }

    // By slot, as the slots show them.
    std::vector<std::pair<int, std::string>> equipped;
    for (const auto& [id, dragon] : army._dragonListData) {
        int slot = -1;
        if (army.IsItemEqiped(id, slot, GameItemType::Dragon))
            equipped.emplace_back(slot, id);
    }
    // Pairs sort by slot first, so (2, "b") and (0, "a") give the order "a", "b".
    std::ranges::sort(equipped);
    std::vector<std::string> dragons;
    for (auto& [slot, id] : equipped)
        dragons.push_back(std::move(id));
    _noDragons->SetActive(dragons.empty());
    while (_dragonRoot->ChildCount() < std::ssize(dragons))
        Instantiate(*_figurePref, _dragonRoot);
    // With three figures and two dragons, indices 0 and 1 are shown and index 2 is hidden.
    for (int index = 0; index < _dragonRoot->ChildCount(); ++index)
        _dragonRoot->GetChild(index).SetActive(index < std::ssize(dragons));
    for (std::size_t index = 0; index < dragons.size(); ++index) {
        const Ref<IInventoryUIData> dragon =
            co_await _invenHelper->GetInventoryData(dragons[index], GameItemType::Dragon);
        // The figures may have changed during the wait, so the index is checked against the
        // children there are now.
        if (dragon && std::cmp_less(index, _dragonRoot->ChildCount()))
            _dragonRoot->GetChild(static_cast<int>(index)).GetComponentInChildren<Image>()->SetSprite(dragon->Icon());
    }
}

Task<> ArmyFormationPage::ShowFigures(Transform& root, std::string id, GameItemType type, int count) {
    const Ref<IInventoryUIData> item = co_await _invenHelper->GetInventoryData(id, type);
    // Figures of the rank's own are told apart by name and must come before the soldiers, since
    // the loop below starts at index `fixed`. Counting after the wait lets overlapping calls see
    // each other's figures instead of adding them twice.
    const int fixed = static_cast<int>(std::ranges::count_if(
        root.Children(), [](const Transform* child) { return child->GetObject().GetName() != kSoldier; }));
    // With a hero and two soldiers under the root and a count of 4, `fixed` is 1 and two figures
    // are added. The name given here keeps them from counting as fixed next time.
    while (root.ChildCount() - fixed < count)
        Instantiate(*_figurePref, &root)->SetName(std::string(kSoldier));
    for (int index = fixed; index < root.ChildCount(); ++index) {
        const Transform& figure = root.GetChild(index);
        figure.SetActive(index - fixed < count);
        if (item)
            figure.GetComponentInChildren<Image>(true)->SetSprite(item->Icon());
    }
}

} // namespace fh
