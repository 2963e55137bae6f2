#pragma once

#include "engine/core/BigDouble.h"
#include "engine/core/Cell.h"
#include "engine/core/Math.h"

#include <functional>

namespace fh {

/// Heals every living fighter of the player's side and brings back the fallen.
struct ReviveAllPlayerCharacters {};

/// A fighter of the player's side has fallen.
struct ChatacterDeadOrSpawn {
    bool isDead = true;
    Vec3 Position{0};
};

/// An enemy has fallen, and pays `Reward` coins.
struct EnemyDieEvent {
    float Reward = 0;
    Vec3 Position{0};
};

enum class UnDieDarkDragonEventState { Init, LevelUP, ForceDie };

/// The raid boss has appeared, risen a level or died for good.
struct UnDieDarkDragonEvent {
    UnDieDarkDragonEventState _state = UnDieDarkDragonEventState::Init;
    int level = 0;
    std::function<void(BigDouble)> _takeDamage;
    BigDouble _maxHP;
    /// The boss's own HP cell.
    Cell<float> _hpAttribute;
};

} // namespace fh
