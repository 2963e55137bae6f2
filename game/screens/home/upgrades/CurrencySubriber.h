#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/data/CurrencyType.h"

namespace fh {

class PlayerProfile;

/// Shows one currency's balance in the label of its object, and follows every change.
class CurrencySubriber : public ZORBehaviour {
public:
    static void Describe(Type<CurrencySubriber>& type);

private:
    void OnDependenciesReady() override;

    Ref<PlayerProfile> _userData;
    CurrencyType _type = CurrencyType::Coin;
};

} // namespace fh
