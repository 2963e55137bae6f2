#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/data/HeroTypes.h"
#include "game/progression/MainHeroData.h"

namespace fh {

class BlessingMng;
class PlayerProfile;
class TroopDataMng;
class UpgradeDataMng;

/// Published when the hero's total power has changed by enough to show: what to say, in the colour of a gain or loss.
struct PowerChangedEvent {
    std::string _text;
    Color _color;
};

/// Turns everything the player owns into the stats that the battle uses, and announces their changes.
/// The vectors it hands out stay in place for its whole life, so readers may hold them by reference.
class PlayerAttribute : public ZORBehaviour {
public:
    /// The hero shares that one press of the level-up button turns into experience.
    static constexpr int kSharesPerPress = 5;

    static void Describe(Type<PlayerAttribute>& type);

    /// From the coin upgrades. Its critical rate and damage are fractions.
    const EntityAttribute& BaseAttrbute() const { return _baseAttribute; }
    /// The factors from everything owned.
    const EntityAttribute& BonusAttrbute() const { return _bonusAttribute; }
    const EntityAttribute& RuneSlotAttrbute() const { return _runeSlotAttribute; }
    EntityAttribute& MainHeroAttributes() { return _mainHeroAttributes; }
    /// Its critical rate and damage are percentages. The hero writes the range of his class into it.
    EntityAttribute& MainHeroFinalAttributes() { return _mainHeroFinalAttributes; }
    const EntityAttribute& HeroPotionPowerAttribute() const { return _mainHeroPotionPower; }
    const EntityAttribute& BoostAttribute() const { return _BoostAttribute; }
    const MainHeroData& MainHeroConfig() const { return _mainHeroConfig; }
    /// A layer's percentages, or null for one that was never computed.
    const EntityAttribute* GetBonusByLayer(OwnedBonusLayer layer) const { return _bonusByLayerDict.Find(layer); }

    /// The one figure that sums up a set of stats.
    static float PowerOf(const EntityAttribute& stats);

    void CaculateHeroAttribute(int level);
    void CaculateFinalHeroAttributes();
    void CaculateEquimentBonus();

    void OnHeroPotionPowerLevelChanged(EntityAttributeType type, int level);
    void OnEquipItemChanged();
    void OnBonusItemChanged(OwnedBonusLayer layer);
    void OnBonusTroopChanged(OwnedBonusLayer layer);
    void OnRuneSlotChanged();
    void OnBoostBonusChanged();

    float GetPotionPowerBonus(EntityAttributeType type, int level) const;
    EntityAttribute GetMainStarBonus() const;
    EntityAttribute GetRoleBonus() const;

    /// Star stones, or -1 for a star without a price.
    int GetRequireToUpStar(int toStar) const;
    int GetRequireStarUpHeroTo(int nextStar) const;
    int GetRequireLevelUpHeroTo(int nextLevel) const;
    int GetMaxHeroLevel() const;
    /// One press of the level-up button; true when the level rose.
    bool EnhanceHeroLvl();

    static bool IsWeaponItem(HeroItemType type);
    static bool IsWeaponMatchClass(HeroItemType type, HeroClassType heroClass);

    EntityAttribute BaseValue;
    /// The growth factor of each coin upgrade.
    EntityAttribute UpgradePercen;
    GameAttribute _gameBonusAttribute;

    // Each notifies at every change; the first two at most once a second.
    Cell<bool> OnBaseAttributeChanged;
    Cell<bool> OnBonusAttributeChanged;
    Cell<bool> OnMainHeroAttributeChanged;
    Cell<bool> OnMainHeroFinalAttributeChanged;
    Cell<bool> OnDragonAttributeChanged;
    Cell<bool> OnRuneAttributeChanged;
    Cell<bool> OnSkillAttributeChanged;
    Cell<bool> OnBoostAttributeChanged;

private:
    void OnDependenciesReady() override;
    void Update() override;
    void Validate(ContentCheck& check) const override;

    void WatchHero();
    void WatchCoinUpgrades();
    void OnMainHeroChanged();
    void AnnouncePendingChanges();
    void ShowPowerChange();

    Ref<PlayerProfile> _userData;
    Ref<UpgradeDataMng> _upgradeManager;
    Ref<BlessingMng> _blessingMng;
    Ref<TroopDataMng> _itemDataMng;
    MainHeroData _mainHeroConfig;

    EntityAttribute _baseAttribute;
    EntityAttribute _bonusAttribute;
    EntityAttribute _equimentAttribute;
    EntityAttribute _runeSlotAttribute;
    EntityAttribute _mainHeroAttributes;
    EntityAttribute _mainHeroFinalAttributes;
    EntityAttribute _previousHeroPower;
    EntityAttribute _mainHeroPotionPower{0};
    EntityAttribute _BoostAttribute{0};
    OrderedMap<OwnedBonusLayer, EntityAttribute> _bonusByLayerDict;
    OrderedMap<OwnedBonusLayer, GameAttribute> _gameBonusByLayerDict;

    bool _isBaseChanged = false;
    bool _isBonusChanged = false;
    bool _isHeroPowerChanged = false;
    float _timer = 0;
    /// Seconds of quiet before the power toast, so that a burst of upgrades gives one.
    float _delayTime = 1.2f;
};

} // namespace fh
