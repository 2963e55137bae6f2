/*
 * Runs the player's timed boosts on top of the saved records. ActiveBoost switches one on with its
 * configured length, and CountDown takes a second off each running boost and switches off those
 * that have run out. Holding the Auto_Boost currency turns all of them on and suspends the
 * countdown. Both changes of state go through RefreshBonuses, so the player's attributes follow.
 */
#include "game/progression/BlessingMng.h"

#include "engine/assets/ContentCheck.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/PlayerAttribute.h"
#include "game/services/ZORTrackingMng.h"

namespace fh {
namespace {

const RegisterType<BlessingMng, ZORBehaviour> kBlessingMng("BlessingMng");

constexpr BlessingType kAllBoosts[] = {BlessingType::ATK_Boost, BlessingType::Gold_Boost,
                                       BlessingType::SKillCooldown_Boost, BlessingType::HP_Boost};
/// The home button counts boosts out of three, so this is what "all of them" reads as.
constexpr int kFullCount = 3;

} // namespace

void BlessingConfig::Describe(Type<BlessingConfig>& type) {
    type.Field("_type", &BlessingConfig::_type);
    type.Field("_baseBonus", &BlessingConfig::_baseBonus);
    type.Field("_activeMinutes", &BlessingConfig::_activeMinutes);
    type.Field("_baseUpgrade", &BlessingConfig::_baseUpgrade);
    type.Field("_upgradeEachLvl", &BlessingConfig::_upgradeEachLvl);
    type.Field("_bonusEachLevel", &BlessingConfig::_bonusEachLevel);
}

void BlessingMng::Describe(Type<BlessingMng>& type) {
    type.Field("_playerAttribute", &BlessingMng::_playerAttribute);
    type.Field("_BlesingConfig", &BlessingMng::_BlesingConfig);
    type.Inject("_userData", &BlessingMng::_userData);
    type.Inject("_tracking", &BlessingMng::_tracking);
}

void BlessingMng::OnDependenciesReady() {
    _userData->MasterData()
        ._currencyData.GetCurrencyByType(CurrencyType::Auto_Boost)
        .Subscribe(this, [this](BigDouble held) {
            // Can run again whenever the balance changes; boosts that are already on are left as
            // they are by ActiveBoost.
            if (held > 0)
                ActivateAll();
        });
    // With auto boost held at the start no timer is needed. When it is gained later, the timer
    // keeps running but CountDown returns at once.
    if (!HasAutoBoost())
        Every(this, 1, [this] { CountDown(); });
    LocalContext().Register<BlessingMng>(this);
}

// ActiveBoost silently ignores a boost without a record, so the check reports the gap by name.
void BlessingMng::Validate(ContentCheck& check) const {
    for (const BlessingType type : kAllBoosts)
        check.Require(GetConfig(type) != nullptr, "no record for the boost " + NameOf(type));
}

const BlessingConfig* BlessingMng::GetConfig(BlessingType type) const {
    const auto boost = std::ranges::find(_BlesingConfig, type, &BlessingConfig::_type);
    return boost == _BlesingConfig.end() ? nullptr : &*boost;
}

// Returns a reference into the saved profile, so changes made through it are changes to the save.
BlessingItem& BlessingMng::GetUserDataByType(BlessingType type) const {
    return _userData->MasterData()._blessigData.GetData(type);
}

int BlessingMng::GetActivedTimeByType(BlessingType type) const {
    return GetUserDataByType(type).ActivedTime;
}

void BlessingMng::ActiveBoost(BlessingType type) {
    BlessingItem& state = GetUserDataByType(type);
    const BlessingConfig* boost = GetConfig(type);
    if (!boost || state.IsActive.Value())
        return;
    state.IsActive.Set(true);
    // Minutes become seconds: 10 configured minutes give 600 ticks of CountDown.
    state.RemainSecond.Set(boost->_activeMinutes * 60);
    ++state.ActivedTime;
    // Comes after the state is set, because the attributes read the boosts when told of a change.
    RefreshBonuses();
}

bool BlessingMng::HasAutoBoost() const {
    return _userData->MasterData()._currencyData.GetCurrencyByType(CurrencyType::Auto_Boost).Value() > 0;
}

void BlessingMng::ActivateAll() {
    for (const BlessingType type : kAllBoosts)
        ActiveBoost(type);
    // Written after the loop and left standing, since CountDown returns before it recounts.
    _totalActived.Set(kFullCount);
}

// A boost with 1 second left drops to 0 and still counts as running; the next tick switches it
// off. One set to 600 therefore ends on tick 601.
void BlessingMng::CountDown() {
    if (HasAutoBoost())
        return;
    int running = 0;
    for (const BlessingType type : kAllBoosts) {
        const BlessingItem& state = GetUserDataByType(type);
        if (!state.IsActive.Value())
            continue;
        if (state.RemainSecond.Value() > 0) {
            state.RemainSecond.Add(-1);
            ++running;
        } else {
            state.IsActive.Set(false);
            state.RemainSecond.Set(0);
            RefreshBonuses();
        }
    }
    // Notifies even when the number is unchanged. A boost switched on singly enters the total
    // here, at the next tick.
    _totalActived.SetAndNotify(running);
}

void BlessingMng::RefreshBonuses() {
    // At start-up the attributes still wait for this service; they read the boosts themselves once ready.
    if (_playerAttribute->DependenciesReadied())
        _playerAttribute->OnBoostBonusChanged();
}

} // namespace fh
