/*
 * Fills a collection page for dragons, and through SkillMenu for skills, with its list, its slots
 * and the bonus totals. InitData binds the slots to the save, lists the items by rarity and builds
 * the cells, in that order. While an item waits for a slot, OnReplacingActive shows it in a panel
 * and puts the slots into replace mode; CancelReplacing undoes both, also when the page is
 * disabled. The totals follow the attribute manager's change event for one layer, which the class
 * picks by overriding RegisterTotalBonus.
 */
#include "game/screens/home/collections/ArmyHeroMenu.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/BigString.h"
#include "game/data/TroopDataMng.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/PlayerAttribute.h"
#include "game/screens/home/collections/Character3DShow.h"
#include "game/screens/home/slots/HeroSlotUI.h"

namespace fh {
namespace {

const RegisterType<ArmyHeroMenu, ArmyTroopMenu> kArmyHeroMenu("ArmyHeroMenu");
const RegisterType<SkillMenu, ArmyHeroMenu> kSkillMenu("SkillMenu");

const SlotData& SavedSlot(TroopData& owned, GameItemType type, int index) {
    if (type == GameItemType::Skill)
        return owned.GetSkillSlotData(index);
    // Types other than Skill and Rune end at the hero slots, which is how dragons get theirs.
    return type == GameItemType::Rune ? owned.GetRuneSlotData(index) : owned.GetHeroSlotData(index);
}

void ShowTotal(const Ref<Label>& label, std::string_view name, float percent) {
    // The label is optional: a page that lacks one simply leaves out that total.
    if (label)
        label->SetText(fmt::format("{} +{}%", name, BigString::ToUIString(percent)));
}

} // namespace

void ArmyHeroMenu::Describe(Type<ArmyHeroMenu>& type) {
    type.Inject("_usrData", &ArmyHeroMenu::_usrData);
    type.Inject("_charShow", &ArmyHeroMenu::_charShow);
    type.Inject("_playerAttributeMng", &ArmyHeroMenu::_playerAttributeMng);
    type.Field("_slot", &ArmyHeroMenu::_slot);
    type.Field("_replaceUI", &ArmyHeroMenu::_replaceUI);
    type.Field("_replaceingBg", &ArmyHeroMenu::_replaceingBg);
    type.Field("_replaceingICon", &ArmyHeroMenu::_replaceingICon);
    type.Field("_replaceingLevel", &ArmyHeroMenu::_replaceingLevel);
    type.Field("_atkBonus", &ArmyHeroMenu::_atkBonus);
    type.Field("_hpBonus", &ArmyHeroMenu::_hpBonus);
    type.Field("_regenBonus", &ArmyHeroMenu::_regenBonus);
    type.Method("CancelReplacing", &ArmyHeroMenu::CancelReplacing);
}

void ArmyHeroMenu::OnDependenciesReady() {
    ArmyTroopMenu::OnDependenciesReady();
    // A virtual call, so SkillMenu follows its own layer without overriding this method.
    RegisterTotalBonus();
}

void ArmyHeroMenu::ZOROnDisable() {
    // When the scene goes, the inventory may have gone before this.
    if (InitDone && _invenHelper)
        CancelReplacing();
}

Task<> ArmyHeroMenu::InitData() {
    BindSlots(GameItemType::Dragon);
    co_await ListByRarity(_troopDataMng->_dragonData, GameItemType::Dragon);
    co_await BuildUI();
    // Set last, so that ZOROnDisable cancels a replacement only once the slots are bound and the
    // cells built.
    InitDone = true;
}

// The position in `_slot` is the index of the saved slot, so reordering the list in the scene
// changes which saved slot each one shows.
void ArmyHeroMenu::BindSlots(GameItemType type) {
    int index = 0;
    for (const Ref<HeroSlotUI>& slot : _slot) {
        slot->Bind(SavedSlot(_usrData->MasterData()._troopData, type, index), type, index);
        slot->AssignParentMenu(this);
        ++index;
    }
}

void ArmyHeroMenu::OnTroopSeletect(Ref<IInventoryUIData> data) {
    ArmyTroopMenu::OnTroopSeletect(data);
    // SkillMenu inherits this method; the check keeps its skills away from the character display.
    if (data->ItemType() == GameItemType::Dragon)
        _charShow->OnReceiveData(Character3DShow::kDragon, data->ID());
}

void ArmyHeroMenu::OnReplacingActive(bool active, const std::string& id, GameItemType type) {
    // Not awaited: the slots switch at once, while the item's picture may follow later.
    ShowReplacingItem(active, id, type);
    for (const Ref<HeroSlotUI>& slot : _slot)
        slot->ActiveReplace(active);
}

void ArmyHeroMenu::CancelReplacing() {
    // With `active` false neither the id nor the type is read, so Dragon serves the skill page
    // too.
    OnReplacingActive(false, {}, GameItemType::Dragon);
    _invenHelper->ResetReplacingItem();
}

// The id is taken by value because the coroutine can outlive the caller's string; CancelReplacing,
// for one, passes a temporary.
Task<> ArmyHeroMenu::ShowReplacingItem(bool active, std::string id, GameItemType type) {
    if (!_replaceUI)
        co_return;
    _replaceUI->SetActive(active);
    if (!active)
        co_return;
    const Ref<IInventoryUIData> item = co_await _invenHelper->GetInventoryData(id, type);
    _replaceingBg->SetSprite(item->RarityIcon());
    _replaceingICon->SetSprite(item->Icon());
    _replaceingLevel->SetText(std::to_string(item->Level().Value()));
}

void ArmyHeroMenu::FollowTotalBonus(OwnedBonusLayer layer) {
    // The event does not say which layer changed, so the captured layer is read anew each time.
    // Without a total for it the labels keep their last text.
    _playerAttributeMng->OnBonusAttributeChanged.Subscribe(this, [this, layer](bool) {
        if (const EntityAttribute* total = _playerAttributeMng->GetBonusByLayer(layer))
            TotalBonusChanged(*total);
    });
}

void ArmyHeroMenu::TotalBonusChanged(const EntityAttribute& totalBonus) const {
    ShowTotal(_atkBonus, "ATK", totalBonus._atk);
    ShowTotal(_hpBonus, "HP", totalBonus._hp);
    ShowTotal(_regenBonus, "HP Regen", totalBonus._hpRegen);
}

Task<> SkillMenu::InitData() {
    BindSlots(GameItemType::Skill);
    co_await ListByRarity(_troopDataMng->_skillConfig, GameItemType::Skill);
    co_await BuildUI();
    // Needs the cells, so it comes after BuildUI has finished.
    SelectFirstCell();
    InitDone = true;
}

} // namespace fh
