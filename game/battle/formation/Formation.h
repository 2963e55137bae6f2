#pragma once

#include "engine/scene/GameObject.h"
#include "game/data/GameMode.h"

namespace fh {

class CharacterBase;

/// Where the members of a group stand in one mode, in order.
struct TroopPosByGameMode {
    static void Describe(Type<TroopPosByGameMode>& type);

    GameMode _mode = GameMode::NORMAL_MODE;
    std::vector<Ref<Transform>> _troopPos;
};

/// What the groups of the player's army have in common.
namespace Formation {

/// Whether the army takes up positions of its own in that mode.
bool HasOwnPositions(GameMode mode);
/// The first record of that mode, or null.
const TroopPosByGameMode* Find(const std::vector<TroopPosByGameMode>& records, GameMode mode);

/// Puts a fighter down facing the enemy, with nowhere to go.
void Place(GameObject& fighter, Vec3 position);
/// The same, makes that its home, and brings it back to full strength.
void Station(CharacterBase& fighter, Vec3 position);

} // namespace Formation

} // namespace fh
