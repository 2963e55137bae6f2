#pragma once

#include "game/data/CurrencyType.h"
#include "game/progression/FeatureNotiService.h"

namespace fh {

class Label;

/// A badge: shows the sum of some features' counters, and a marker while it is above 0.
class FeatureNotiListener : public ZORBehaviour {
public:
    static void Describe(Type<FeatureNotiListener>& type);

    void CheckData();

private:
    void OnDependenciesReady() override;
    void ZOROnEnable() override;

    Ref<FeatureNotiService> _service;
    std::vector<FeatureType> _features;
    Ref<GameObject> _noti;
    Ref<Label> _text;
};

/// Shows a marker while the player holds at least `notiValue` of a currency.
class CurrencyNotiListener : public ZORBehaviour {
public:
    static void Describe(Type<CurrencyNotiListener>& type);

private:
    void OnDependenciesReady() override;

    Ref<PlayerProfile> _userData;
    Ref<GameObject> _noti;
    CurrencyType _type{};
    int notiValue = 0;
};

} // namespace fh
