#pragma once

#include "game/screens/features/summon/SummoningScreen.h"

namespace fh {

class HomeManager;

/// The market that the bottom bar opens.
class ShopUIModal : public SummoningScreen {
public:
    static Task<> OpenShop();

    Task<> PopulateDataAsync(ScreenData /*data*/) override { return {}; }

private:
    bool Offers(GameItemType type) const override;
};

/// A stall of the market: its button leads to that kind's card on the summon screen.
class ShopStall : public ZORBehaviour {
public:
    static void Describe(Type<ShopStall>& type);

    void Visit();

private:
    GameItemType _kind{};
    Ref<HomeManager> _home;
};

} // namespace fh
