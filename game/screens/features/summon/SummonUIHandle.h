#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/data/GameItemType.h"

namespace fh {

class AdsService;
class Button;
class Label;
class PlayerProfile;
class Slider;
class SummonData;
class SummonUIModal;

/// The card of one kind on the summon screen: its summon level, two paid summons and one for an advertisement.
class SummonUIHandle : public ZORBehaviour {
public:
    static void Describe(Type<SummonUIHandle>& type);

    Task<> SummonedByAds();

private:
    void OnDependenciesReady() override;

    void OfferSummon(Ref<Button> button, const Cell<BigDouble>& balance, int price, int number);
    void ShowAdsLeft(BigDouble left) const;
    void ShowLevel(int level, int progress) const;

    GameItemType _summonType{};
    Ref<Label> _lvl;
    Ref<Label> _progressTxt;
    Ref<Label> _title;
    Ref<Label> _adsValueTxt;
    Ref<Slider> _sliderP;
    Ref<Button> _x5;
    Ref<Button> _x15;
    Ref<Button> _ads;
    Ref<SummonUIModal> _summonMenu;
    int _costx5 = 0;
    int _costx15 = 0;
    Ref<PlayerProfile> _userProfile;
    Ref<SummonData> _summoner;
    Ref<AdsService> _adsService;
    Ref<Button> _specialSummonBtn;
    /// None for a kind that cannot be summoned for an advertisement.
    Cell<BigDouble> _adsCurrency = Cell<BigDouble>::None();
};

} // namespace fh
