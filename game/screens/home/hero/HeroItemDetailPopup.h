#pragma once

#include "game/screens/home/collections/details/TroopDetail.h"

namespace fh {

class PlayerProfile;
class StarUIHelper;
class TroopDataMng;
class UserHeroData;
struct AttributeLayer;
struct HeroItemConfig;

/// The page of a piece of equipment. It compares the piece with the one worn, and spends stones on a chance of a star.
class HeroItemDetailPopup : public TroopDetail {
public:
    static void Describe(Type<HeroItemDetailPopup>& type);

    void ZORStart() override;
    Task<> BindData(Ref<IInventoryUIData> data) override;
    void OnLevelChanged(int lvl) override;
    void OnStarChanged(int star);

    void Equip();
    void Detach();
    /// The price is spent whether or not the star is won.
    void Awaken();
    /// Lights the bonuses for which enough of the set is worn.
    void CheckEquipmentSet() const;
    void ShowUpgradeNoti(bool isSuccess) const;

private:
    UserHeroData& Hero() const;
    const Cell<bool>& IsEquiped() const;
    const Cell<BigDouble>& Stones() const;
    bool IsSlotOpen() const;
    int StarPrice() const;
    bool CanPayForStar() const;
    /// With the piece's level and stars.
    AttributeLayer MainAttributeOf(const HeroItemConfig& item) const;

    void ShowKind() const;
    void ShowSet() const;
    void ShowComparison(float value) const;
    void ShowEquipButtons() const;
    void ShowAwakenButton() const;

    Ref<TroopDataMng> _itemDataMng;
    Ref<PlayerProfile> _userData;
    Ref<OwnedBonusUI> _mainAttribute;
    Ref<OwnedBonusUI> _setBonusAttribute;
    Ref<GameObject> _setBonusRoot;
    Ref<Label> _setBonusTile;
    Ref<Image> _rarityColored;
    Ref<Image> _iconBg;
    Ref<Image> _rIcon;
    Ref<Button> _EquipBtn;
    Ref<Button> _detachBtn;
    Ref<Button> _awakenBtn;
    Ref<Label> _starUpRequire;
    Ref<Label> _staBonusTxt;
    Ref<Label> _equipRequirementTxt;
    /// Says why a piece in an open slot cannot be worn yet.
    Ref<Label> _levelRequirementTxt;
    Ref<GameObject> _notitranform;
    int hardCodeMaxStar = 10;
    Ref<StarUIHelper> _starUIRoot;
    Ref<Image> _weaponTypeIcon;
    Ref<Sprite> _sword;
    Ref<Sprite> _bow;
    Ref<Sprite> _th_sword;
    Ref<Sprite> _swand;
    ScopedSubscription _equipedDis;
    ScopedSubscription StarDispos;
    ScopedSubscription _heroLvlDispos;
    ScopedSubscription _stoneDispos;
    std::shared_ptr<HeroItemConfig> _itemConfig;
};

} // namespace fh
