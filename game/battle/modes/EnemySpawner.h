#pragma once

#include "game/battle/modes/EnemyPowerMng.h"

namespace fh {

class TroopDataMng;

/// Puts enemies into the battle at its mode's spawn points, as strong as the stage asks.
class EnemySpawner : public ZORBehaviour {
public:
    static void Describe(Type<EnemySpawner>& type);

    /// `coinBonus` is what the enemy pays when it dies.
    Task<> SpawnEnemy(std::string enemyId, EnemyConfigAtlevel bonusByLevel, std::uint64_t coinBonus, bool isBoss);
    /// The spawns that are under way come to nothing.
    void AbandonSpawns() { _spawns.Restart(); }

    static Vec3 GetRandomPointAroundBossSpawnPos(Vec3 center, float distance);

    /// Once set, no spawn completes.
    bool _BattleQuited = false;

private:
    void ZORAwake() override;
    void ZOROnDestroy() override { AbandonSpawns(); }
    void Validate(ContentCheck& check) const override;

    std::string ChooseId(std::string requested, bool isBoss) const;
    Ref<GameObject> Place(Ref<GameObject> source, bool isBoss) const;

    std::vector<Ref<Transform>> _listSpawnPos;
    Ref<Transform> _bossSpawnPos;
    /// Replaces every requested id unless empty.
    std::string defaultEnemyId;
    Ref<TroopDataMng> _troopData;
    std::vector<std::string> _testMobs;
    std::vector<std::string> _testBoss;
    /// Draws the ids from the test lists.
    bool _enableTest = true;
    CancellationSource _spawns;
};

} // namespace fh
