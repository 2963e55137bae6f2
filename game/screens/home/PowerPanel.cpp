/*
 * Writes a figure of the main hero into a label, and turns on the upgrade toggle whenever the
 * power card is enabled. The label's text is rebuilt from the final attributes each time their
 * change event fires.
 */
#include "game/screens/home/PowerPanel.h"

#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "framework/core/BigString.h"
#include "game/progression/PlayerAttribute.h"

namespace fh {
namespace {

const RegisterType<HeroStatLabel, ZORBehaviour> kHeroStatLabel("HeroStatLabel");
const RegisterType<PowerPanel, Component> kPowerPanel("PowerPanel");

} // namespace

void HeroStatLabel::Describe(Type<HeroStatLabel>& type) {
    type.Inject("_playerAttribute", &HeroStatLabel::_playerAttribute);
    type.Field("_stat", &HeroStatLabel::_stat);
    type.Field("_unit", &HeroStatLabel::_unit);
}

void HeroStatLabel::OnDependenciesReady() {
    _playerAttribute->OnMainHeroFinalAttributeChanged.Subscribe(this, [this](bool) { Refresh(); });
}

void HeroStatLabel::Refresh() const {
    const EntityAttribute& stats = _playerAttribute->MainHeroFinalAttributes();
    // Without a `_stat` the power is computed from the same attributes. The unit is appended with
    // no space, so one that needs a gap must bring its own.
    const float value = _stat ? stats.GetValueByType(*_stat) : PlayerAttribute::PowerOf(stats);
    GetComponent<Label>()->SetText(BigString::ToUIString(value) + _unit);
}

void PowerPanel::Describe(Type<PowerPanel>& type) {
    type.Field("_upgradeTab", &PowerPanel::_upgradeTab);
}

void PowerPanel::OnEnable() {
    _upgradeTab->SetIsOn(true);
}

} // namespace fh
