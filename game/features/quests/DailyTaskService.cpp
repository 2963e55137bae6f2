/*
 * Refills currencies the first time a new server day is noticed, either at startup or when the
 * application's focus changes; the day stored in the save keeps further checks on that day from
 * paying again.
 */
#include "game/features/quests/DailyTaskService.h"

#include "game/persistence/PlayerProfile.h"
#include "game/persistence/ServerTimeUpdated.h"

namespace fh {
namespace {

const RegisterType<DailyTaskService, ZORBehaviour> kDailyTaskService("DailyTaskService");

} // namespace

void CurrencyRefillData::Describe(Type<CurrencyRefillData>& type) {
    type.Field("_type", &CurrencyRefillData::_type);
    type.Field("_maxValue", &CurrencyRefillData::_maxValue);
    type.Field("_refillValue", &CurrencyRefillData::_refillValue);
    type.Field("_allowReillOverMax", &CurrencyRefillData::_allowReillOverMax);
}

void DailyTaskService::Describe(Type<DailyTaskService>& type) {
    type.Inject("_userData", &DailyTaskService::_userData);
    type.Inject("_serverTime", &DailyTaskService::_serverTime);
    type.Field("_refillConfig", &DailyTaskService::_refillConfig);
}

void DailyTaskService::OnDependenciesReady() {
    Check();
}

void DailyTaskService::OnApplicationFocus(bool /*focused*/) {
    // A focus change may arrive before injection, and Check uses both injected services without
    // testing them.
    if (DependenciesReadied())
        Check();
}

void DailyTaskService::Check() {
    MasterData& save = _userData->MasterData();
    const int today = _serverTime->GetCurrentServerTime().DayOfYear();
    if (today == save._lastLoginDay.Value())
        return;
    save._lastLoginDay.Set(today);
    for (const CurrencyRefillData& refill : _refillConfig) {
        const BigDouble missing =
            BigDouble(refill._maxValue) - save._currencyData.GetCurrencyByType(refill._type).Value();
        // Only the shortfall is added: with a maximum of 10, a balance of 3 gains 7, while a
        // balance of 12 gives -2 and is left as it is.
        if (missing > 0)
            save._currencyData.AddCurrency(refill._type, missing);
    }
}

} // namespace fh
