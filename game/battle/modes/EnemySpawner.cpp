/*
 * Loads an enemy, places it at a spawn point and gives it attributes scaled to the stage.
 * SpawnEnemy is a coroutine, so the wave it was called for can end while it waits. It therefore
 * takes a token from _spawns at the start and checks it after loading, and SetUp checks it once
 * more after initialising. AbandonSpawns invalidates the tokens handed out so far.
 */
#include "game/battle/modes/EnemySpawner.h"

#include "engine/assets/ContentCheck.h"
#include "engine/core/Math.h"
#include "game/battle/PooledInstance.h"
#include "game/battle/combatants/EnemyBase.h"
#include "game/data/TroopDataMng.h"

#include <glm/gtc/constants.hpp>

namespace fh {

namespace {

constexpr float kLeastScatter = 0.05f;
constexpr float kMostScatter = 0.2f;

const RegisterType<EnemySpawner, ZORBehaviour> kEnemySpawner("EnemySpawner");

template <class T>
const T& AnyOf(const std::vector<T>& list) {
    // On an empty list `at` throws; Validate asks for filled lists beforehand.
    return list.at(AsIndex(Random::Shared().Range(0, static_cast<int>(list.size()))));
}

// Works on a copy, since the configured attributes are shared by later spawns. Bosses keep their
// configured attack speed.
EntityAttribute Scaled(EntityAttribute attribute, const EnemyConfigAtlevel& bonus, bool isBoss) {
    attribute._atk *= isBoss ? bonus._bossAtk : bonus._atk;
    attribute._hp *= isBoss ? bonus._bossHP : bonus._hp;
    if (!isBoss)
        attribute._atkSpd += bonus._atkSpd;
    return attribute;
}

/// Belongs to nobody: an enemy whose set-up outlasts its spawner must still be taken away.
Task<> SetUp(Ref<EnemyBase> enemy, std::shared_ptr<TroopConfig> config, EntityAttribute attribute, std::uint64_t coins,
             CancellationToken wave) {
    co_await enemy->Init(attribute, config->_ability);
    co_await enemy->InitLockAbilities(config->_listLockAbility);
    enemy->SetRewardCoin(coins);
    // The wave may have ended during either wait above; without this check its enemy would stay on
    // into the next one.
    if (wave.IsCancelled())
        enemy->ReturnObject(false);
}

} // namespace

void EnemySpawner::Describe(Type<EnemySpawner>& type) {
    type.Field("_listSpawnPos", &EnemySpawner::_listSpawnPos);
    type.Field("_bossSpawnPos", &EnemySpawner::_bossSpawnPos);
    type.Field("defaultEnemyId", &EnemySpawner::defaultEnemyId);
    type.Inject("_troopData", &EnemySpawner::_troopData);
    type.Field("_testMobs", &EnemySpawner::_testMobs);
    type.Field("_testBoss", &EnemySpawner::_testBoss);
    type.Field("_enableTest", &EnemySpawner::_enableTest);
}

Task<> EnemySpawner::SpawnEnemy(std::string enemyId, EnemyConfigAtlevel bonusByLevel, std::uint64_t coinBonus,
                                bool isBoss) {
    // Taken before the first wait: a token fetched later could belong to the next wave and would
    // let this spawn through.
    const CancellationToken wave = _spawns.Token();
    const std::string id = ChooseId(std::move(enemyId), isBoss);
    Ref<GameObject> source = co_await Assets::LoadAsync<GameObject>(id);
    if (!source)
        source = co_await Assets::LoadAsync<GameObject>(defaultEnemyId);
    const std::shared_ptr<TroopConfig> config = _troopData->GetEnemy(id);
    if (_BattleQuited || wave.IsCancelled() || !source || !config)
        co_return;
    const Ref<EnemyBase> enemy = Place(source, isBoss)->GetComponent<EnemyBase>();
    co_await SetUp(enemy, config, Scaled(config->_attribute, bonusByLevel, isBoss), coinBonus, wave);
}

// Draws a point on the circle of that radius in the x-y plane, and draws again while x or y is
// almost exactly 1. With a distance of 0 and a centre at x = 1 no draw can succeed, so the loop
// gives up after 100 and returns the last point.
Vec3 EnemySpawner::GetRandomPointAroundBossSpawnPos(Vec3 center, float distance) {
    constexpr float kTolerance = 1e-6f;
    constexpr int kMostDraws = 100;
    const auto isOne = [](float value) { return std::abs(value - 1) < kTolerance * std::max(std::abs(value), 1.0f); };
    Vec3 point = center;
    for (int draw = 0; draw < kMostDraws; ++draw) {
        const float angle = Random::Shared().Range(0.0f, glm::two_pi<float>());
        point = center + Vec3(std::cos(angle), std::sin(angle), 0) * distance;
        if (!isOne(point.x) && !isOne(point.y))
            break;
    }
    return point;
}

void EnemySpawner::ZORAwake() {
    LocalContext().Register<EnemySpawner>(this);
}

void EnemySpawner::Validate(ContentCheck& check) const {
    check.Require(!_listSpawnPos.empty() && _bossSpawnPos, "a spawner needs a spawn point and a boss point");
    check.Require(!_enableTest || (!_testMobs.empty() && !_testBoss.empty()), "_enableTest needs both test lists");
}

// The test lists come first, then defaultEnemyId; the requested id counts when neither applies.
std::string EnemySpawner::ChooseId(std::string requested, bool isBoss) const {
    if (_enableTest)
        return AnyOf(isBoss ? _testBoss : _testMobs);
    return defaultEnemyId.empty() ? requested : defaultEnemyId;
}

Ref<GameObject> EnemySpawner::Place(Ref<GameObject> source, bool isBoss) const {
    const Ref<Transform> point = isBoss ? _bossSpawnPos : AnyOf(_listSpawnPos);
    const float scatter = Random::Shared().Range(kLeastScatter, kMostScatter);
    // One scatter value shifts y and z alike: 0.1 moves the enemy by (0, 0.1, 0.1).
    const Ref<GameObject> instance = PooledInstance(source, point->GetPosition() + Vec3(0, scatter, scatter));
    instance->GetTransform().SetRotation(point->GetRotation());
    return instance;
}

} // namespace fh
