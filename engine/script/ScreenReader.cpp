#include "engine/script/ScreenReader.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Selectable.h"

namespace fh {

namespace {

constexpr float kFaintest = 0.02f;
constexpr float kSolid = 0.99f;
/// The room the look keeps free at the sides of the canvas, in units, less a unit for rounding.
constexpr float kSideMargin = 29;
/// Overlaps smaller than this, in units, are the slack of the letters' boxes.
constexpr float kTouching = 3;
/// The share of a text that something opaque may cover before it is a fault.
constexpr float kCoveredShare = 0.15f;
constexpr float kOpaque = 0.5f;
/// A graphic that covers this share of the canvas opens a new layer: a dim or a screen's backdrop.
constexpr float kLayerShare = 0.98f;

float AreaOf(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y;
}

Rect ToWorld(const RectTransform& transform, const Rect& local) {
    const Rect own = transform.GetRect();
    const Rect world = transform.GetWorldRect();
    const Vec2 scale = world.Size() / glm::max(own.Size(), Vec2(1e-3f));
    return {world.min + (local.min - own.min) * scale, world.min + (local.max - own.min) * scale};
}

std::string Quoted(const Label& label) {
    return fmt::format("{} \"{}\"", label.GetObject().GetPath(), label.GetPlainText());
}

bool IsSolid(const VisibleGraphic& entry) {
    const auto* image = dynamic_cast<const Image*>(entry.graphic);
    if (!image || image->GetSprite() || image->GetFillMethod() != FillMethod::None)
        return false;
    return entry.alpha * image->GetAlpha() * std::min(image->face.a, image->faceBottom.value_or(Color{}).a) > kSolid;
}

bool HasPathEnding(const GameObject& object, std::string_view ending) {
    const std::string& name = object.GetName();
    if (ending == name)
        return true;
    const Ref<Transform> parent = object.GetTransform().GetParent();
    if (!parent || !ending.ends_with(name))
        return false;
    ending.remove_suffix(name.size());
    return ending.ends_with('/') && HasPathEnding(parent->GetObject(), ending.substr(0, ending.size() - 1));
}

void CollectByPath(const std::vector<Transform*>& branches, std::string_view ending,
                   std::vector<Ref<GameObject>>& found) {
    for (const Transform* branch : branches) {
        if (!branch->IsActiveSelf())
            continue;
        if (HasPathEnding(branch->GetObject(), ending))
            found.emplace_back(&branch->GetObject());
        CollectByPath(branch->Children(), ending, found);
    }
}

Rect ToScreen(const Rect& canvasRect) {
    return {Screen::FromCanvas(canvasRect.min), Screen::FromCanvas(canvasRect.max)};
}

} // namespace

ScreenReader::ScreenReader() : _graphics(CanvasWalk::OnScreen()) {
    const Rect canvas{Vec2(0), Screen::CanvasSize()};
    for (const VisibleGraphic& entry : _graphics) {
        if (IsSolid(entry))
            _solid.push_back(_areas.size());
        _areas.push_back(
            entry.graphic->GetRectTransform().GetWorldRect().Intersection(entry.clip).Intersection(canvas));
    }
}

std::vector<Ref<GameObject>> ScreenReader::Matches(std::string_view target) const {
    std::vector<Ref<GameObject>> found;
    if (target.size() < 2 || !target.starts_with('"') || !target.ends_with('"')) {
        CollectByPath(GameObject::Roots(), target, found);
        return found;
    }
    const std::string_view wanted = target.substr(1, target.size() - 2);
    std::ptrdiff_t exactCount = 0;
    for (const VisibleGraphic& entry : _graphics) {
        const auto* label = dynamic_cast<const Label*>(entry.graphic);
        if (!label)
            continue;
        const std::string text = label->GetPlainText();
        if (text.find(wanted) != std::string::npos)
            found.emplace(text == wanted ? found.begin() + exactCount++ : found.end(), &label->GetObject());
    }
    return found;
}

Ref<GameObject> ScreenReader::FindVisible(std::string_view target) const {
    for (const Ref<GameObject>& object : Matches(target)) {
        if (IsVisible(*object))
            return object;
    }
    return nullptr;
}

bool ScreenReader::IsVisible(const GameObject& object) const {
    if (!object.GetTransform().AsRect())
        return object.IsActiveInHierarchy();
    for (std::size_t index = 0; index < _graphics.size(); ++index) {
        if (IsWithin(index, object) && Shows(index))
            return true;
    }
    return false;
}

std::string ScreenReader::Obstacle(const GameObject& object) const {
    if (!object.GetTransform().AsRect())
        return "it is no part of the interface";
    const Vec2 centre = object.GetRectTransform().GetWorldRect().Center();
    const std::optional<std::size_t> hit = TopmostHit(centre);
    if (hit && IsWithin(*hit, object) && _graphics[*hit].alpha > kFaintest)
        return {};

    // A label, say, which lets the press through to its button or to what is behind it.
    std::optional<std::size_t> own;
    for (std::size_t index = 0; index < _graphics.size(); ++index) {
        if (IsWithin(index, object) && _graphics[index].alpha > kFaintest && _areas[index].Contains(centre))
            own = index;
    }
    if (!own)
        return "it is hidden";
    const Ref<GameObject> control = EventSystem::PressTarget(&object.GetTransform().GetObject());
    const Ref<GameObject> taker = TakerAt(centre);
    if (control ? EventSystem::PressTarget(taker) == control : !hit || *hit < *own)
        return {};
    return hit && *hit > *own ? "it is covered by " + taker->GetPath() : "it takes no presses";
}

bool ScreenReader::IsTappable(const GameObject& object) const {
    if (!EventSystem::Enabled().Value() || !Obstacle(object).empty())
        return false;
    const Ref<GameObject> control =
        EventSystem::PressTarget(TakerAt(object.GetRectTransform().GetWorldRect().Center()));
    if (!control)
        return false;
    const Ref<Selectable> selectable = control->GetComponent<Selectable>();
    return !selectable || selectable->CanInteract();
}

std::string ScreenReader::TextOf(const GameObject& object) {
    std::string joined;
    for (const Ref<Label>& label : object.GetComponentsInChildren<Label>()) {
        const std::string text = label->GetPlainText();
        joined += joined.empty() || text.empty() ? text : " " + text;
    }
    return joined;
}

Vec2 ScreenReader::CenterOf(const GameObject& object) {
    return Screen::FromCanvas(object.GetRectTransform().GetWorldRect().Center());
}

std::vector<ScreenElement> ScreenReader::Elements() const {
    std::vector<ScreenElement> elements;
    std::unordered_set<const GameObject*> listed;
    for (std::size_t index = 0; index < _graphics.size(); ++index) {
        if (!Shows(index))
            continue;
        GameObject& object = _graphics[index].graphic->GetObject();
        const Ref<GameObject> control = EventSystem::PressTarget(&object);
        if (control && listed.insert(control.Get()).second) {
            const Rect rect = ToScreen(control->GetRectTransform().GetWorldRect());
            const bool reached = EventSystem::PressTarget(TakerAt(Screen::ToCanvas(rect.Center()))) == control;
            elements.push_back({control, TextOf(*control), rect, reached && IsTappable(*control)});
        }
        const auto* label = dynamic_cast<const Label*>(_graphics[index].graphic);
        if (label && !label->GetText().empty() && listed.insert(&object).second)
            elements.push_back({&object, label->GetPlainText(), ToScreen(object.GetRectTransform().GetWorldRect())});
    }
    return elements;
}

std::vector<std::string> ScreenReader::LayoutFaults(const GameObject* within) const {
    const Rect canvas{Vec2(0), Screen::CanvasSize()};
    std::size_t layer = 0;
    for (std::size_t index = 0; index < _graphics.size(); ++index) {
        if (AreaOf(_areas[index]) >= kLayerShare * AreaOf(canvas) && _graphics[index].alpha > kFaintest)
            layer = index;
    }
    std::vector<std::string> faults;
    std::vector<std::pair<std::size_t, Rect>> texts;
    for (std::size_t index = layer; index < _graphics.size(); ++index) {
        const auto* label = dynamic_cast<const Label*>(_graphics[index].graphic);
        if (!label || !Shows(index) || label->GetPlainText().empty())
            continue;
        const std::optional<Rect> area = TextArea(index);
        if (!area)
            continue;
        const bool mine = !within || label->GetTransform().IsChildOf(within->GetTransform());
        if (mine && label->IsCut())
            faults.push_back("cut: " + Quoted(*label));
        if (mine && (area->min.x < kSideMargin || area->max.x > canvas.max.x - kSideMargin))
            faults.push_back("at the side: " + Quoted(*label));
        for (const auto& [other, otherArea] : texts) {
            const auto& earlier = static_cast<const Label&>(*_graphics[other].graphic);
            const bool ours = mine || !within || earlier.GetTransform().IsChildOf(within->GetTransform());
            const Vec2 overlap = area->Intersection(otherArea).Size();
            if (ours && overlap.x > kTouching && overlap.y > kTouching)
                faults.push_back(fmt::format("overlap: {} and {}", Quoted(earlier), Quoted(*label)));
        }
        texts.emplace_back(index, *area);
    }
    for (const auto& [index, area] : texts) {
        const auto& label = static_cast<const Label&>(*_graphics[index].graphic);
        if (within && !label.GetTransform().IsChildOf(within->GetTransform()))
            continue;
        for (std::size_t cover = index + 1; cover < _graphics.size(); ++cover) {
            const Graphic& graphic = *_graphics[cover].graphic;
            if (dynamic_cast<const Label*>(&graphic) || graphic.GetTransform().IsChildOf(label.GetTransform()) ||
                _graphics[cover].alpha * graphic.GetAlpha() < kOpaque)
                continue;
            if (AreaOf(area.Intersection(_areas[cover])) > kCoveredShare * AreaOf(area)) {
                faults.push_back(fmt::format("covered: {} by {}", Quoted(label), graphic.GetObject().GetPath()));
                break;
            }
        }
    }
    return faults;
}

std::optional<Rect> ScreenReader::TextArea(std::size_t index) const {
    const auto* label = dynamic_cast<const Label*>(_graphics[index].graphic);
    if (!label)
        return std::nullopt;
    const Rect area = ToWorld(label->GetRectTransform(), label->GetTextRect());
    // Scrolled partly out of view: a list's business, not the label's.
    if (area.Intersection(_graphics[index].clip) != area)
        return std::nullopt;
    return area;
}

bool ScreenReader::Shows(std::size_t index) const {
    const Rect& area = _areas[index];
    if (area.IsEmpty() || _graphics[index].alpha * _graphics[index].graphic->GetAlpha() <= kFaintest)
        return false;
    return std::ranges::none_of(
        _solid, [&](std::size_t cover) { return cover > index && area.Intersection(_areas[cover]) == area; });
}

bool ScreenReader::IsWithin(std::size_t index, const GameObject& object) const {
    return _graphics[index].graphic->GetTransform().IsChildOf(object.GetTransform());
}

std::optional<std::size_t> ScreenReader::TopmostHit(Vec2 canvasPoint) const {
    for (std::size_t index = _graphics.size(); index-- > 0;) {
        if (_areas[index].Contains(canvasPoint) && _graphics[index].IsHit(canvasPoint))
            return index;
    }
    return std::nullopt;
}

Ref<GameObject> ScreenReader::TakerAt(Vec2 canvasPoint) const {
    const std::optional<std::size_t> hit = TopmostHit(canvasPoint);
    return hit ? &_graphics[*hit].graphic->GetObject() : nullptr;
}

} // namespace fh
