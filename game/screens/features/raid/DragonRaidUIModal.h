#pragma once

#include "framework/screens/UIModal.h"

namespace fh {

class AdsService;
class BattleSimulator;
class Button;
class Character3DShow;
class CloudService;
class Label;
class LeaderboadUIItem;
class PlayerProfile;
struct LeaderboardUserData;

/// The door to the dark dragon: the keys, the player's standing, and the leaderboard.
class DragonRaidUIModal : public UIModal {
public:
    static void Describe(Type<DragonRaidUIModal>& type);
    static Task<> OpenMenu();

    Task<> PopulateDataAsync(ScreenData data) override;
    Task<> OnShow() override;
    Task<> OnHide() override;

    // The key is spent on entering, whatever comes of the fight.
    void StartBattle();
    Task<> StartByAds();
    /// Shows the last known rank, and asks for a new one.
    void GetUserRank();
    void RequestLeaderBoad();

private:
    void OnDependenciesReady() override;

    void Enter(const Cell<BigDouble>& keys);
    /// Absent leaders could not be fetched.
    void ShowLeaders(const std::optional<std::vector<LeaderboardUserData>>& leaders) const;

    Ref<Character3DShow> _dragon3d;
    Ref<Button> _EnterBtn;
    Ref<Button> _adsBtn;
    Ref<Button> _leaderboardBtn;
    Ref<BattleSimulator> _battle;
    Ref<AdsService> _ads;
    Ref<Label> _keyValue;
    Ref<Label> _adsKeyValue;
    /// Holds the player's own rank, name and score.
    Ref<LeaderboadUIItem> _ownRow;
    Ref<PlayerProfile> _userData;
    Ref<CloudService> _cloude;
    Ref<GameObject> _leaderBoad;
    Ref<GameObject> _loadingLD;
    /// Shown for a board without scores.
    Ref<GameObject> _noLeaders;
    /// Shown for a board that could not be fetched.
    Ref<GameObject> _notLoaded;
    Ref<LeaderboadUIItem> _rankUIPref;
    Ref<Transform> _rankRoot;
    Cell<BigDouble> _keys;
    Cell<BigDouble> _adKeys;
};

} // namespace fh
