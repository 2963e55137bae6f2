/*
 * Merges hero level, coin upgrades, owned and worn items, runes, stars, potions and boosts into
 * the hero's final stats. Handlers refresh one partial sum each, and CaculateFinalHeroAttributes
 * combines the sums, so a sum has to be refreshed before the merge for a change to count. Coin
 * upgrades and layer bonuses also set flags, which a one-second tick turns into a merge and a
 * notification. Each merge restarts a quiet timer, and when it runs out Update reports the change
 * of total power. The remaining methods answer prices and level caps and turn hero shares into
 * levels.
 */
#include "game/progression/PlayerAttribute.h"

#include "engine/assets/ContentCheck.h"
#include "framework/core/BigString.h"
#include "game/data/TroopDataMng.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/AttributeLayers.h"
#include "game/progression/BlessingMng.h"
#include "game/progression/UpgradeDataMng.h"

namespace fh {
namespace {

const RegisterType<PlayerAttribute, ZORBehaviour> kPlayerAttribute("PlayerAttribute");

constexpr int kPotionPointsPerLevel = 6;
constexpr std::size_t kHeroStars = 7;
// Health and regeneration come in larger numbers than attack counts for, so PowerOf weighs them
// down: 5 health or 50 regeneration equal 1 attack.
constexpr float kPowerPerHp = 0.2f;
constexpr float kPowerPerRegeneration = 0.02f;
/// Smaller changes of power are not worth a toast.
constexpr float kLeastShownPowerChange = 2;

/// How a coin upgrade's level turns into a stat; `growth` is the stat's factor to the power of the level.
using CoinFormula = float (*)(float base, float growth, float level);

// With base 10, a factor of 1.1 and level 2, growth is 1.21 and the result (10 + 1.21) * 2 =
// 22.42. Level 0 gives 0.
constexpr CoinFormula kAttack = [](float base, float growth, float level) { return (base + growth) * level; };
// The same numbers give 10 * 2 + 1.21 = 21.21. At level 0 the growth is 1, so the result is 1
// whatever the base.
constexpr CoinFormula kHealth = [](float base, float growth, float level) { return base * level + growth; };
// Ignores the base and gives a fraction: a growth of 5 becomes 0.05, which the final merge turns
// back into 5 percent.
constexpr CoinFormula kCritRate = [](float, float growth, float) { return growth / 100; };
constexpr CoinFormula kCritDamage = [](float, float growth, float) { return growth; };

// One row ties a level in the save to the stat it raises. The same `stat` pointer picks the base
// in BaseValue, the factor in UpgradePercen and the target in _baseAttribute, so the three can't
// drift apart.
struct CoinUpgrade {
    Cell<int> AttributeLevel::*level;
    float EntityAttribute::*stat;
    CoinFormula formula;
};

// WatchCoinUpgrades subscribes to each row, so a further coin upgrade needs only a row here and
// its values in BaseValue and UpgradePercen.
constexpr CoinUpgrade kCoinUpgrades[] = {
    {&AttributeLevel::_atk, &EntityAttribute::_atk, kAttack},
    {&AttributeLevel::_dragonAtk, &EntityAttribute::_dragonAtk, kAttack},
    {&AttributeLevel::_hp, &EntityAttribute::_hp, kHealth},
    {&AttributeLevel::_hpRegen, &EntityAttribute::_hpRegen, kHealth},
    {&AttributeLevel::_dragonHp, &EntityAttribute::_dragonHp, kHealth},
    {&AttributeLevel::_dragonHpRegen, &EntityAttribute::_dragonHpRegen, kHealth},
    {&AttributeLevel::_critRate, &EntityAttribute::_critRate, kCritRate},
    {&AttributeLevel::_critDame, &EntityAttribute::_critDame, kCritDamage},
};

/// The stat of each `BlessingType`.
constexpr std::array kBoostedStats{&EntityAttribute::_atk, &EntityAttribute::_goldBonus,
                                   &EntityAttribute::_skillCooldown, &EntityAttribute::_hp};

// The event cells hold true from the first call on, so listeners have to act on the notification
// and not on a change of value.
void Raise(const Cell<bool>& event) {
    event.SetAndNotify(true);
}

// The index stays signed until it is checked, so that a negative one yields -1 instead of wrapping
// round to a huge unsigned position.
int EntryOrNone(const std::vector<int>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[static_cast<std::size_t>(index)] : -1;
}

} // namespace

void PlayerAttribute::Describe(Type<PlayerAttribute>& type) {
    type.Inject("_userData", &PlayerAttribute::_userData);
    type.Inject("_upgradeManager", &PlayerAttribute::_upgradeManager);
    type.Inject("_blessingMng", &PlayerAttribute::_blessingMng);
    type.Inject("_itemDataMng", &PlayerAttribute::_itemDataMng);
    type.Field("BaseValue", &PlayerAttribute::BaseValue);
    type.Field("UpgradePercen", &PlayerAttribute::UpgradePercen);
    type.Field("_mainHeroConfig", &PlayerAttribute::_mainHeroConfig);
    type.Field("_delayTime", &PlayerAttribute::_delayTime);
}

void PlayerAttribute::OnDependenciesReady() {
    using enum OwnedBonusLayer;
    // Work on copies: the configured base has to stay as it is, because CaculateHeroAttribute
    // starts from it again at every level change.
    _mainHeroAttributes = _mainHeroConfig._attributeBase.Clone();
    _baseAttribute = BaseValue.Clone();
    _bonusAttribute.SetValue(0);

    WatchHero();
    Every(this, 1, [this] { AnnouncePendingChanges(); });
    WatchCoinUpgrades();
    // TroopLayer is not in this list, so it has no entry, and GetBonusByLayer returns null for it,
    // until OnBonusItemChanged or OnBonusTroopChanged is called with it.
    for (const OwnedBonusLayer layer : {HeroItemLayer, DragonLayer, SkillLayer, RuneLayer, HeroLayer})
        OnBonusItemChanged(layer);

    const UserHeroData& hero = _userData->MasterData()._heroData;
    hero._classSelected.Subscribe(this, [this](HeroClassType) { OnEquipItemChanged(); });
    for (const auto& [type, potion] : hero.AllPotionData())
        OnHeroPotionPowerLevelChanged(type, potion._level.Value());

    CaculateFinalHeroAttributes();
    // The loop above computed the rune layer before the slots were summed. This call sums the
    // slots and then builds the layer again with them.
    OnRuneSlotChanged();
    OnBoostBonusChanged();
    // Registered last, when the stats have been computed from the save.
    LocalContext().Register<PlayerAttribute>(this);
}

void PlayerAttribute::Validate(ContentCheck& check) const {
    // GetMaxHeroLevel reads this list with star - 1, so seven stars need entries 0 to 6.
    check.Require(_mainHeroConfig._maxLvlByStar.size() == kHeroStars, "each hero star needs a level cap");
    check.Require(_mainHeroConfig._RequireToUpStar.size() >= kHeroStars, "each hero star needs a price");
    check.Require(_mainHeroConfig._starBonusConfig.size() == kHeroStars - 1, "each further hero star needs a bonus");
    check.Require(BaseValue._moveSpd > 0 && BaseValue._atkSpd > 0 && BaseValue._atkRange > 0,
                  "BaseValue multiplies the troops' speeds and range, which must not become 0");
}

// A new hero level changes his own stats, so these are computed before the merge. Stars are read
// from the save during the merge and need no step of their own.
void PlayerAttribute::WatchHero() {
    UserHeroData& hero = _userData->MasterData()._heroData;
    hero._level.Subscribe(this, [this](int level) {
        CaculateHeroAttribute(level);
        OnMainHeroChanged();
    });
    hero._star.Subscribe(this, [this](int) { OnMainHeroChanged(); });
    for (const auto& [role, progress] : hero.AllRoleData())
        progress._level.Subscribe(this, [this](int) { OnMainHeroChanged(); });
}

void PlayerAttribute::WatchCoinUpgrades() {
    const AttributeLevel& levels = _userData->MasterData()._userAttributeLevel;
    for (const CoinUpgrade& upgrade : kCoinUpgrades) {
        (levels.*upgrade.level).Subscribe(this, [this, upgrade](int level) {
            // Computed from the level itself and not from the previous value, so a jump of several
            // levels gives the same stat as single steps.
            const float growth = BigDouble::Pow(UpgradePercen.*upgrade.stat, level).ToFloat();
            _baseAttribute.*upgrade.stat = upgrade.formula(BaseValue.*upgrade.stat, growth, static_cast<float>(level));
            // Only marks the change. AnnouncePendingChanges merges and notifies on its next tick,
            // so a burst of purchases costs one merge.
            _isBaseChanged = true;
        });
    }
}

void PlayerAttribute::OnMainHeroChanged() {
    CaculateFinalHeroAttributes();
    Raise(OnMainHeroAttributeChanged);
}

// Both kinds of change are merged and announced separately, so listeners of either event find
// final stats that already include it.
void PlayerAttribute::AnnouncePendingChanges() {
    // The flag is cleared before the listeners run. A change they cause sets it again and is kept
    // for the next tick.
    if (std::exchange(_isBaseChanged, false)) {
        CaculateFinalHeroAttributes();
        Raise(OnBaseAttributeChanged);
    }
    if (std::exchange(_isBonusChanged, false)) {
        CaculateFinalHeroAttributes();
        Raise(OnBonusAttributeChanged);
    }
}

// Waits until the stats have been still for _delayTime. CaculateFinalHeroAttributes sets the timer
// back to 0, so with a delay of 1.2 seconds, changes at 0 and 1 second are reported together at
// about 2.2.
void PlayerAttribute::Update() {
    if (!_isHeroPowerChanged)
        return;
    _timer += Time::Delta();
    if (_timer < _delayTime)
        return;
    _isHeroPowerChanged = false;
    _timer = 0;
    ShowPowerChange();
}

// Attack 100, dragon attack 50, health 500 and regeneration 100 give 100 + 50 + 100 + 2 = 252.
// Critical stats and the dragon's health do not count.
float PlayerAttribute::PowerOf(const EntityAttribute& stats) {
    return stats._atk + stats._dragonAtk + kPowerPerHp * stats._hp + kPowerPerRegeneration * stats._hpRegen;
}

void PlayerAttribute::ShowPowerChange() {
    // PowerOf is a plain weighted sum, so the power of the difference equals the difference of the
    // two powers.
    const float change = PowerOf(_mainHeroFinalAttributes - _previousHeroPower);
    // The comparison point moves on even when the change is too small to show, so the next toast
    // covers only what happened since this call.
    _previousHeroPower = _mainHeroFinalAttributes.Clone();
    if (std::abs(change) <= kLeastShownPowerChange)
        return;
    const bool gained = change > 0;
    // Only a gain gets a sign here; a loss is passed on as a negative number.
    const std::string text =
        fmt::format("Total Power {}{}", gained ? "+" : "", BigString::ToUIString(change, 2, false));
    Broker::Publish(PowerChangedEvent{text, gained ? kPureGreen : kPureRed});
}

// Starts from the configured base each time, so repeated calls do not pile up. The level counts in
// full: base 100 with 5 per level gives 105 at level 1 and 150 at level 10. Other stats keep what
// they were cloned with.
void PlayerAttribute::CaculateHeroAttribute(int level) {
    for (const auto stat : {&EntityAttribute::_hp, &EntityAttribute::_hpRegen, &EntityAttribute::_atk}) {
        const float growth = static_cast<float>(level) * _mainHeroConfig._attributeInCreasePerLvl.*stat;
        _mainHeroAttributes.*stat = _mainHeroConfig._attributeBase.*stat + growth;
    }
}

void PlayerAttribute::CaculateFinalHeroAttributes() {
    // Hero and coin stats are added first, then scaled by the factors of the owned layers. Attack
    // 100 + 50 with a factor of 1.2 makes 180.
    const EntityAttribute owned = (_mainHeroAttributes + _baseAttribute) * _bonusAttribute;
    // Star and potion percentages are added to each other before they apply: 10 and 5 percent
    // raise 180 to 207, not to 207.9.
    EntityAttribute stats = owned + owned * (GetMainStarBonus() + _mainHeroPotionPower) / 100;
    // Overwrites the product above, so layer factors, stars and potions do not scale the critical
    // stats. Coin upgrades hold fractions and runes hold percentages: 0.05 and 3 give 8 percent.
    stats._critRate = _baseAttribute._critRate * 100 + _runeSlotAttribute._critRate;
    // Summed as fractions and then turned into a percentage, so the rune's share is divided by 100
    // first: 1.5 + 0.2 + 30 / 100 gives 200.
    stats._critDame =
        (_baseAttribute._critDame + _equimentAttribute._critDame + _runeSlotAttribute._critDame / 100) * 100;
    // Boosts multiply last, on top of everything else: a 20 percent boost turns 207 attack into
    // 248.4.
    stats._atk *= 1 + _BoostAttribute._atk / 100;
    stats._hp *= 1 + _BoostAttribute._hp / 100;

    _mainHeroFinalAttributes = stats;
    // Starts the wait for the power toast afresh, whichever source caused the merge.
    _isHeroPowerChanged = true;
    _timer = 0;
    Raise(OnMainHeroFinalAttributeChanged);
}

// Rebuilds the sum of the worn items from nothing. Empty slots and ids without a config are passed
// over. It changes only _equimentAttribute; OnBonusTroopChanged has to add that to the item layer
// before the factors see it.
void PlayerAttribute::CaculateEquimentBonus() {
    MasterData& save = _userData->MasterData();
    _equimentAttribute.SetValue(0);
    for (const auto& [index, slot] : save._heroData.AllEquipmentSlot()) {
        const std::string& id = slot._equipID.Value();
        const auto item = id.empty() ? nullptr : _itemDataMng->GetHeroItem(id);
        if (!item)
            continue;
        const UserItemGeneralData& progress = *save._troopData.GetItemData(id, GameItemType::HeroItem);
        const AttributeLayer main =
            _upgradeManager->GetItemMainAttribute(id, progress.Level().Value(), progress.Star().Value());
        _equimentAttribute.AddValueByType(main._type, main._value);

        const int* piecesWorn = save._heroData._equipmentSetData.Find(item->_equipmentSet);
        for (std::size_t i = 0; piecesWorn && i < item->_setAttributeCondition.size(); ++i) {
            const AttributeLayer& setBonus = item->_setAttribute._config.at(i);
            // A condition is the number of pieces that must be worn: with conditions of 2 and 4,
            // three pieces meet only the first.
            if (item->_setAttributeCondition[i] <= *piecesWorn)
                _equimentAttribute.AddValueByType(setBonus._type, setBonus._value);
        }
    }
}

void PlayerAttribute::OnHeroPotionPowerLevelChanged(EntityAttributeType type, int level) {
    // Sets the percentage for the level instead of adding to it, so the same level may be applied
    // twice. It is called inside the cases so that types outside them store nothing.
    const auto apply = [&] { _mainHeroPotionPower.SetValueByType(type, GetPotionPowerBonus(type, level)); };
    switch (type) {
    case EntityAttributeType::HP:
    case EntityAttributeType::HP_REGEN:
    case EntityAttributeType::ATK:
        apply();
        return OnMainHeroChanged();
    // Skill and dragon potions skip the hero's merge and only tell their own listeners, who can
    // read the value through HeroPotionPowerAttribute.
    case EntityAttributeType::Skill_COOLDOWN:
    case EntityAttributeType::SKILL_DAMAGE:
        apply();
        return Raise(OnSkillAttributeChanged);
    case EntityAttributeType::DRAGON_ATK:
    case EntityAttributeType::DRAGON_HP:
    case EntityAttributeType::DRAGON_HP_REGEN:
        apply();
        return Raise(OnDragonAttributeChanged);
    default:
        return;
    }
}

// Merges at once instead of waiting for the tick, so a caller can read the new final stats
// straight after it returns. The bonus event still comes with the tick.
void PlayerAttribute::OnEquipItemChanged() {
    OnBonusItemChanged(OwnedBonusLayer::HeroItemLayer);
    CaculateFinalHeroAttributes();
}

// Refreshes one layer, then combines all stored layers again from the start, since a product can't
// simply have one old layer taken out. The final stats stay as they were until a merge.
void PlayerAttribute::OnBonusItemChanged(OwnedBonusLayer layer) {
    OnBonusTroopChanged(layer);
    _bonusAttribute.Reset();
    // Percentages add up within a layer but multiply between layers: for a stat that starts at 1,
    // layers of 20 and 50 percent give 1.2 * 1.5 = 1.8.
    for (const auto& [each, percent] : _bonusByLayerDict)
        _bonusAttribute = _bonusAttribute * (EntityAttribute() + percent / 100);
    _gameBonusAttribute.Reset();
    for (const auto& [each, bonus] : _gameBonusByLayerDict)
        _gameBonusAttribute = _gameBonusAttribute + bonus;
    _isBonusChanged = true;
}

void PlayerAttribute::OnBonusTroopChanged(OwnedBonusLayer layer) {
    EntityAttribute& percent = _bonusByLayerDict[layer];
    // Indexing may just have created the entry with default stats, while percentages have to be
    // summed from 0.
    percent.SetValue(0);
    _gameBonusByLayerDict[layer].Reset();

    const TroopData& owned = _userData->MasterData()._troopData;
    const auto addOwned = [&](const auto& records, GameItemType type) {
        for (const auto& [id, record] : records) {
            // A record at level 0 adds no bonus.
            if (record._Level.Value() > 0)
                AddLayers(percent, _upgradeManager->GetOwnedBonusAtLevel(id, type, record._Level.Value()));
        }
    };
    switch (layer) {
    case OwnedBonusLayer::TroopLayer:
        return addOwned(owned._troopListData, GameItemType::Troop);
    case OwnedBonusLayer::HeroLayer:
        return addOwned(owned._heroListData, GameItemType::Hero);
    case OwnedBonusLayer::DragonLayer:
        return addOwned(owned._dragonListData, GameItemType::Dragon);
    case OwnedBonusLayer::SkillLayer:
        return addOwned(owned._skillListData, GameItemType::Skill);
    case OwnedBonusLayer::HeroItemLayer:
        addOwned(owned._heroItemListData, GameItemType::HeroItem);
        // Worn items count on top of the owned bonus, so their sum is refreshed here before it is
        // added.
        CaculateEquimentBonus();
        percent = percent + _equimentAttribute;
        return;
    case OwnedBonusLayer::RuneLayer:
        addOwned(owned._heroRuneItemData, GameItemType::Rune);
        // Uses the slot sum as it stands. After a change of slots or of a worn rune's level,
        // OnRuneSlotChanged has to rebuild it first.
        percent = percent + _runeSlotAttribute;
        return;
    default:
        return;
    }
}

// The order matters: the slots are summed, the layer takes the sum in, the merge applies it, and
// only then are listeners told.
void PlayerAttribute::OnRuneSlotChanged() {
    TroopData& owned = _userData->MasterData()._troopData;
    _runeSlotAttribute.SetValue(0);
    for (const auto& [index, slot] : owned.RuneSlots()) {
        const std::string& id = slot._equipID.Value();
        if (id.empty())
            continue;
        // A worn rune needs a record in the save, since its level is read from there.
        const int level = owned.GetItemData(id, GameItemType::Rune)->Level().Value();
        const AttributeLayer main = _upgradeManager->GetRuneAttributeAtLevel(id, level);
        _runeSlotAttribute.AddValueByType(main._type, main._value);
    }
    OnBonusItemChanged(OwnedBonusLayer::RuneLayer);
    CaculateFinalHeroAttributes();
    Raise(OnRuneAttributeChanged);
}

void PlayerAttribute::OnBoostBonusChanged() {
    for (std::size_t i = 0; i < kBoostedStats.size(); ++i) {
        // The position doubles as the enum value, so kBoostedStats has to keep the order of
        // BlessingType.
        const auto type = static_cast<BlessingType>(i);
        const BlessingConfig* boost = _blessingMng->GetConfig(type);
        const bool isOn = _blessingMng->GetUserDataByType(type).IsActive.Value();
        // A boost that is off or has no config writes 0, which is how an expired one leaves the
        // stats.
        _BoostAttribute.*kBoostedStats[i] = boost && isOn ? static_cast<float>(boost->_baseBonus) : 0;
    }
    CaculateFinalHeroAttributes();
    Raise(OnBoostAttributeChanged);
}

// At 2.5 percent per level, level 4 gives 10. A type without an entry gives 0, and with two
// entries for a type the first one counts.
float PlayerAttribute::GetPotionPowerBonus(EntityAttributeType type, int level) const {
    const auto& potions = _mainHeroConfig._heroPotionPowrConfig;
    const auto potion = std::ranges::find(potions, type, &MainHeroPotionPowrConfig::_type);
    return potion == potions.end() ? 0 : potion->_percenPerLvl * static_cast<float>(level);
}

EntityAttribute PlayerAttribute::GetMainStarBonus() const {
    // Starts from explicit zeros because these percentages are added to the potions' in the merge.
    EntityAttribute percent(0);
    AddLayers(percent, EarnedLayers(_mainHeroConfig._starBonusConfig, _userData->MasterData()._heroData._star.Value()));
    return percent;
}

// Adds the layers of all configured roles into one set, each by that role's own level.
EntityAttribute PlayerAttribute::GetRoleBonus() const {
    EntityAttribute bonus;
    for (const MainHeroRoleBonus& role : _mainHeroConfig._roleConfig) {
        const int level = _userData->MasterData()._heroData.GetRoleData(role._role)._level.Value();
        AddLayers(bonus, EarnedLayers(role._starBonus, level));
    }
    return bonus;
}

int PlayerAttribute::GetRequireToUpStar(int toStar) const {
    // Star 2 reads entry 1, the price of going from star 1 to 2. Anything outside the list gives
    // -1.
    return EntryOrNone(_mainHeroConfig._RequireToUpStar, toStar - 1);
}

int PlayerAttribute::GetRequireStarUpHeroTo(int nextStar) const {
    const std::vector<int>& prices = _mainHeroConfig._RequireToUpStar;
    return nextStar < std::ssize(prices) ? EntryOrNone(prices, nextStar - 2) : -1;
}

// The need grows in a straight line with the target level, on top of a fixed base. EnhanceHeroLvl
// asks for the current level + 1.
int PlayerAttribute::GetRequireLevelUpHeroTo(int nextLevel) const {
    const float growth = _mainHeroConfig._increaseRequirePerLvl * static_cast<float>(nextLevel);
    return _mainHeroConfig._baseRequireLvlUp + Saturate(growth);
}

int PlayerAttribute::GetMaxHeroLevel() const {
    // A hero still at star 0 gets the cap of the first star. A star beyond the list makes `at`
    // throw.
    const int star = std::max(_userData->MasterData()._heroData._star.Value(), 1);
    return _mainHeroConfig._maxLvlByStar.at(static_cast<std::size_t>(star - 1));
}

// A press at the level cap costs nothing. Below it the shares are spent even when the result is
// false, because they stay as experience for the next press.
bool PlayerAttribute::EnhanceHeroLvl() {
    MasterData& save = _userData->MasterData();
    const UserHeroData& hero = save._heroData;
    if (hero._level.Value() >= GetMaxHeroLevel())
        return false;
    save._currencyData.AddCurrency(CurrencyType::Hero_share, -kSharesPerPress);
    hero._currentExp.Add(kSharesPerPress);
    if (hero._currentExp.Value() < GetRequireLevelUpHeroTo(hero._level.Value() + 1))
        return false;
    // Experience beyond the need is dropped: with a need of 12, the third press brings 15, and the
    // new level starts at 0 and not at 3.
    hero._currentExp.Set(0);
    hero._potionPoint.Add(kPotionPointsPerLevel);
    // The level rises last, so whoever reacts to it finds the experience and potion points already
    // settled.
    hero._level.Add(1);
    return true;
}

bool PlayerAttribute::IsWeaponItem(HeroItemType type) {
    using enum HeroItemType;
    return type == WEAPON_Sword || type == WEAPON_Bow || type == WEAPON_Swand || type == WEAPON_TH_Sword;
}

// Each weapon type fits exactly one class. An item that is not a weapon fits none, so armour and
// the like need IsWeaponItem asked first.
bool PlayerAttribute::IsWeaponMatchClass(HeroItemType type, HeroClassType heroClass) {
    using enum HeroItemType;
    using enum HeroClassType;
    return (type == WEAPON_Sword && heroClass == Class_Sword) || (type == WEAPON_Bow && heroClass == Class_Archer) ||
           (type == WEAPON_Swand && heroClass == Class_Mage) ||
           (type == WEAPON_TH_Sword && heroClass == Class_TH_Sword);
}

} // namespace fh
