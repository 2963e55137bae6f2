/*
 * Runs the clock that sends a pooled effect back, and holds the helpers by which other code asks
 * about and returns pooled objects. They all read the object's PoolItemHandler; an object without
 * one counts as neither pooled nor handed out.
 */
#include "game/battle/projectiles/AutoReturnPool.h"

#include "engine/animation/ParticleSystem.h"
#include "framework/screens/ObjectPoolManager.h"
#include "framework/screens/PoolItemHandler.h"
#include "game/battle/GlobalConfig.h"

namespace fh {
namespace {

const RegisterType<AutoReturnPool, ZORBehaviour> kAutoReturnPool("AutoReturnPool");

} // namespace

void AutoReturnPool::Describe(Type<AutoReturnPool>& type) {
    type.Field("_usingBattleTime", &AutoReturnPool::_usingBattleTime);
    type.Field("_timeLife", &AutoReturnPool::_timeLife);
}

// A pooled copy is used again and again, so the clock has to restart here.
void AutoReturnPool::Init(float timeLife, bool isUsingBattleTime) {
    _timeLife = timeLife;
    _usingBattleTime = isUsingBattleTime;
    _timer = 0;
    SetActive(true);
}

void AutoReturnPool::Update() {
    // In battle time a life of 1 second is over after half a second at double speed.
    _timer += Time::Delta() * (_usingBattleTime ? GlobalConfig::BattleSpeed.Value() : 1);
    if (_timer >= _timeLife)
        ReturnIfHandedOut(GetObject());
}

bool IsPooled(const GameObject& item) {
    // A copy of a pooled object has a handler too, but one that was never told its pool.
    const Ref<PoolItemHandler> handler = item.GetComponent<PoolItemHandler>();
    return handler && handler->PoolHash() != -1;
}

bool IsHandedOut(const GameObject& item) {
    const Ref<PoolItemHandler> handler = item.GetComponent<PoolItemHandler>();
    return handler && handler->IsActive();
}

// An object that is not handed out is left as it is, still active if it was.
bool ReturnIfHandedOut(GameObject& item) {
    if (!IsHandedOut(item))
        return false;
    ObjectPoolManager::ReturnItem(&item);
    item.SetActive(false);
    return true;
}

// The effect's object must carry both AutoReturnPool and ParticleSystem, as neither is checked
// for. Its life runs in plain time, not battle time.
Ref<GameObject> PlayPooledEffect(const ParticleSystem& effect, Vec3 position) {
    const Ref<GameObject> copy = ObjectPoolManager::GetItem(&effect.GetObject());
    copy->GetTransform().SetPosition(position);
    copy->GetComponent<AutoReturnPool>()->Init(effect.GetDuration());
    copy->GetComponent<ParticleSystem>()->Play();
    return copy;
}

} // namespace fh
