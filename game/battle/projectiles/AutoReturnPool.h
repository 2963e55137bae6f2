#pragma once

#include "framework/core/ZORBehaviour.h"

namespace fh {

class ParticleSystem;

/// Gives a short-lived effect back to its pool.
class AutoReturnPool : public ZORBehaviour {
public:
    static void Describe(Type<AutoReturnPool>& type);

    void Init(float timeLife, bool isUsingBattleTime = false);
    void Update() override;

private:
    bool _usingBattleTime = false;
    float _timeLife = 1;
    float _timer = 0;
};

/// Whether a pool made the object.
bool IsPooled(const GameObject& item);

/// Whether the object is out of a pool and has yet to be given back.
bool IsHandedOut(const GameObject& item);

/// Gives the object back and deactivates it, if it is handed out. Says whether it did.
bool ReturnIfHandedOut(GameObject& item);

/// Plays a pooled copy of an effect that carries `AutoReturnPool`, for the length of its particles.
Ref<GameObject> PlayPooledEffect(const ParticleSystem& effect, Vec3 position);

} // namespace fh
