#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/battle/formation/Formation.h"

namespace fh {

class FollowCamera;
class InventoryHelper;
class PlayerProfile;
class TroopDataMng;
struct TroopConfig;

/// Keeps one troop's squad on the battlefield: a soldier for each unit the player owns.
class TroopGroupMng : public ZORBehaviour {
public:
    static void Describe(Type<TroopGroupMng>& type);

    /// Brings the squad up to `lvl` soldiers, as far as it has positions.
    Task<> OnTroopLevelChanged(int lvl);
    const std::vector<Ref<CharacterBase>>& Soldiers() const { return _alltroops; }

private:
    void OnDependenciesReady() override;
    void Validate(ContentCheck& check) const override;

    Task<> AddSoldier(Vec3 position);
    void OnBattleStarted(GameMode mode);

    std::vector<Ref<Transform>> _troopPos;
    std::vector<TroopPosByGameMode> _gameModePos;
    std::string _troopID;
    Ref<InventoryHelper> _invenHelper;
    Ref<PlayerProfile> _playerProfile;
    Ref<TroopDataMng> _troopData;
    Ref<FollowCamera> _trackerCam;

    /// Counts those still being set up too.
    int _TotalSpawned = 0;
    std::vector<Ref<CharacterBase>> _alltroops;
    std::shared_ptr<TroopConfig> _troopConfig;
    GameMode _previousMode = GameMode::NORMAL_MODE;
};

} // namespace fh
