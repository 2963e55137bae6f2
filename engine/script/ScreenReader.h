#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasWalk.h"

#include <string>
#include <vector>

namespace fh {

/// A label or a control that is on show.
struct ScreenElement {
    Ref<GameObject> object;
    /// Without markup; a control has the texts of its labels.
    std::string text;
    /// In screen pixels from the lower-left corner.
    Rect rect;
    /// Whether it is a control that a tap at its centre would work.
    bool tappable = false;
};

/// Reads the interface as a player sees it at one moment; make a new one after anything has changed.
///
/// A target is an object's name, the end of its path ("Shop/Close"), or a text in double quotes that a label contains.
class ScreenReader {
public:
    ScreenReader();

    /// The active objects that `target` names, in tree order. Labels that read exactly the text come first.
    std::vector<Ref<GameObject>> Matches(std::string_view target) const;
    /// The first of them that is visible, or none.
    Ref<GameObject> FindVisible(std::string_view target) const;

    /// Whether any of it is on the screen, not faded out and not behind something solid. A dimmed object is visible,
    /// and so is any active object of the world.
    bool IsVisible(const GameObject& object) const;
    /// Why a press at its centre would not reach it; empty when it would.
    std::string Obstacle(const GameObject& object) const;
    /// Whether a press at its centre reaches a control that is interactable.
    bool IsTappable(const GameObject& object) const;

    /// The texts of the labels on and below `object`, joined by blanks.
    static std::string TextOf(const GameObject& object);
    /// As a screen point.
    static Vec2 CenterOf(const GameObject& object);

    /// Back to front. Only those that reach into `within`, in screen pixels, when it is given.
    std::vector<ScreenElement> Elements(std::optional<Rect> within = std::nullopt) const;

    /// What a player would see as a fault of the topmost layer (what no full-screen dim or panel lies over): a label
    /// that does not show its whole text, two texts that overlap, a text that something drawn later covers, or one
    /// closer to the screen's side than its margin. Each names the labels it is about. Limited to `within` if given.
    std::vector<std::string> LayoutFaults(const GameObject* within = nullptr) const;
    /// The controls of the topmost layer that another control lies over, so that a press at their centre goes to that
    /// one instead, such as a tab that a button was moved onto. Each names both.
    std::vector<std::string> CoveredControls() const;

private:
    /// The first graphic of the topmost layer: the last one that covers the whole canvas, or the first of all.
    std::size_t TopLayer() const;
    bool Shows(std::size_t index) const;
    /// Where the text of a label stands on the canvas, or none for what is no label or shows no whole text.
    std::optional<Rect> TextArea(std::size_t index) const;
    bool IsWithin(std::size_t index, const GameObject& object) const;
    /// The share of `area` that a graphic hides from sight, counting a box whose face is at least `hidingFace` opaque.
    float HiddenShare(std::size_t index, const Rect& area, float hidingFace) const;
    /// Whether a text lies under a later panel that has texts of its own: it is then no part of what is on top.
    bool IsUnderPanel(std::size_t index, const Rect& area) const;
    /// Whether what is drawn between two graphics hides `area` of the earlier one.
    bool IsHiddenBetween(std::size_t earlier, std::size_t later, const Rect& area) const;
    std::optional<std::size_t> TopmostHit(Vec2 canvasPoint) const;
    Ref<GameObject> TakerAt(Vec2 canvasPoint) const;

    std::vector<VisibleGraphic> _graphics;
    /// The part of each graphic that masks and the screen's edges leave, in canvas units.
    std::vector<Rect> _areas;
    /// The graphics that hide whatever is behind them.
    std::vector<std::size_t> _solid;
};

} // namespace fh
