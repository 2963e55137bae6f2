/*
 * Drives two kinds of badge from observable values, each subscribing once its dependencies are
 * ready: one redraws from summed feature counters, also on enable, and the other compares a
 * currency balance with a threshold.
 */
#include "game/features/badges/NotiListeners.h"

#include "engine/ui/Label.h"
#include "game/persistence/PlayerProfile.h"

namespace fh {
namespace {

const RegisterType<FeatureNotiListener, ZORBehaviour> kFeatureNotiListener("FeatureNotiListener");
const RegisterType<CurrencyNotiListener, ZORBehaviour> kCurrencyNotiListener("CurrencyNotiListener");

} // namespace

void FeatureNotiListener::Describe(Type<FeatureNotiListener>& type) {
    type.Inject("_service", &FeatureNotiListener::_service);
    type.Field("_features", &FeatureNotiListener::_features);
    type.Field("_noti", &FeatureNotiListener::_noti);
    type.Field("_text", &FeatureNotiListener::_text);
}

void FeatureNotiListener::OnDependenciesReady() {
    for (const FeatureType feature : _features)
        _service->GetSubcriber(feature).SubscribeToChanges(this, [this](int) { CheckData(); });
    CheckData();
}

void FeatureNotiListener::ZOROnEnable() {
    CheckData();
}

void FeatureNotiListener::CheckData() {
    // If the object is enabled before the service is injected, nothing is drawn yet;
    // OnDependenciesReady makes the first refresh.
    if (!_service)
        return;
    int sum = 0;
    // The total is read afresh from the listed counters rather than from the value that changed:
    // counters of 2, 0 and 3 show "5" and switch the marker on.
    for (const FeatureType feature : _features)
        sum += _service->GetSubcriber(feature).Value();
    if (_text)
        _text->SetText(std::to_string(sum));
    if (_noti)
        _noti->SetActive(sum > 0);
}

void CurrencyNotiListener::Describe(Type<CurrencyNotiListener>& type) {
    type.Inject("_userData", &CurrencyNotiListener::_userData);
    type.Field("_noti", &CurrencyNotiListener::_noti);
    type.Field("_type", &CurrencyNotiListener::_type);
    type.Field("notiValue", &CurrencyNotiListener::notiValue);
}

void CurrencyNotiListener::OnDependenciesReady() {
    // The threshold is inclusive: with a notiValue of 100, a balance of 99 hides the marker and
    // 100 shows it.
    _userData->MasterData()._currencyData.GetCurrencyByType(_type).Subscribe(
        this, [this](BigDouble amount) { _noti->SetActive(amount >= notiValue); });
}

} // namespace fh
