#include "game/screens/home/hero/PotionPowerUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/battle/GlobalConfig.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/PlayerAttribute.h"
#include "game/screens/home/collections/details/OwnedBonusUI.h"

namespace fh {
namespace {

const RegisterType<PotionPowerUI, ZORBehaviour> kPotionPowerUI("PotionPowerUI");

} // namespace

void PotionPowerUI::Describe(Type<PotionPowerUI>& type) {
    type.Inject("_userData", &PotionPowerUI::_userData);
    type.Inject("_playerAttr", &PotionPowerUI::_playerAttr);
    type.Field("_PowerType", &PotionPowerUI::_PowerType);
    type.Field("_progress", &PotionPowerUI::_progress);
    type.Field("_powerValue", &PotionPowerUI::_powerValue);
    type.Field("_leveTxt", &PotionPowerUI::_leveTxt);
    type.Field("_enhanceBtn", &PotionPowerUI::_enhanceBtn);
    type.Field("MaxLevel", &PotionPowerUI::MaxLevel);
}

void PotionPowerUI::OnDependenciesReady() {
    UserHeroData& hero = _userData->MasterData()._heroData;
    _progress->SetMaxValue(static_cast<float>(MaxLevel));
    _enhanceBtn->onClick.Add(this, [this] { Enhance(); });
    _noty = _enhanceBtn->GetTransform().Find("Nofify");
    _powerUserData = &hero.GetPotionDataByType(_PowerType);
    hero._potionPoint.Subscribe(this, [this](int) { ShowButton(); });
    _powerUserData->_level.Subscribe(this, [this](int level) { OnLevelChanged(level); });
}

void PotionPowerUI::Enhance() {
    if (!CanEnhance())
        return;
    UserHeroData& hero = _userData->MasterData()._heroData;
    hero._potionPoint.Add(-1);
    hero.EnhancePotionPower(_PowerType);
}

void PotionPowerUI::OnLevelChanged(int level) {
    _leveTxt->SetText(level < MaxLevel ? fmt::format("Lvl.{}", level) : "MAX");
    _playerAttr->OnHeroPotionPowerLevelChanged(_PowerType, level);
    _powerValue->SetText(fmt::format("{} {}{}%", GlobalConfig::FromAttributeTypeToName(_PowerType),
                                     _PowerType == EntityAttributeType::Skill_COOLDOWN ? '-' : '+',
                                     PercentText(_playerAttr->GetPotionPowerBonus(_PowerType, level))));
    _progress->SetValue(static_cast<float>(level));
    ShowButton();
}

bool PotionPowerUI::CanEnhance() const {
    return _userData->MasterData()._heroData._potionPoint.Value() > 0 && _powerUserData->_level.Value() < MaxLevel;
}

void PotionPowerUI::ShowButton() const {
    _enhanceBtn->SetInteractable(CanEnhance());
    _noty->SetActive(CanEnhance());
}

} // namespace fh
