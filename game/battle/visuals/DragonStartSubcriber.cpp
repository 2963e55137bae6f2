/*
 * Switches named body parts on or off by star count, following a star cell. A subscription waits
 * until the component has started, and each value then shows the parts it has earned. A UI model
 * first hides itself for a moment, except for the first value after subscribing.
 */
#include "game/battle/visuals/DragonStartSubcriber.h"

namespace fh {

namespace {

constexpr int kVanishMs = 950;

struct StarPart {
    const char* name;
    int stars;
};

// A part shows from its star count upward: 2 stars show all but "Horn", and 3 look the same as 2.
constexpr std::array<StarPart, 4> kParts{{{"Teech", 1}, {"Back", 1}, {"Wing", 2}, {"Horn", 4}}};

const RegisterType<DragonStartSubcriber, Component> kDragonStartSubcriber("DragonStartSubcriber");

} // namespace

void DragonStartSubcriber::Describe(Type<DragonStartSubcriber>& type) {
    type.Field("_isForUI", &DragonStartSubcriber::_isForUI);
}

Task<> DragonStartSubcriber::SubcribeStar(Cell<int> star) {
    co_await WaitUntil([this] { return _ready; });
    _isStarReady = false;
    StarDispos = star.Subscribe(this, [this](int stars) { OnStarChanged(stars); });
}

Task<> DragonStartSubcriber::OnStarChanged(int stars) {
    // Remembered before the wait, since comparing the parent afterwards tells whether the model
    // was moved meanwhile.
    const Ref<Transform> stage = GetTransform().GetParent();
    if (_isForUI && _isStarReady) {
        SetActive(false);
        co_await Delay(kVanishMs);
    }
    _isStarReady = true;
    ShowParts(stars);
    // A preview that went back to its pool meanwhile stays hidden.
    if (_isForUI && GetTransform().GetParent() == stage)
        SetActive(true);
}

void DragonStartSubcriber::ShowParts(int stars) const {
    for (const StarPart& part : kParts) {
        if (const Ref<Transform> found = GetTransform().FindDescendant(part.name))
            found->SetActive(stars >= part.stars);
    }
}

} // namespace fh
