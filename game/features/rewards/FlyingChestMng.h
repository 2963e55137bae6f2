#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/data/GameItemType.h"
#include "game/data/Rarity.h"

namespace fh {

class AdsService;
class Animator;
class Button;
class IInventoryUIData;
class InventoryCardView;
class Image;
class InventoryHelper;
class Label;
class PlayerProfile;
class ServerTimeUpdated;
class Sprite;
class TroopDataMng;

/// The faces of the chest's die. Those named for shares and stones pay coins or cash.
enum class RewardTypeAll {
    C_Gold,
    C_Gem,
    C_TroopShare,
    I_Equipment,
    I_Dragon,
    I_Skill,
    I_StarSone,
    I_ItemStone,
    Count
};

/// Sends a chest by from time to time, whose random reward is had for an advertisement.
class FlyingChestMng : public ZORBehaviour {
public:
    static void Describe(Type<FlyingChestMng>& type);

    Task<> ShowChets();
    Task<> PrepareReward();
    void SetRewardData(bool isCurrency, Ref<Sprite> icon, BigDouble value);
    void SetRewardItem(Ref<IInventoryUIData> data, int amount);
    void OnCloseClicked();
    Task<> Close();
    Task<> OnRewardClicked();

private:
    void OnDependenciesReady() override;
    void Update() override;

    int HighestStage() const;
    std::string PickItem(GameItemType type, Rarity rarity) const;

    Ref<PlayerProfile> _userData;
    Ref<ServerTimeUpdated> serverTimeUpdated;
    Ref<InventoryHelper> _invenHelper;
    Ref<TroopDataMng> _troopData;
    Ref<AdsService> _adsService;
    /// Seconds between two chests.
    float _showChestTime = 0;
    float _showChestDuration = 0;
    int _unlockLvl = 4;
    std::string _outAnimTriger = "Out";
    Ref<Button> _closeBtn;
    Ref<Button> _claimBtn;
    Ref<GameObject> _chestRoot;
    Ref<GameObject> _currencyRoot;
    Ref<Image> _currencyIcon;
    Ref<Label> _rewardValue;
    Ref<InventoryCardView> _itemUI;
    Ref<Label> _itemAmount;

    Ref<Animator> _animator;
    Ref<GameObject> _chestObj;
    float _chestCoundown = 0;
    bool _isShowing = false;
    bool _isClosing = false;
    /// Ends the waits of a chest that has begun to leave.
    CancellationSource _visit;
    RewardTypeAll _rType = RewardTypeAll::C_Gold;
    BigDouble _rValue;
    std::string _rID;
};

} // namespace fh
