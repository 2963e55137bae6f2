#pragma once

#include "engine/core/Cell.h"
#include "engine/scene/GameObject.h"

#include <string>

namespace fh {

enum class EntityAttributeType;

/// What every part of the battle shares: the tags of the two sides and the battle's own speed.
class GlobalConfig {
public:
    static constexpr const char* ENEMY_TAG = "Enemy";
    static constexpr const char* PLAYER_TAG = "Player";
    static constexpr const char* INTRO_KEY = "HasIntro";
    static constexpr float kSpedUp = 1.45f;

    /// 1, `kSpedUp`, or 0 while paused.
    /// Process-wide because the battle, its effects and the speed button watch it, and the choice holds across battles.
    static Cell<float> BattleSpeed;

    /// A speed chosen during a pause takes effect when the pause ends.
    static void SetBattleSpeed(float value);
    static void SetPauseBattle(bool paused);

    static Ref<GameObject> InstanceObject(const GameObject& source, Ref<Transform> parent);
    /// Empty for a value that is no attribute.
    static std::string FromAttributeTypeToName(EntityAttributeType type);
};

} // namespace fh
