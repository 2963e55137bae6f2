#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/data/CurrencyType.h"

namespace fh {

class PlayerProfile;
class ServerTimeUpdated;

/// A daily allowance: the currency is raised to `_maxValue`.
struct CurrencyRefillData {
    static void Describe(Type<CurrencyRefillData>& type);

    CurrencyType _type{};
    int _maxValue = 0;
    int _refillValue = 0;
    bool _allowReillOverMax = false;
};

/// Tops up keys and other allowances once a calendar day.
class DailyTaskService : public ZORBehaviour {
public:
    static void Describe(Type<DailyTaskService>& type);

private:
    void OnDependenciesReady() override;
    void OnApplicationFocus(bool focused) override;

    void Check();

    Ref<PlayerProfile> _userData;
    Ref<ServerTimeUpdated> _serverTime;
    std::vector<CurrencyRefillData> _refillConfig;
};

} // namespace fh
