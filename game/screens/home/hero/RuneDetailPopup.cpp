#include "game/screens/home/hero/RuneDetailPopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/battle/GlobalConfig.h"
#include "game/progression/UpgradeDataMng.h"
#include "game/screens/home/collections/details/OwnedBonusUI.h"

namespace fh {
namespace {

const RegisterType<RuneDetailPopup, HeroDetail> kRuneDetailPopup("RuneDetailPopup");

} // namespace

void RuneDetailPopup::Describe(Type<RuneDetailPopup>& type) {
    type.Field("_rarityColored", &RuneDetailPopup::_rarityColored);
    type.Field("_iconBg", &RuneDetailPopup::_iconBg);
    type.Field("_rarityIconFrame", &RuneDetailPopup::_rarityIconFrame);
    type.Field("_mainBonusName", &RuneDetailPopup::_mainBonusName);
    type.Field("_mainBonusValue", &RuneDetailPopup::_mainBonusValue);
}

Task<> RuneDetailPopup::BindData(Ref<IInventoryUIData> data) {
    co_await HeroDetail::BindData(data);
    _rarityColored->SetColor(RarityColor());
    _iconBg->SetColor(RarityColor());
    _rarityIconFrame->SetSprite(data->RarityIcon());
}

void RuneDetailPopup::OnLevelChanged(int lvl) {
    HeroDetail::OnLevelChanged(lvl);
    const AttributeLayer bonus = _upgradeDataMng->GetRuneAttributeAtLevel(_data->ID(), lvl);
    _mainBonusName->SetText(GlobalConfig::FromAttributeTypeToName(bonus._type));
    _mainBonusValue->SetText(fmt::format("+{}%", PercentText(bonus._value)));
}

} // namespace fh
