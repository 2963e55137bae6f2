/*
 * Runs the page of one piece of equipment: its look, its main attribute against that of the worn
 * piece, its set bonuses and its three buttons. BindData fetches the piece's configuration, draws
 * the fixed parts and then subscribes to what can change: the equipped flag, the hero's level, the
 * piece's stars and the stones. Each subscription redraws the parts that depend on it. The buttons
 * act through the inventory helper; Equip and Detach then set the flag and recolour the set rows
 * themselves.
 */
#include "game/screens/home/hero/HeroItemDetailPopup.h"

#include "engine/assets/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "framework/core/StringFormatter.h"
#include "game/data/TroopDataMng.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/InventoryHelper.h"
#include "game/progression/PlayerAttribute.h"
#include "game/progression/UpgradeDataMng.h"
#include "game/screens/home/collections/details/OwnedBonusUI.h"
#include "game/screens/home/collections/stars/AwakenNotice.h"
#include "game/screens/home/collections/stars/StarUIHelper.h"
#include "game/screens/widgets/KelvButtonBase.h"

#include <algorithm>
#include <cmath>

namespace fh {
namespace {

constexpr Color kSetBonusLit{1, 235 / 255.0f, 4 / 255.0f, 1};

const RegisterType<HeroItemDetailPopup, TroopDetail> kHeroItemDetailPopup("HeroItemDetailPopup");

} // namespace

void HeroItemDetailPopup::Describe(Type<HeroItemDetailPopup>& type) {
    type.Inject("_itemDataMng", &HeroItemDetailPopup::_itemDataMng);
    type.Inject("_userData", &HeroItemDetailPopup::_userData);
    type.Field("_mainAttribute", &HeroItemDetailPopup::_mainAttribute);
    type.Field("_setBonusAttribute", &HeroItemDetailPopup::_setBonusAttribute);
    type.Field("_setBonusRoot", &HeroItemDetailPopup::_setBonusRoot);
    type.Field("_setBonusTile", &HeroItemDetailPopup::_setBonusTile);
    type.Field("_rarityColored", &HeroItemDetailPopup::_rarityColored);
    type.Field("_iconBg", &HeroItemDetailPopup::_iconBg);
    type.Field("_rIcon", &HeroItemDetailPopup::_rIcon);
    type.Field("_EquipBtn", &HeroItemDetailPopup::_EquipBtn);
    type.Field("_detachBtn", &HeroItemDetailPopup::_detachBtn);
    type.Field("_awakenBtn", &HeroItemDetailPopup::_awakenBtn);
    type.Field("_starUpRequire", &HeroItemDetailPopup::_starUpRequire);
    type.Field("_staBonusTxt", &HeroItemDetailPopup::_staBonusTxt);
    type.Field("_equipRequirementTxt", &HeroItemDetailPopup::_equipRequirementTxt);
    type.Field("_levelRequirementTxt", &HeroItemDetailPopup::_levelRequirementTxt);
    type.Field("_notitranform", &HeroItemDetailPopup::_notitranform);
    type.Field("hardCodeMaxStar", &HeroItemDetailPopup::hardCodeMaxStar);
    type.Field("_starUIRoot", &HeroItemDetailPopup::_starUIRoot);
    type.Field("_weaponTypeIcon", &HeroItemDetailPopup::_weaponTypeIcon);
    type.Field("_sword", &HeroItemDetailPopup::_sword);
    type.Field("_bow", &HeroItemDetailPopup::_bow);
    type.Field("_th_sword", &HeroItemDetailPopup::_th_sword);
    type.Field("_swand", &HeroItemDetailPopup::_swand);
}

// The handlers are added here and not in BindData, which can run again for another piece and would
// add them a second time.
void HeroItemDetailPopup::ZORStart() {
    _EquipBtn->onClick.Add(this, [this] { Equip(); });
    _detachBtn->onClick.Add(this, [this] { Detach(); });
    _awakenBtn->onClick.Add(this, [this] { Awaken(); });
}

Task<> HeroItemDetailPopup::BindData(Ref<IInventoryUIData> data) {
    co_await WaitUntil([this] { return _ready; });
    // The base binding reports the level, which needs this.
    _itemConfig = _itemDataMng->GetHeroItem(data->ID());
    co_await TroopDetail::BindData(data);
    _rarityColored->SetColor(RarityColor());
    _iconBg->SetColor(RarityColor());
    _rarityImage->SetSprite(data->RarityIcon());
    // The rarity's value is the index, so the list must follow the order of that enum; `at` throws
    // when it is too short.
    _rIcon->SetSprite(_rarityIcon.at(static_cast<std::size_t>(data->Rarity())));
    ShowKind();
    ShowSet();
    // The subscriptions are kept in members, so binding another piece replaces those of the one
    // before.
    _equipedDis = IsEquiped().Subscribe(this, [this](bool) { ShowEquipButtons(); });
    _heroLvlDispos = Hero()._level.Subscribe(this, [this](int) { ShowEquipButtons(); });
    StarDispos = data->Star().Subscribe(this, [this](int star) { OnStarChanged(star); });
    _stoneDispos = Stones().Subscribe(this, [this](const BigDouble&) { ShowAwakenButton(); });
    CheckEquipmentSet();
}

// Also called after a star change and after detaching, because the texts depend on more than the
// level. `lvl` goes only to the base; the values below are read from the data. `_itemConfig` must
// be set by then.
void HeroItemDetailPopup::OnLevelChanged(int lvl) {
    TroopDetail::OnLevelChanged(lvl);
    const AttributeLayer main = MainAttributeOf(*_itemConfig);
    _staBonusTxt->SetText(
        fmt::format("+{}%", _itemDataMng->GetItemStarUpBonus(_data->Star().Value(), _data->Rarity())));
    _mainAttribute->BindData({main});
    ShowComparison(main._value);
}

void HeroItemDetailPopup::OnStarChanged(int star) {
    ShowAwakenButton();
    _starUpRequire->SetText(std::to_string(StarPrice()));
    _starUIRoot->SetStar(star);
    // Stars count in the main attribute and in the bonus text, so both are redrawn although the
    // level is the same.
    OnLevelChanged(_data->Level().Value());
}

void HeroItemDetailPopup::Equip() {
    _invenHelper->EquipHeroItem(_data->ID());
    // Setting the cell redraws the equip and detach buttons through the subscription.
    IsEquiped().Set(true);
    // Has to follow the helper's call, because the rows are coloured from the hero's current set
    // data.
    CheckEquipmentSet();
    SetActive(false);
}

void HeroItemDetailPopup::Detach() {
    _invenHelper->DetachHeroItem(static_cast<int>(_itemConfig->_itemType));
    IsEquiped().Set(false);
    CheckEquipmentSet();
    // Unlike Equip, this leaves the page open, so the comparison is drawn again with what the slot
    // holds now.
    OnLevelChanged(_data->Level().Value());
}

void HeroItemDetailPopup::Awaken() {
    // Hidden first, so that a call without a result leaves no earlier notice on the page. The
    // notice returns only when the helper reports a win or a loss.
    _notitranform->SetActive(false);
    if (const std::optional<bool> won = _invenHelper->AwakenHeroItem(*_data, hardCodeMaxStar))
        ShowUpgradeNoti(*won);
}

// Rows go by the order of the conditions, as in ShowSet. With 3 pieces worn and conditions of 2
// and 4, the first row lights and the second is grey; when Find gives null, all rows are grey.
void HeroItemDetailPopup::CheckEquipmentSet() const {
    const int* worn = Hero()._equipmentSetData.Find(_itemConfig->_equipmentSet);
    int row = 0;
    for (const int needed : _itemConfig->_setAttributeCondition)
        _setBonusAttribute->SetColorText(row++, worn && needed <= *worn ? kSetBonusLit : kMidGrey);
}

void HeroItemDetailPopup::ShowUpgradeNoti(bool isSuccess) const {
    ShowAwakenNotice(*_notitranform, isSuccess);
}

UserHeroData& HeroItemDetailPopup::Hero() const {
    return _userData->MasterData()._heroData;
}

// The bound data has to be a GeneralEquipableUIData, as the flag lives there. Equip and Detach
// write to the same cell that BindData subscribes to.
const Cell<bool>& HeroItemDetailPopup::IsEquiped() const {
    return _data.As<GeneralEquipableUIData>()->IsEquiped;
}

const Cell<BigDouble>& HeroItemDetailPopup::Stones() const {
    return _userData->MasterData()._currencyData.GetCurrencyByType(CurrencyType::Item_Awaken_Stone);
}

bool HeroItemDetailPopup::IsSlotOpen() const {
    return _invenHelper->CheckIfHeroItemSlotUnlocked(static_cast<int>(_itemConfig->_itemType));
}

int HeroItemDetailPopup::StarPrice() const {
    return _invenHelper->HeroItemStarPrice(*_data);
}

bool HeroItemDetailPopup::CanPayForStar() const {
    return _invenHelper->CanPayForHeroItemStar(*_data);
}

// Level and stars come from the player's record of the given item, not from the bound data, so the
// method also serves the worn piece in ShowComparison. The player must have a record of the item.
AttributeLayer HeroItemDetailPopup::MainAttributeOf(const HeroItemConfig& item) const {
    const UserItemGeneralData& owned =
        *_userData->MasterData()._troopData.GetItemData(item._id, GameItemType::HeroItem);
    return _upgradeDataMng->GetItemMainAttribute(item._id, owned.Level().Value(), owned.Star().Value());
}

void HeroItemDetailPopup::ShowKind() const {
    using enum HeroItemType;
    const HeroItemType kind = _itemConfig->_itemType;
    _weaponTypeIcon->SetActive(PlayerAttribute::IsWeaponItem(kind));
    // A kind that is not in this list leaves the sprite as it was.
    for (const auto& [weapon, sprite] :
         {std::pair(WEAPON_Sword, _sword), {WEAPON_Bow, _bow}, {WEAPON_Swand, _swand}, {WEAPON_TH_Sword, _th_sword}}) {
        if (weapon == kind)
            _weaponTypeIcon->SetSprite(sprite);
    }
    // Slots count from 0 in the code and from 1 on the screen, so kind 0 reads "slot 1".
    _equipRequirementTxt->SetText(fmt::format("Unlock equipment slot {}", static_cast<int>(kind) + 1));
    _equipRequirementTxt->SetColor(IsSlotOpen() ? kPureGreen : kPureRed);
}

void HeroItemDetailPopup::ShowSet() const {
    const bool hasSet = _itemConfig->_equipmentSet != HeroEqipmentSet::NONE;
    _setBonusRoot->SetActive(hasSet);
    // The texts of an earlier piece may remain, but they are hidden with the root.
    if (!hasSet)
        return;
    std::string name = NameOf(_itemConfig->_equipmentSet);
    // Enum names cannot contain spaces, so a name like A_B is shown as "A B".
    std::ranges::replace(name, '_', ' ');
    _setBonusTile->SetText("Set Bonus: " + name);
    _setBonusAttribute->BindData(_itemConfig->_setAttribute._config);
    int row = 0;
    for (const int needed : _itemConfig->_setAttributeCondition)
        _setBonusAttribute->SetNoteValue(fmt::format("Equip {} items", needed), row++);
}

void HeroItemDetailPopup::ShowComparison(float value) const {
    const std::string& wornId = Hero().GetHeroEquipmentSlot(_itemConfig->_itemType)._equipID.Value();
    const auto worn = wornId.empty() ? nullptr : _itemDataMng->GetHeroItem(wornId);
    // With an empty slot, or a worn id that yields no configuration, the whole value counts as a
    // gain.
    if (!worn)
        return _mainAttribute->SetNoteValue("+" + PercentText(value), 0, kPureGreen, true);
    // The fraction is cut off, while sign and colour follow the exact difference: 12.7 against 10
    // gives a green "+2", and 7.5 against 10 a red "-2", whose minus comes from the number. A
    // difference of -0.4 gives a red "0". A worn piece is compared with itself and gives "+0".
    const float difference = value - MainAttributeOf(*worn)._value;
    // Adding 0 turns a negative zero into a plain one.
    const float whole = std::trunc(difference) + 0.0f;
    _mainAttribute->SetNoteValue(fmt::format("{}{:.0f}", difference >= 0 ? "+" : "", whole), 0,
                                 difference >= 0 ? kPureGreen : kPureRed, true);
}

void HeroItemDetailPopup::ShowEquipButtons() const {
    const bool isOldEnough = Hero()._level.Value() >= _itemConfig->_equipConditionLvl;
    _detachBtn->SetInteractable(IsEquiped().Value());
    // A piece at level 0 cannot be worn, nor one that is worn already; besides that the hero's
    // level must suffice and the slot must be open.
    _EquipBtn->SetInteractable(!IsEquiped().Value() && _data->Level().Value() > 0 && isOldEnough && IsSlotOpen());
    _levelRequirementTxt->SetActive(!isOldEnough);
    _levelRequirementTxt->SetText(StringFormatter(Localization::Translate("Hero/NeedsLevel"))
                                      .Add("@level", _itemConfig->_equipConditionLvl)
                                      .ToString());
}

// Runs on a change of the stones and of the stars, because the price is worked out from the piece
// itself.
void HeroItemDetailPopup::ShowAwakenButton() const {
    _awakenBtn->GetComponent<KelvButtonBase>()->SetActive(CanPayForStar());
}

} // namespace fh
