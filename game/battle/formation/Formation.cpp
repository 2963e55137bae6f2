#include "game/battle/formation/Formation.h"

#include "engine/world/NavMeshAgent.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/movement/NavMesh3DMove.h"

namespace fh {

void TroopPosByGameMode::Describe(Type<TroopPosByGameMode>& type) {
    type.Field("_mode", &TroopPosByGameMode::_mode);
    type.Field("_troopPos", &TroopPosByGameMode::_troopPos);
}

bool Formation::HasOwnPositions(GameMode mode) {
    return mode == GameMode::CASH_DUNGEON_MODE || mode == GameMode::COIN_DUNGEON_MODE ||
           mode == GameMode::HERO_SHARE_DUNGEON_MODE;
}

const TroopPosByGameMode* Formation::Find(const std::vector<TroopPosByGameMode>& records, GameMode mode) {
    const auto found =
        std::find_if(records.begin(), records.end(), [&](const auto& record) { return record._mode == mode; });
    return found == records.end() ? nullptr : &*found;
}

void Formation::Place(GameObject& fighter, Vec3 position) {
    fighter.GetTransform().SetPosition(position);
    fighter.GetTransform().SetRotation(kNoRotation);
    if (const auto agent = fighter.GetComponent<NavMeshAgent>())
        agent->Warp(position);
}

void Formation::Station(CharacterBase& fighter, Vec3 position) {
    Place(fighter.GetObject(), position);
    if (const auto mover = fighter.GetComponent<NavMesh3DMove>())
        mover->SetDefaltPos(position);
    fighter.ResetAll();
}

} // namespace fh
