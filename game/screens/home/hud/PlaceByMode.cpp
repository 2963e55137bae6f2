/*
 * Moves its object each time a battle starts: to the anchored position listed for that battle's
 * mode, or else back to the one it had when it woke. Awake has to read that position before
 * PlaceFor first runs, or the fallback would be the zero vector.
 */
#include "game/screens/home/hud/PlaceByMode.h"

#include "engine/core/Broker.h"
#include "engine/scene/RectTransform.h"
#include "game/battle/BattleMessages.h"

#include <algorithm>

namespace fh {

namespace {

const RegisterType<PlaceByMode, Component> kPlaceByMode("PlaceByMode");

} // namespace

void ModePlace::Describe(Type<ModePlace>& type) {
    type.Field("_mode", &ModePlace::_mode);
    type.Field("_at", &ModePlace::_at);
}

void PlaceByMode::Describe(Type<PlaceByMode>& type) {
    type.Field("_places", &PlaceByMode::_places);
}

void PlaceByMode::Awake() {
    _home = GetRectTransform().GetAnchoredPosition();
}

void PlaceByMode::Start() {
    Broker::Subscribe<BattleStaredEvent>(this, [this](const BattleStaredEvent& event) { PlaceFor(event._mode); });
}

void PlaceByMode::PlaceFor(GameMode mode) {
    const auto place = std::ranges::find(_places, mode, &ModePlace::_mode);
    GetRectTransform().SetAnchoredPosition(place == _places.end() ? _home : place->_at);
}

} // namespace fh
