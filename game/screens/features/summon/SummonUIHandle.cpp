/*
 * Runs one summon card: it wires the two paid buttons and the advertisement button, and keeps
 * their state, the level and the progress bar in step with cells in the player's save. Setup waits
 * for the injected services, and _summonType then decides title, currency and allowance. A paid
 * tap takes the price and hands over to _summonMenu, which has the cards rolled. An advertisement
 * must be completed first, and costs one from the allowance afterwards. Both ways begin by asking
 * the screen whether a summon is still under way.
 */
#include "game/screens/features/summon/SummonUIHandle.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/SummonData.h"
#include "game/screens/features/summon/SummonUIModal.h"
#include "game/screens/features/summon/SummonedPopupUIModal.h"
#include "game/services/ads/AdsService.h"

namespace fh {
namespace {

/// What differs from kind to kind.
struct Terms {
    std::string_view title;
    CurrencyType price = CurrencyType::Cash;
    // Empty for a kind without an allowance; _adsCurrency then stays None and SummonedByAds takes
    // nothing off.
    std::optional<CurrencyType> adAllowance;
};

Terms TermsOf(GameItemType type) {
    using enum CurrencyType;
    switch (type) {
    case GameItemType::Skill:
        return {"Summon Skill", Cash, Summon_Skill_Ads};
    case GameItemType::Dragon:
        return {"Summon Dragon", Cash, Summon_Hero_Ads};
    case GameItemType::HeroItem:
        return {"Summon Equipment", Cash, Summon_Troop_Ads};
    case GameItemType::Rune:
        return {"Summon Rune", Rune_Summon_Stone, Summon_Rune_Ads};
    // With only a title given, the price falls back to Cash and adAllowance stays empty.
    case GameItemType::Hero:
        return {"Summon Hero"};
    default:
        return {"Summon"};
    }
}

const RegisterType<SummonUIHandle, ZORBehaviour> kSummonUIHandle("SummonUIHandle");

} // namespace

void SummonUIHandle::Describe(Type<SummonUIHandle>& type) {
    type.Field("_summonType", &SummonUIHandle::_summonType);
    type.Field("_lvl", &SummonUIHandle::_lvl);
    type.Field("_progressTxt", &SummonUIHandle::_progressTxt);
    type.Field("_title", &SummonUIHandle::_title);
    type.Field("_adsValueTxt", &SummonUIHandle::_adsValueTxt);
    type.Field("_sliderP", &SummonUIHandle::_sliderP);
    type.Field("_x5", &SummonUIHandle::_x5);
    type.Field("_x15", &SummonUIHandle::_x15);
    type.Field("_ads", &SummonUIHandle::_ads);
    type.Field("_summonMenu", &SummonUIHandle::_summonMenu);
    type.Field("_costx5", &SummonUIHandle::_costx5);
    type.Field("_costx15", &SummonUIHandle::_costx15);
    type.Field("_specialSummonBtn", &SummonUIHandle::_specialSummonBtn);
    type.Inject("_userProfile", &SummonUIHandle::_userProfile);
    type.Inject("_summoner", &SummonUIHandle::_summoner);
    type.Inject("_adsService", &SummonUIHandle::_adsService);
}

void SummonUIHandle::OnDependenciesReady() {
    const Terms terms = TermsOf(_summonType);
    MasterData& save = _userProfile->MasterData();
    _title->SetText(std::string(terms.title));

    if (terms.adAllowance) {
        _adsCurrency = save._currencyData.GetCurrencyByType(*terms.adAllowance);
        _adsCurrency.Subscribe(this, [this](BigDouble left) { ShowAdsLeft(left); });
    }
    _ads->onClick.Add(this, [this] { SummonedByAds(); });

    const Cell<BigDouble> balance = save._currencyData.GetCurrencyByType(terms.price);
    OfferSummon(_x5, balance, _costx5, SummonedPopupUIModal::kSmallSummon);
    OfferSummon(_x15, balance, _costx15, SummonedPopupUIModal::kLargeSummon);

    // By reference: cells that held copies of themselves in their listeners would never be freed.
    const SummonTypeData& track = save._summonData._dataDict[_summonType];
    // Both subscriptions draw through this one function. It ignores the value passed in and reads
    // level and progress afresh, because a change of either alters the text and the bar.
    const auto show = [this, &track](int) { ShowLevel(track._Level.Value(), track._Progress.Value()); };
    track._Level.SubscribeToChanges(this, show);
    track._Progress.Subscribe(this, show);
}

void SummonUIHandle::OfferSummon(Ref<Button> button, const Cell<BigDouble>& balance, int price, int number) {
    // The comparison includes equality, so a balance of exactly 100 still buys a summon priced at
    // 100.
    balance.Subscribe(this, [button, price](BigDouble amount) { button->SetInteractable(amount >= price); });
    button->onClick.Add(this, [this, balance, price, number] {
        // The second tap of a double tap comes before the popup covers the button.
        if (_summonMenu->IsSummoning())
            return;
        // SummonArmyItems takes no payment, so the price has to be taken here. The listener above
        // is what holds a tap back when the balance is short.
        balance.Add(-price);
        _summonMenu->SummonArmyItems(_summonType, number);
    });
}

Task<> SummonUIHandle::SummonedByAds() {
    // The operands run in order: while a summon is under way the right side is not evaluated, so
    // no advertisement starts. An outcome other than Completed ends here, with no cards given and
    // nothing taken from the allowance.
    if (_summonMenu->IsSummoning() ||
        co_await _adsService->PlayRewardAdsAsync(RewardAdsPlace::Reward_Summon) != PlayedAdsState::Completed)
        co_return;
    _summonMenu->SummonArmyItems(_summonType, SummonedPopupUIModal::kLargeSummon);
    if (!_adsCurrency.IsNone())
        _adsCurrency.Add(-1);
}

void SummonUIHandle::ShowAdsLeft(BigDouble left) const {
    _ads->SetInteractable(left > 0);
    _adsValueTxt->SetText(left.ToString() + "/5");
}

void SummonUIHandle::ShowLevel(int level, int progress) const {
    const bool isMax = level >= SummonData::kMaxLevel;
    // The entry at index level is the target for that level: at level 3 with progress 4 and an
    // entry of 10, the text is 4/10 and the bar runs to 10. At the last level the lookup is
    // skipped, so the list needs no entry for it.
    const int target = isMax ? 0 : _summoner->_levelUpConfig.at(static_cast<std::size_t>(level));
    _lvl->SetText(fmt::format("Lvl.{}", level));
    _progressTxt->SetText(isMax ? "Max" : fmt::format("{}/{}", progress, target));
    // A bar of no length would be drawn full; the last level has nothing more to fill.
    _sliderP->SetMaxValue(static_cast<float>(isMax ? 1 : target));
    _sliderP->SetValue(static_cast<float>(isMax ? 0 : progress));
}

} // namespace fh
