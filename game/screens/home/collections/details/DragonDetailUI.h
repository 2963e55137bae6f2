#pragma once

#include "game/screens/home/collections/details/HeroDetail.h"

namespace fh {

class Character3DShow;
class GameQuestManager;
class PlayerAttribute;
class PlayerProfile;
class StarBonusUI;
struct UserTroop;

/// A dragon's page, which also unlocks the dragon and spends star stones on a chance of its next star.
class DragonDetailUI : public HeroDetail {
public:
    static void Describe(Type<DragonDetailUI>& type);

    void OnLevelChanged(int lvl) override;
    void OnProgressChanged(int value) override;
    Task<> BindData(Ref<IInventoryUIData> data) override;
    virtual void SetStarbonus();

    /// From now on every dragon is shown as unlocked.
    void ForceShowDragon();
    /// The price is spent whether or not the star is won.
    void AwakenDragon();
    void UnlockDragon();

private:
    void OnDependenciesReady() override;

    void CheckMaxLevel(int level, int star) const;
    void OnStarChanged(int star);
    void OnlockStateChanged(int progress, int level) const;
    void ShowUpgradeNoti(bool isSuccess) const;
    int PriceOfStarAfter(int star) const;
    bool CanAwaken(int star) const;

    Ref<PlayerProfile> _userData;
    Ref<Character3DShow> _charShow;
    Ref<PlayerAttribute> _playerAttribute;
    Ref<GameQuestManager> _questMng;

    Ref<Button> _AwakenBtn;
    Ref<Button> _unlockBtn;
    Ref<GameObject> _awakenCondition;
    Ref<Transform> _startUIRoot;
    Ref<Sprite> _activeStarIcon;
    Ref<Sprite> _deactiveStarIcon;
    Ref<GameObject> _lockLayer;
    Ref<GameObject> _unlockable;
    Ref<GameObject> _unlocked;
    std::vector<Ref<StarBonusUI>> _starBonus;
    Ref<Label> _starUpRequire;
    Ref<GameObject> _notitranform;
    int hardCodeMaxStar = 5;
    Ref<Label> _skillName;
    Ref<Label> _skillDes;
    Ref<GameObject> _skillNone;
    Ref<GameObject> _skillRoot;
    Ref<Image> _bgColorByRarity;

    /// The bound dragon's record in the save.
    UserTroop* _dragonData = nullptr;
    ScopedSubscription StarDispos;
    bool _isForceShowDragon = false;
    /// Unset until a binding's first notification, which is no cause for an effect.
    bool registeredStar = false;
    bool registerdLvl = false;
};

} // namespace fh
