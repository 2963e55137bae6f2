#pragma once

#include "engine/scene/Component.h"
#include "game/data/GameMode.h"

#include <vector>

namespace fh {

/// Where a piece of the display stands in one mode.
struct ModePlace {
    static void Describe(Type<ModePlace>& type);

    GameMode _mode = GameMode::NORMAL_MODE;
    /// The anchored position, in canvas units.
    Vec2 _at{0};
};

/// Moves a piece of the display to where each mode wants it: the skills sit on the upgrades at home, and at the foot
/// of the screen in a mode that shows none, so that the field above them is whole.
class PlaceByMode : public Component {
public:
    static void Describe(Type<PlaceByMode>& type);

    void Awake() override;
    void Start() override;

private:
    void PlaceFor(GameMode mode);

    /// The modes that want another place; any other keeps the authored one.
    std::vector<ModePlace> _places;
    Vec2 _home{0};
};

} // namespace fh
