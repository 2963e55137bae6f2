/*
 * Answers a test's questions about what is on screen by matching target strings. Each lookup makes
 * its own ScreenReader, so none is kept from one frame to the next. Sees and CanTap report a
 * missing target as false, while Find throws, and TextOf with it.
 */
#include "tests/support/InterfaceTest.h"

#include "engine/script/ScreenReader.h"

namespace fh {

std::string InterfaceTest::Reading(std::string_view text) {
    // The quotes mark label text: Play becomes "Play", quotes included.
    return fmt::format("\"{}\"", text);
}

Ref<GameObject> InterfaceTest::SpawnOnCanvas(std::string_view xml) {
    const Ref<GameObject> canvas =
        Spawn(fmt::format(R"(<Object name="Canvas" anchor="fill"><Canvas/>{}</Object>)", xml));
    Step();
    return canvas;
}

bool InterfaceTest::Sees(std::string_view target) {
    return static_cast<bool>(ScreenReader().FindVisible(target));
}

bool InterfaceTest::SeesWithin(std::string_view target, double seconds) {
    // The lambda copies only the view, so the caller's text must outlive the wait.
    return PassUntil([target] { return Sees(target); }, seconds);
}

bool InterfaceTest::CanTap(std::string_view target) {
    const ScreenReader screen;
    // One tappable match is enough, wherever it comes in the list.
    return std::ranges::any_of(screen.Matches(target),
                               [&](Ref<GameObject> match) { return screen.IsTappable(*match); });
}

std::string InterfaceTest::TextOf(std::string_view target) {
    return ScreenReader::TextOf(*Find(target));
}

Ref<GameObject> InterfaceTest::Find(std::string_view target) {
    const ScreenReader screen;
    if (const Ref<GameObject> visible = screen.FindVisible(target))
        return visible;
    const std::vector<Ref<GameObject>> matches = screen.Matches(target);
    if (matches.empty())
        throw ScriptError(fmt::format("{} is not there", target));
    return matches.front();
}

} // namespace fh
