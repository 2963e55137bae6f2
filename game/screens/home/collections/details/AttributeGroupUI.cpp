/*
 * Fills six labels with the bound item's stats and refreshes them when its level changes or, for a
 * dragon, its star. BindData stores the item, waits for the dependencies and subscribes; both
 * subscriptions lead to OnAttributeChanged, which looks the stats up again and hands them to
 * ShowAttribute.
 */
#include "game/screens/home/collections/details/AttributeGroupUI.h"

#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "framework/core/BigString.h"
#include "game/progression/UpgradeDataMng.h"

namespace fh {
namespace {

const RegisterType<AttributeGroupUI, ZORBehaviour> kAttributeGroupUI("AttributeGroupUI");

} // namespace

void AttributeGroupUI::Describe(Type<AttributeGroupUI>& type) {
    type.Inject("_upgradeDataMng", &AttributeGroupUI::_upgradeDataMng);
    type.Field("_hpTxt", &AttributeGroupUI::_hpTxt);
    type.Field("_hpRegen", &AttributeGroupUI::_hpRegen);
    type.Field("_atkTxt", &AttributeGroupUI::_atkTxt);
    type.Field("_atkSpd", &AttributeGroupUI::_atkSpd);
    type.Field("_critRate", &AttributeGroupUI::_critRate);
    type.Field("_critDamge", &AttributeGroupUI::_critDamge);
}

void AttributeGroupUI::OnDependenciesReady() {
    _ready = true;
}

Task<> AttributeGroupUI::BindData(Ref<IInventoryUIData> data) {
    // Binding the item already held leaves its subscriptions as they are.
    if (data == _data)
        co_return;
    // Stored before the wait, so that every binding that waited ends on the latest item.
    _data = data;
    co_await WaitUntil([this] { return _ready; });
    const auto refresh = [this](int) { OnAttributeChanged(); };
    LevelDispos = _data->Level().Subscribe(this, refresh);
    // An item that is no dragon gets an empty subscription, which takes the place of one left by
    // an earlier dragon.
    StarDispos = _data->ItemType() == GameItemType::Dragon ? _data->Star().Subscribe(this, refresh) : Subscription();
}

// Reads the level from the item itself, so one callback serves both sources. If the lookup yields
// nothing, the labels keep their former text.
void AttributeGroupUI::OnAttributeChanged() const {
    if (const auto stats = _upgradeDataMng->GetAttributeAtLevel(_data->ID(), _data->ItemType(), _data->Level().Value()))
        ShowAttribute(*stats);
}

void AttributeGroupUI::ShowAttribute(const EntityAttribute& stats) const {
    _hpTxt->SetText(BigString::ToUIString(stats._hp));
    _hpRegen->SetText(BigString::ToUIString(stats._hpRegen));
    _atkTxt->SetText(BigString::ToUIString(stats._atk));
    _atkSpd->SetText(BigString::ToUIString(stats._atkSpd));
    _critRate->SetText(Text::FromFloat(stats._critRate));
    _critDamge->SetText(Text::FromFloat(stats._critDame));
}

} // namespace fh
