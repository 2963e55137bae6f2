#include "game/screens/home/hero/RoleDetailUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/PlayerAttribute.h"
#include "game/screens/home/collections/stars/StarBonusUI.h"
#include "game/screens/home/collections/stars/StarUIHelper.h"
#include "game/screens/home/upgrades/HoldButton.h"

#include <algorithm>
#include <limits>

namespace fh {
namespace {

const RegisterType<RoleDetailUI, ZORBehaviour> kRoleDetailUI("RoleDetailUI");
const RegisterType<RoleUIHelper, Component> kRoleUIHelper("RoleUIHelper");

/// A role that is not yet learnt is faint.
Color TintAt(int level) {
    return {1, 1, 1, level <= 0 ? 0.3f : 1.0f};
}

} // namespace

void RoleDetailUI::Describe(Type<RoleDetailUI>& type) {
    type.Inject("_playerAttribute", &RoleDetailUI::_playerAttribute);
    type.Inject("_userData", &RoleDetailUI::_userData);
    type.Field("_icon", &RoleDetailUI::_icon);
    type.Field("_bgIcon", &RoleDetailUI::_bgIcon);
    type.Field("_progress", &RoleDetailUI::_progress);
    type.Field("_progressTxt", &RoleDetailUI::_progressTxt);
    type.Field("_EnhanceBtn", &RoleDetailUI::_EnhanceBtn);
    type.Field("_starBonus", &RoleDetailUI::_starBonus);
    type.Field("_starRoot", &RoleDetailUI::_starRoot);
    type.Field("_lockIcon", &RoleDetailUI::_lockIcon);
    type.Field("_currentLvl", &RoleDetailUI::_currentLvl);
    type.Field("_nextLvl", &RoleDetailUI::_nextLvl);
    type.Field("_costTxt", &RoleDetailUI::_costTxt);
    type.Field("_cost", &RoleDetailUI::_cost);
}

void RoleDetailUI::OnDependenciesReady() {
    _ready = true;
    _costTxt->SetText(std::to_string(_cost));
    _userData->MasterData()
        ._currencyData.GetCurrencyByType(CurrencyType::Star_stone)
        .Subscribe(this, [this](const BigDouble&) { ShowButton(); });
    _EnhanceBtn->GetComponent<HoldButton>()->OnHold().Add(this, [this] { BuyStep(); });
}

Task<> RoleDetailUI::Show(PlayerRole r, HeroRoleData* data, Ref<Sprite> icon) {
    _roleData = data;
    SetActive(true);
    co_await WaitUntil([this] { return _ready; });
    _icon->SetSprite(icon);
    const auto& roles = _playerAttribute->MainHeroConfig()._roleConfig;
    const auto role = std::ranges::find(roles, r, &MainHeroRoleBonus::_role);
    const std::vector<AttributeLayer> bonuses = role == roles.end() ? std::vector<AttributeLayer>() : role->_starBonus;
    maxStar = static_cast<int>(bonuses.size());
    BindStarBonuses(_starBonus, bonuses);
    _levelDispos = data->_level.Subscribe(this, [this](int level) { OnLevelChanged(level); });
    _progressDis =
        data->_progress.Subscribe(this, [this](int steps) { _progress->SetValue(static_cast<float>(steps)); });
}

void RoleDetailUI::CheckButtonState(int currencyValue, int level) const {
    _EnhanceBtn->SetInteractable(currencyValue >= _cost && level < maxStar);
    _EnhanceBtn->GetComponent<HoldButton>()->_active = currencyValue >= _cost;
}

void RoleDetailUI::OnLevelChanged(int level) const {
    LightStarBonuses(_starBonus, level);
    _currentLvl->SetText(std::to_string(level));
    _nextLvl->SetText(std::to_string(level + 1));
    _lockIcon->SetActive(level <= 0);
    _icon->SetColor(TintAt(level));
    _bgIcon->SetColor(TintAt(level));
    _starRoot->SetStar(level);
    ShowButton();
    _progress->SetMaxValue(static_cast<float>(level < maxStar ? StepsToLeave(level) : 0));
}

void RoleDetailUI::ShowButton() const {
    const double stones =
        _userData->MasterData()._currencyData.GetCurrencyByType(CurrencyType::Star_stone).Value().ToDouble();
    CheckButtonState(static_cast<int>(std::clamp<double>(stones, 0, std::numeric_limits<int>::max())),
                     _roleData ? _roleData->_level.Value() : 0);
}

void RoleDetailUI::BuyStep() const {
    if (!_roleData || _roleData->_level.Value() >= maxStar)
        return;
    _userData->MasterData()._currencyData.AddCurrency(CurrencyType::Star_stone, -_cost);
    _roleData->_progress.Add(1);
    if (_roleData->_progress.Value() < StepsToLeave(_roleData->_level.Value()))
        return;
    _roleData->_progress.Set(0);
    _roleData->_level.Add(1);
}

int RoleDetailUI::StepsToLeave(int level) const {
    return _playerAttribute->MainHeroConfig()._roleRequirementToLvlUp.at(static_cast<std::size_t>(level));
}

void RoleUIHelper::Describe(Type<RoleUIHelper>& type) {
    type.Field("_mainIcon", &RoleUIHelper::_mainIcon);
    type.Field("_bgIcon", &RoleUIHelper::_bgIcon);
    type.Field("_name", &RoleUIHelper::_name);
    type.Field("_starRoot", &RoleUIHelper::_starRoot);
    type.Field("_setRole", &RoleUIHelper::_setRole);
    type.Field("_openBtn", &RoleUIHelper::_openBtn);
    type.Field("_detailPopup", &RoleUIHelper::_detailPopup);
}

void RoleUIHelper::Start() {
    _openBtn->onClick.Add(this, [this] { OnClick(); });
}

void RoleUIHelper::BindData(HeroRoleData& data) {
    _roleData = &data;
    _levelDispos = data._level.Subscribe(this, [this](int level) {
        _starRoot->SetStar(level);
        _mainIcon->SetColor(TintAt(level));
        _bgIcon->SetColor(TintAt(level));
        _name->SetColor(TintAt(level));
    });
}

void RoleUIHelper::OnClick() const {
    if (_roleData)
        _detailPopup->Show(_setRole, _roleData, _mainIcon->GetSprite());
}

} // namespace fh
