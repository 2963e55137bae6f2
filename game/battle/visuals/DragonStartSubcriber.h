#pragma once

#include "engine/Engine.h"

namespace fh {

/// Shows more of a dragon's body as its stars rise: the objects "Teech", "Back", "Wing" and "Horn" below it.
class DragonStartSubcriber : public Component {
public:
    static void Describe(Type<DragonStartSubcriber>& type);

    Task<> SubcribeStar(Cell<int> star);
    void Start() override { _ready = true; }

private:
    Task<> OnStarChanged(int stars);
    void ShowParts(int stars) const;

    /// A preview vanishes for a moment when it gains a star.
    bool _isForUI = false;
    ScopedSubscription StarDispos;
    bool _ready = false;
    bool _isStarReady = false;
};

} // namespace fh
