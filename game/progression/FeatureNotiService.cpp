/*
 * Keeps a counter for each feature that shows whether, or how often, the player can use it. The
 * counters are created first, and then the wallet's currencies are subscribed to, so that each
 * change of balance writes the matching counter. Other code gets a counter through GetSubcriber.
 */
#include "game/progression/FeatureNotiService.h"

#include "game/persistence/PlayerProfile.h"
#include "game/progression/PlayerAttribute.h"

namespace fh {
namespace {

const RegisterType<FeatureNotiService, ZORBehaviour> kFeatureNotiService("FeatureNotiService");

constexpr int kSummonPrice = 500;
// The stages from which these keys can be spent.
constexpr int kRaidStage = 15;
constexpr int kRuneDungeonStage = 35;

} // namespace

void FeatureNotiService::Describe(Type<FeatureNotiService>& type) {
    type.Inject("_userData", &FeatureNotiService::_userData);
}

void FeatureNotiService::OnDependenciesReady() {
    using enum CurrencyType;
    // Must precede the subscriptions, whose handlers fetch their counters from this map. Count has
    // to remain the last enumerator for the loop to reach every type.
    for (int key = 0; key < static_cast<int>(FeatureType::Count); ++key)
        _masterDict[static_cast<FeatureType>(key)];

    CurrencyData& wallet = _userData->MasterData()._currencyData;
    // The counter is a flag, not an amount: 499 cash gives 0, while 500 and 1500 both give 1.
    wallet.GetCurrencyByType(Cash).Subscribe(
        this, [this](BigDouble cash) { GetSubcriber(FeatureType::Summon).Set(cash >= kSummonPrice ? 1 : 0); });
    wallet.GetCurrencyByType(Hero_share).Subscribe(this, [this](BigDouble shares) {
        GetSubcriber(FeatureType::Hero_power).Set(shares >= PlayerAttribute::kSharesPerPress ? 1 : 0);
    });
    // One handler serves all four keys because it recomputes the whole sum and ignores the new
    // balance.
    for (const CurrencyType key : {Key_CoinMode, Key_CashMode, Key_ShareMode, Key_MagicRune})
        wallet.GetCurrencyByType(key).Subscribe(this, [this](BigDouble) { OnDungeonKeyChanged(); });
    wallet.GetCurrencyByType(Dragon_Raid_Key).Subscribe(this, [this](BigDouble keys) {
        // The stage is read when the key balance changes; at stage 14 the counter is 0 whatever
        // the number of keys.
        const bool isOpen = _userData->MasterData().HeigestState().Value() >= kRaidStage;
        GetSubcriber(FeatureType::DarkDragon).Set(isOpen ? keys.ToInt() : 0);
    });
    LocalContext().Register<FeatureNotiService>(this);
}

Cell<int> FeatureNotiService::GetSubcriber(FeatureType type) const {
    const Cell<int>* counter = _masterDict.Find(type);
    // None tells the caller that the type has no counter.
    return counter ? *counter : Cell<int>::None();
}

void FeatureNotiService::OnDungeonKeyChanged() {
    MasterData& save = _userData->MasterData();
    // Each balance is truncated before the addition, so 1.6 and 1.6 keys count as 2, not 3.
    const auto held = [&](CurrencyType key) { return save._currencyData.GetCurrencyByType(key).Value().Truncate(); };
    BigDouble keys =
        held(CurrencyType::Key_CoinMode) + held(CurrencyType::Key_CashMode) + held(CurrencyType::Key_ShareMode);
    // Rune keys count from stage 35 on: with 2 other keys and 3 rune keys, stage 34 gives 2 and
    // stage 35 gives 5.
    if (save.HeigestState().Value() >= kRuneDungeonStage)
        keys += held(CurrencyType::Key_MagicRune);
    GetSubcriber(FeatureType::Dungeon).Set(keys.ToInt());
}

} // namespace fh
