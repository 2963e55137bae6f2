#include "apps/farvanhold-drive/SpeakChecks.h"

#include "engine/assets/Assets.h"
#include "engine/script/ScreenReader.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"
#include "framework/screens/UIModalManager.h"
#include "platform/device/ReviewFlow.h"

#include <fmt/format.h>

#include <map>

namespace fh {

namespace {

constexpr float kFaintest = 0.02f;
/// Overlaps smaller than this, in screen pixels, are the slack of the boxes' edges.
constexpr float kTouching = 3;
constexpr std::string_view kHandIcon = "hand";
/// How long something may lie over a text, or a text run into another, in passing, in seconds of play.
constexpr double kLongestPassingCover = 3;
constexpr std::array<std::string_view, 2> kToasts{"MessageToast", "PowerToast"};
constexpr std::string_view kLessonDim = "Tutorial/Blocker";

Rect OnScreen(const GameObject& object) {
    const Rect canvas = object.GetRectTransform().GetWorldRect();
    return {Screen::FromCanvas(canvas.min), Screen::FromCanvas(canvas.max)};
}

bool Overlap(const Rect& one, const Rect& other) {
    const Vec2 both = one.Intersection(other).Size();
    return both.x > kTouching && both.y > kTouching;
}

bool IsUnder(const GameObject& object, const GameObject& root) {
    return object.GetTransform().IsChildOf(root.GetTransform());
}

/// The pointing hands among what is drawn.
std::vector<std::string> HandsShown(const ScreenReader& reader) {
    std::vector<std::string> shown;
    for (const VisibleGraphic& entry : CanvasWalk::OnScreen()) {
        const auto* image = dynamic_cast<const Image*>(entry.graphic);
        if (!image || !image->GetSprite() || image->GetSprite()->address != kHandIcon)
            continue;
        if (entry.alpha * image->GetAlpha() > kFaintest && reader.IsVisible(image->GetObject()))
            shown.push_back(image->GetObject().GetPath());
    }
    return shown;
}

} // namespace

std::vector<std::string> FindCutLabels(const WatchedFrame&) {
    const ScreenReader reader;
    std::vector<std::string> faults = reader.LayoutFaults();
    // A hand lies over what it points at on purpose.
    for (const std::string& hand : HandsShown(reader))
        std::erase_if(faults, [&](const std::string& fault) { return fault.ends_with(" by " + hand); });
    // What passes over a text for a moment, a chest on its way, a banner that cheers a win or a card that flies to its
    // place, leaves it to be read soon after: a text that runs into another or lies under something counts once it has
    // stayed so a while. A cut text counts at once.
    static std::map<std::string, double, std::less<>> coveredSince;
    std::map<std::string, double, std::less<>> covered;
    const double now = Time::Now(Clock::Real);
    std::erase_if(faults, [&](const std::string& fault) {
        if (fault.starts_with("cut: "))
            return false;
        const auto seen = coveredSince.find(fault);
        const double since = seen == coveredSince.end() ? now : seen->second;
        covered[fault] = since;
        return now - since < kLongestPassingCover;
    });
    coveredSince = std::move(covered);
    // A dim leaves what is under it to be read: a label cut there is as plain to see as one on top.
    for (const ScreenElement& element : reader.Elements()) {
        const Ref<Label> label = element.object->GetComponent<Label>();
        if (!label || !label->IsCut())
            continue;
        const std::string fault = fmt::format("cut: {} \"{}\"", element.object->GetPath(), element.text);
        if (std::ranges::find(faults, fault) == faults.end())
            faults.push_back(fault);
    }
    return faults;
}

std::vector<std::string> FindTwoPopups(const WatchedFrame&) {
    const ScreenReader reader;
    std::vector<std::string> drawn;
    if (UIModalManager::IsNotNull()) {
        UIModalManager::Instance()->CheckIfAnyModalPassCondition([&](const UIModal& screen) {
            if (!screen.CoversDisplay() && screen.IsShow() && screen.RootUI && reader.IsVisible(*screen.RootUI))
                drawn.push_back(screen.GetName());
            return false;
        });
    }
    for (const Ref<ReviewDialog>& dialog : FindObjectsOfType<ReviewDialog>()) {
        if (reader.IsVisible(dialog->GetObject()))
            drawn.push_back(dialog->GetObject().GetName());
    }
    if (drawn.size() < 2)
        return {};
    return {fmt::format("popups drawn together: {}", fmt::join(drawn, ", "))};
}

std::vector<std::string> FindTwoHands(const WatchedFrame&) {
    const std::vector<std::string> shown = HandsShown(ScreenReader());
    if (shown.size() < 2)
        return {};
    return {fmt::format("hands shown together: {}", fmt::join(shown, ", "))};
}

std::vector<std::string> FindToastsInTheWay(const WatchedFrame&) {
    const ScreenReader reader;
    std::vector<Ref<GameObject>> toasts;
    for (const std::string_view name : kToasts) {
        for (const Ref<GameObject>& toast : reader.Matches(name)) {
            if (reader.IsVisible(*toast))
                toasts.push_back(toast);
        }
    }
    std::vector<std::string> faults;
    const Ref<GameObject> dim = reader.FindVisible(kLessonDim);
    const std::vector<ScreenElement> elements = reader.Elements();
    for (std::size_t index = 0; index < toasts.size(); ++index) {
        const GameObject& toast = *toasts[index];
        const Rect area = OnScreen(toast);
        if (dim)
            faults.push_back(fmt::format("{} shows over the lesson's dim", toast.GetPath()));
        for (std::size_t other = 0; other < index; ++other) {
            if (Overlap(area, OnScreen(*toasts[other])))
                faults.push_back(fmt::format("{} over {}", toast.GetPath(), toasts[other]->GetPath()));
        }
        for (const ScreenElement& element : elements) {
            if (element.tappable && !IsUnder(*element.object, toast) && Overlap(area, element.rect))
                faults.push_back(
                    fmt::format("{} over {} \"{}\"", toast.GetPath(), element.object->GetPath(), element.text));
        }
    }
    return faults;
}

} // namespace fh
