#pragma once

#include "framework/core/ZORBehaviour.h"

namespace fh {

class Animator;
class AudioMng;
class GameQuestManager;
class HoldButton;
class IInventoryUIData;
class Image;
class InventoryHelper;
class Label;
class PlayerProfile;
class Slider;
class TroopDataMng;
class ZORTrackingMng;
struct TroopConfig;
struct UserTroop;

/// One troop's row: hero shards fill its bar, and an overflowing bar adds a soldier to the squad.
class TroopUpgradePanel : public ZORBehaviour {
public:
    static void Describe(Type<TroopUpgradePanel>& type);

    Task<> BindData(std::string id);
    /// Spends one shard. The hold button fires only while the player has some.
    void Enhance();
    Ref<HoldButton> EnhanceBtn() const { return _enhencedBtn; }

private:
    void OnDependenciesReady() override;

    void WatchSave();
    int SquadLimit() const;
    bool IsFull() const;
    /// The progress that the next soldier takes.
    int Requirement() const;
    void ShowSquad() const;
    void ShowProgress() const;

    Ref<InventoryHelper> _invenHelper;
    Ref<TroopDataMng> _troopConfig;
    Ref<PlayerProfile> _userData;
    Ref<GameQuestManager> _questMng;
    Ref<AudioMng> _audio;
    Ref<ZORTrackingMng> _tracking;
    std::shared_ptr<TroopConfig> _config;
    Ref<IInventoryUIData> _invenData;
    UserTroop* _userTroop = nullptr;
    bool _ready = false;
    Ref<Image> _icon;
    Ref<Label> _name;
    Ref<Label> _progress;
    Ref<Label> _numberValue;
    Ref<Label> _maxCap;
    Ref<Slider> _sliderProgress;
    Ref<HoldButton> _enhencedBtn;
    Ref<GameObject> _max;
    Ref<GameObject> _lock;
    Ref<Animator> _fadeAnim;
    std::string _id;
};

/// Makes a row for every troop of the catalogue.
class TroopUpgradeGroup : public ZORBehaviour {
public:
    static void Describe(Type<TroopUpgradeGroup>& type);

private:
    void OnDependenciesReady() override;

    Ref<TroopUpgradePanel> _itemPref;
    Ref<Transform> _root;
    Ref<TroopDataMng> _troopMng;
};

} // namespace fh
