/*
 * Looks at the running game at intervals of game time and throws at the first check that finds a
 * fault. Choose picks checks by name from a fixed table; AfterFrame, called once a frame, decides
 * whether a look is due and gives the chosen checks one shared frame to judge.
 */
#include "apps/farvanhold-drive/FrameWatch.h"

#include "apps/farvanhold-drive/FieldChecks.h"
#include "apps/farvanhold-drive/SpeakChecks.h"
#include "engine/core/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/script/ScreenReader.h"
#include "engine/script/ScriptedPlayer.h"
#include "game/battle/session/BattleSimulator.h"
#include "game/screens/home/hud/BattleLevelUI.h"

#include <fmt/format.h>

#include <algorithm>

namespace fh {

namespace {

// A battle or display that does not exist counts as not changing.
bool WorldIsChanging() {
    const Ref<BattleSimulator> battle = FindObjectOfType<BattleSimulator>();
    const Ref<BattleLevelUI> hud = FindObjectOfType<BattleLevelUI>();
    return (battle && battle->IsBehindCurtain()) || (hud && hud->IsFading());
}

} // namespace

// The flag marks checks that need a drawn picture. FrameWatch keeps pointers to these entries, so
// the table must not change once built.
const std::vector<FrameCheck>& FrameChecks() {
    static const std::vector<FrameCheck> checks{
        {"labels", false, &FindCutLabels},
        {"popups", false, &FindTwoPopups},
        {"hands", false, &FindTwoHands},
        {"toasts", false, &FindToastsInTheWay},
        {"flat-field", true, &FieldChecks::FindFlatField},
        {"small-fight", false, &FieldChecks::FindSmallFight},
    };
    return checks;
}

// Replaces the earlier choice. An unknown name throws with the names before it already chosen.
void FrameWatch::Choose(std::string_view names) {
    _checks.clear();
    _sinceLook = 0;
    if (names == "none")
        return;
    if (names == "all") {
        for (const FrameCheck& check : FrameChecks())
            _checks.push_back(&check);
        return;
    }
    for (const std::string_view name : Text::Split(names, ",")) {
        const auto check = std::ranges::find(FrameChecks(), name, &FrameCheck::name);
        if (check == FrameChecks().end())
            throw ScriptError(fmt::format("there is no check called {}", name));
        _checks.push_back(&*check);
    }
}

void FrameWatch::AfterFrame(double step, const std::function<Bitmap()>& draw) {
    // Counted even with no checks chosen, so that a reported time runs from the first frame.
    _gameSeconds += step;
    _sinceLook += step;
    if (!IsOn())
        return;
    WatchedFrame frame{.changing = WorldIsChanging()};
    // A little short of the interval, so that rounding of the step never skips a look.
    const double interval = frame.changing ? kChangingInterval : kUsualInterval;
    if (_sinceLook < interval - step / 2)
        return;
    _sinceLook = 0;
    Bitmap picture;
    for (const FrameCheck* check : _checks) {
        // Drawn at most once a look, for the first check that needs it; later checks share it.
        if (check->needsPicture && !frame.picture) {
            picture = draw();
            frame.picture = &picture;
        }
        const std::vector<std::string> faults = check->find(frame);
        if (!faults.empty())
            throw ScriptError(fmt::format("at game second {}, {}: {}", std::round(_gameSeconds * 10) / 10, check->name,
                                          fmt::join(faults, "; ")));
    }
}

} // namespace fh
