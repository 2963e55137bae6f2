#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/data/GameItemType.h"

namespace fh {

class InventoryHelper;
class PlayerProfile;

/// One rank of the formation: a squad and where its soldiers are shown.
struct FormationSquad {
    static void Describe(Type<FormationSquad>& type);

    std::string _troopID;
    Ref<Transform> _root;
};

/// The army's formation as the player has it: each squad with as many soldiers as it fields, and the dragons that are
/// equipped. Drawn anew whenever the page is shown.
class ArmyFormationPage : public ZORBehaviour {
public:
    static void Describe(Type<ArmyFormationPage>& type);

    void ZOROnEnable() override;

private:
    Task<> Show();
    /// Fills the first `count` figures under `root` with the item's picture and hides the rest.
    Task<> ShowFigures(Transform& root, std::string id, GameItemType type, int count);

    std::vector<FormationSquad> _squads;
    /// At most this many soldiers of a squad are shown.
    int _maxSoldiers = 6;
    Ref<Transform> _dragonRoot;
    /// Shown when no dragon is equipped.
    Ref<GameObject> _noDragons;
    Ref<GameObject> _figurePref;
    Ref<PlayerProfile> _userData;
    Ref<InventoryHelper> _invenHelper;
};

} // namespace fh
