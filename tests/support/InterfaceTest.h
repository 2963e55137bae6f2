#pragma once

#include "engine/script/ScriptedPlayer.h"
#include "tests/support/EngineTest.h"

namespace fh {

/// Works the interface as a player does. A target is an object's name, the end of its path, or `Reading("text")`;
/// a gesture on one that is hidden or covered throws, which fails the test.
class InterfaceTest : public EngineTest {
protected:
    /// The target for a label that contains `text`.
    static std::string Reading(std::string_view text);
    /// Builds `<Object>`s on a new screen canvas, and steps a frame so that they have started and are laid out.
    static Ref<GameObject> SpawnOnCanvas(std::string_view xml);

    void Tap(std::string_view target) const { player.Tap(target); }
    void Hold(std::string_view target, double seconds) const { player.Hold(target, seconds); }

    static bool Sees(std::string_view target);
    /// Steps until the target is visible; false when it still is not after `seconds`.
    static bool SeesWithin(std::string_view target, double seconds = 10);
    /// Whether it is in sight, uncovered and interactable.
    static bool CanTap(std::string_view target);
    /// What its labels read, without markup and joined by blanks.
    static std::string TextOf(std::string_view target);

    /// The first visible match, or else the first active one. Throws when there is none.
    static Ref<GameObject> Find(std::string_view target);
    template <class T>
    static Ref<T> Find(std::string_view target) {
        return Find(target)->GetComponent<T>();
    }

    ScriptedPlayer player;
};

} // namespace fh
