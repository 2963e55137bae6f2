#pragma once

#include "game/screens/features/summon/SummoningScreen.h"

namespace fh {

class AdsService;
class Toggle;

/// Which kind's card the summon screen points at.
struct SummonUIData : IScreenData {
    explicit SummonUIData(GameItemType type) : _type(type) {}

    GameItemType _type;
};

/// A kind, and the tab that shows it.
struct TabSummonHelper {
    GameItemType _type{};
    Ref<Toggle> _button;
};

/// The summon screen: one card for each of skills, equipment, dragons and runes.
class SummonUIModal : public SummoningScreen, public IFullScreenModal {
public:
    static void Describe(Type<SummonUIModal>& type);
    static Task<> OpenShop();

    Task<> PopulateDataAsync(ScreenData data) override;
    /// An interstitial follows when one is due.
    Task<> Close() override;
    Task<> ChooseTab(TabSummonHelper tab);

private:
    bool Offers(GameItemType type) const override { return static_cast<bool>(HandOf(type)); }
    Ref<GameObject> HandOf(GameItemType type) const;

    Ref<AdsService> _ads;
    Ref<GameObject> _handItem;
    Ref<GameObject> _handDragon;
    Ref<GameObject> _handSkill;
    Ref<GameObject> _handRune;
};

} // namespace fh
