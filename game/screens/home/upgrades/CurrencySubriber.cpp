/*
 * Ties the Label on its own object to one balance of the save. The link is made once, when the
 * dependencies arrive, so _type has to be set by then; without a label, or an entry for that
 * currency, nothing is followed.
 */
#include "game/screens/home/upgrades/CurrencySubriber.h"

#include "engine/ui/Label.h"
#include "framework/core/BigString.h"
#include "game/persistence/PlayerProfile.h"

namespace fh {
namespace {

const RegisterType<CurrencySubriber, ZORBehaviour> kCurrencySubriber("CurrencySubriber");

} // namespace

void CurrencySubriber::Describe(Type<CurrencySubriber>& type) {
    type.Inject("_userData", &CurrencySubriber::_userData);
    type.Field("_type", &CurrencySubriber::_type);
}

void CurrencySubriber::OnDependenciesReady() {
    const Ref<Label> label = GetComponent<Label>();
    const Cell<BigDouble>* balance = _userData->MasterData()._currencyData._currencyDict.Find(_type);
    if (label && balance)
        balance->Subscribe(this, [label](BigDouble amount) { label->SetText(BigString::ToUIString(amount)); });
}

} // namespace fh
