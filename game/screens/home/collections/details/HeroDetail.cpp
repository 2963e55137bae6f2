/*
 * Adds equipping to an item's page, and the skill text of heroes and skills. BindData subscribes
 * to the item's IsEquiped cell, so when Equip or Detach sets that cell the two buttons follow
 * through ShowEquipButtons; a level change refreshes them too, since an unowned item can be
 * neither equipped nor detached. When EquipItem fails, AskForSlot hands the choice of a slot to
 * the menu.
 */
#include "game/screens/home/collections/details/HeroDetail.h"

#include "engine/assets/Localization.h"
#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/StringFormatter.h"
#include "game/data/SkillData.h"
#include "game/data/TroopDataMng.h"
#include "game/progression/UpgradeDataMng.h"
#include "game/screens/home/collections/ArmyTroopMenu.h"
#include "game/screens/home/collections/details/OwnedBonusUI.h"

namespace fh {
namespace {

const RegisterType<HeroDetail, TroopDetail> kHeroDetail("HeroDetail");

bool HasSlots(GameItemType type) {
    using enum GameItemType;
    return type == Hero || type == Skill || type == Dragon || type == Rune;
}

} // namespace

void HeroDetail::Describe(Type<HeroDetail>& type) {
    type.Inject("_troopData", &HeroDetail::_troopData);
    type.Field("_EquipBtn", &HeroDetail::_EquipBtn);
    type.Field("_detachBtn", &HeroDetail::_detachBtn);
    type.Field("_descTxt", &HeroDetail::_descTxt);
    type.Field("_skillDesc", &HeroDetail::_skillDesc);
    type.Field("_skillIcon", &HeroDetail::_skillIcon);
    type.Field("_skillLayer", &HeroDetail::_skillLayer);
}

void HeroDetail::ZORStart() {
    _EquipBtn->onClick.Add(this, [this] { Equip(); });
    _detachBtn->onClick.Add(this, [this] { Detach(); });
}

Task<> HeroDetail::BindData(Ref<IInventoryUIData> data) {
    co_await TroopDetail::BindData(data);
    equipDispos = IsEquiped().Subscribe(this, [this](bool) { ShowEquipButtons(); });
    // This subscription is separate from the base class's of the same name. Dropping it keeps an
    // earlier skill from rewriting the description after the page moves to another kind of item.
    LevelDispos.Dispose();
    if (_data->ItemType() == GameItemType::Hero)
        ShowHeroSkill(_data->ID());
    if (_data->ItemType() != GameItemType::Skill)
        co_return;
    LevelDispos = _data->Level().Subscribe(this, [this](int) { ShowSkillDescription(); });
    if (!_rarityColor.empty())
        _rarityImage->GetTransform().GetParent()->GetComponent<Image>()->SetColor(RarityColor());
}

void HeroDetail::OnLevelChanged(int lvl) {
    TroopDetail::OnLevelChanged(lvl);
    ShowEquipButtons();
}

void HeroDetail::Equip() {
    if (!_data || !HasSlots(_data->ItemType()))
        return;
    const GameItemType type = _data->ItemType();
    if (type == GameItemType::Hero)
        GetTransform().GetParent()->SetActive(false);
    // On failure IsEquiped is left alone, as the item has no slot yet.
    if (!_invenHelper->EquipItem(_data->ID(), type))
        return AskForSlot();

    IsEquiped().Set(true);
    // A slot may have been freed while this item or another waited for one.
    _invenHelper->ResetReplacingItem();
    if (_parentMenu)
        _parentMenu->OnReplacingActive(false, {}, type);
}

// Dragon and rune pages hide themselves here, while a hero's parent was already hidden in Equip.
// Without a menu there is nowhere to choose a slot, so the pending replacement is dropped.
void HeroDetail::AskForSlot() {
    const GameItemType type = _data->ItemType();
    if (type == GameItemType::Dragon || type == GameItemType::Rune)
        SetActive(false);
    if (_parentMenu)
        _parentMenu->OnReplacingActive(true, _data->ID(), type);
    else
        _invenHelper->ResetReplacingItem();
}

void HeroDetail::Detach() {
    // If nothing was detached, neither the cell nor the page changes.
    if (!_data || !_invenHelper->DetachItem(_data->ID(), _data->ItemType()))
        return;
    IsEquiped().Set(false);
    if (_data->ItemType() == GameItemType::Hero)
        GetTransform().GetParent()->SetActive(false);
}

const Cell<bool>& HeroDetail::IsEquiped() const {
    return _data.As<GeneralEquipableUIData>()->IsEquiped;
}

// Level 0 disables both buttons; from level 1 exactly one is enabled, depending on IsEquiped.
void HeroDetail::ShowEquipButtons() const {
    const bool isOwned = _data->Level().Value() > 0;
    _EquipBtn->SetInteractable(isOwned && !IsEquiped().Value());
    _detachBtn->SetInteractable(isOwned && IsEquiped().Value());
}

void HeroDetail::ShowHeroSkill(const std::string& id) const {
    const auto& heroes = _troopData->_heroData;
    const auto hero = std::ranges::find(heroes, id, &TroopConfig::_id);
    // The end check comes first, so an id that is not in the hero list hides the skill layer
    // instead of being dereferenced.
    const bool hasSkill = hero != heroes.end() && (*hero)->HasKill;
    _skillLayer->SetActive(hasSkill);
    if (hasSkill)
        _skillDesc->SetText(Localization::Translate((*hero)->_description));
}

void HeroDetail::ShowSkillDescription() const {
    if (!_descTxt)
        return;
    // A missing translation gives an empty text, to which the cooldown can still be added.
    std::string text = Localization::Find(_data->Description()).value_or("");
    const auto skill = _troopData->GetSkill(_data->ID());
    if (const auto ability = skill ? _troopData->GetAbility(skill->_abilityId) : nullptr)
        text +=
            fmt::format("\nCooldown: <color=yellow> {} </color>seconds", Text::FromFloat(ability->_config->_coolDown));

    const auto values = _upgradeDataMng->GetSkillAttributeAtLevel(_data->ID(), _data->Level().Value());
    // The placeholders are replaced last, in the finished text; a bonus of 20.400002 appears as
    // 20.4 in place of @damage.
    _descTxt->SetText(StringFormatter(text)
                          .Add("@activeTime", values._activeTime)
                          .Add("@damage", PercentText(values._bonusDamage))
                          .ToString());
}

} // namespace fh
