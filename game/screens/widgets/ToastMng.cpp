#include "game/screens/widgets/ToastMng.h"

#include "engine/animation/Tween.h"
#include "engine/script/ScreenReader.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Screen.h"
#include "game/features/tutorial/TutorialMng.h"
#include "game/progression/PlayerAttribute.h"

#include <algorithm>
#include <optional>

namespace fh {

namespace {

constexpr float kStartScale = 0.1f;
constexpr float kMessageSeconds = 0.5f;
constexpr float kPowerSeconds = 0.2f;
/// How often a waiting toast looks for a free place, in game seconds.
constexpr float kLookEvery = 0.25f;
/// The room kept free about a toast and at the canvas's edges, in canvas units.
constexpr float kClearance = 12;
constexpr float kMargin = 30;
/// Where on the canvas a toast goes by preference, as a share of its height from the bottom: over the battle, below
/// the stage's heading.
constexpr float kPreferredHeight = 0.8f;
/// The steps in which the places are tried, in canvas units.
constexpr float kStep = 16;

const RegisterType<ToastMng, Singleton<ToastMng>> kToastMng("ToastMng");

Rect ToCanvas(const Rect& screenRect) {
    return {Screen::ToCanvas(screenRect.min), Screen::ToCanvas(screenRect.max)};
}

/// What a toast must leave in sight: the controls a press reaches, and, where it can, the texts that nothing lies over.
struct InTheWay {
    std::vector<Rect> controls;
    std::vector<Rect> texts;
};

InTheWay ThingsInTheWay(const GameObject& toasts, std::optional<Rect> within = std::nullopt) {
    const ScreenReader reader;
    InTheWay inTheWay;
    const std::optional<Rect> onScreen =
        within ? std::optional<Rect>({Screen::FromCanvas(within->min), Screen::FromCanvas(within->max)}) : within;
    for (const ScreenElement& element : reader.Elements(onScreen)) {
        if (element.object->GetTransform().IsChildOf(toasts.GetTransform()))
            continue;
        if (element.tappable)
            inTheWay.controls.push_back(ToCanvas(element.rect));
        else if (element.object->GetComponent<Label>() && reader.Obstacle(*element.object).empty())
            inTheWay.texts.push_back(ToCanvas(element.rect));
    }
    return inTheWay;
}

bool IsClear(const Rect& place, const std::vector<Rect>& inTheWay) {
    return std::ranges::none_of(inTheWay, [&](const Rect& thing) { return !place.Intersection(thing).IsEmpty(); });
}

/// The height of the toast's middle nearest to where toasts go by preference at which it is clear of `things`.
std::optional<float> FreeHeight(Vec2 size, const std::vector<Rect>& things) {
    const Vec2 canvas = Screen::CanvasSize();
    const float lowest = kMargin + size.y / 2;
    const float highest = canvas.y - kMargin - size.y / 2;
    const float preferred = std::clamp(canvas.y * kPreferredHeight, lowest, highest);
    const Vec2 padded = size / 2.0f + Vec2(kClearance);
    for (float offset = 0; offset <= canvas.y; offset += kStep) {
        for (const float height : {preferred + offset, preferred - offset}) {
            if (height < lowest || height > highest)
                continue;
            const Vec2 middle(canvas.x / 2, height);
            if (IsClear({middle - padded, middle + padded}, things))
                return height;
        }
    }
    return std::nullopt;
}

/// Clear of everything if it can be, else of the controls alone: a screen full of texts still hears of what its
/// buttons did.
std::optional<float> FreeHeight(Vec2 size, const InTheWay& inTheWay) {
    std::vector<Rect> everything = inTheWay.controls;
    everything.insert(everything.end(), inTheWay.texts.begin(), inTheWay.texts.end());
    if (const std::optional<float> height = FreeHeight(size, everything))
        return height;
    return FreeHeight(size, inTheWay.controls);
}

} // namespace

void ToastMng::Describe(Type<ToastMng>& type) {
    type.Field("_text", &ToastMng::_text);
    type.Field("_powerTxt", &ToastMng::_powerTxt);
    type.Field("_rootTxt", &ToastMng::_rootTxt);
    type.Field("_powerRoot", &ToastMng::_powerRoot);
}

void ToastMng::ZORAwake() {
    Singleton::ZORAwake();
    // A second one is on its way out.
    if (Instance().Get() != this)
        return;
    Broker::Subscribe<PowerChangedEvent>(
        this, [this](const PowerChangedEvent& change) { ShowPowerChanged(change._text, change._color); });
}

void ToastMng::Show(std::string msg, Color c) {
    Offer({.power = false, .text = std::move(msg), .color = c});
}

void ToastMng::ShowPowerChanged(std::string msg, Color c) {
    Offer({.power = true, .text = std::move(msg), .color = c});
}

void ToastMng::Offer(Toast toast) {
    // A toast of the kind on show takes its place at once; another kind waits its turn.
    if (_showing && _showing->power == toast.power) {
        _showing.reset();
        if (TryToShow(toast))
            _showing = std::move(toast);
        else if (!toast.power)
            _waiting.push_front(std::move(toast));
        return;
    }
    // Only the latest change of power is worth telling.
    if (toast.power)
        std::erase_if(_waiting, [](const Toast& waiting) { return waiting.power; });
    _waiting.push_back(std::move(toast));
}

void ToastMng::Update() {
    if (!_rootTxt->IsActiveSelf() && !_powerRoot->IsActiveSelf())
        _showing.reset();
    // What comes up under a toast on show may want a press at once.
    if (_showing)
        return KeepOutOfTheWay();
    _untilLook -= Time::Delta();
    if (_waiting.empty() || TutorialMng::IsRunning() || _untilLook > 0)
        return;
    _untilLook = kLookEvery;
    if (TryToShow(_waiting.front())) {
        _showing = _waiting.front();
        _waiting.pop_front();
    }
}

bool ToastMng::TryToShow(const Toast& toast) {
    GameObject& root = toast.power ? *_powerRoot : *_rootTxt;
    Label& label = toast.power ? *_powerTxt : *_text;
    label.SetText(toast.text);
    label.SetColor(toast.color);
    if (!Place(root))
        return false;
    PopIn(root, toast.power ? kPowerSeconds : kMessageSeconds);
    return true;
}

bool ToastMng::Place(GameObject& root) {
    const bool shown = root.IsActiveSelf();
    const Vec3 scale = root.GetTransform().GetLocalScale();
    // Measured at its full size, and out of the things it must keep clear of.
    root.GetTransform().SetLocalScale(Vec3(1));
    root.SetActive(true);
    LayoutController::UpdateAll();
    const Vec2 size = root.GetRectTransform().GetSize();
    root.SetActive(false);
    const std::optional<float> height = FreeHeight(size, ThingsInTheWay(GetObject()));
    root.GetTransform().SetLocalScale(scale);
    if (height)
        root.GetRectTransform().SetAnchoredPosition(Vec2(0, *height - Screen::CanvasSize().y / 2));
    root.SetActive(shown && height);
    return height.has_value();
}

void ToastMng::KeepOutOfTheWay() {
    GameObject& root = _showing->power ? *_powerRoot : *_rootTxt;
    if (TutorialMng::IsRunning())
        return TakeAway(root);
    const Rect area = root.GetRectTransform().GetWorldRect();
    const Vec2 middle = area.Center();
    const Vec2 full = root.GetRectTransform().GetSize() / 2.0f + Vec2(kClearance);
    const Rect place{middle - full, middle + full};
    // Only a control that has come under it moves it: a text may be there for want of a better place.
    if (IsClear(place, ThingsInTheWay(GetObject(), place).controls))
        return;
    if (!Place(root))
        TakeAway(root);
}

void ToastMng::TakeAway(GameObject& root) {
    root.SetActive(false);
    // A message waits to be told again; a change of power is old news by then.
    if (!_showing->power)
        _waiting.push_front(*_showing);
    _showing.reset();
}

void ToastMng::PopIn(GameObject& root, float seconds) {
    Transform& transform = root.GetTransform();
    Tweens::KillAllOf(&transform);
    // Hiding it first restarts its timer, so a new toast does not go with what was left of the last one's time.
    root.SetActive(false);
    transform.SetLocalScale(Vec3(kStartScale));
    root.SetActive(true);
    Tweens::Scale(this, &transform, Vec3(1), seconds).SetEase(Ease::OutBack);
}

} // namespace fh
