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
/// A box less opaque than this is a wash that dims what is under it, such as the mark of a claimed reward.
constexpr float kHidingFace = 0.8f;
/// One that is at least this opaque leaves nothing of what is under it to be read.
constexpr float kSolidFace = 0.95f;
/// A graphic that covers this share of the canvas opens a new layer: a dim or a screen's backdrop.
constexpr float kLayerShare = 0.98f;
/// A panel of texts that is this many times as large as a text it lies over is a layer of its own over that text,
/// such as a menu over the home screen's rows.
constexpr float kPanelToText = 4;
/// The points of a cover's area that are looked at, along each side.
constexpr int kSamples = 8;
constexpr std::uint8_t kOpaqueByte = 128;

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

/// The opacity that a box style shows at its least opaque, its border aside.
float FaceOpacity(const BoxStyle& box) {
    return std::min(box.face.a, box.faceBottom.value_or(box.face).a);
}

/// The share of `part`, a part of the picture's rectangle `shown`, where the picture is opaque.
float OpaqueShare(const Bitmap& picture, const Rect& shown, const Rect& part) {
    int opaque = 0;
    for (int row = 0; row < kSamples; ++row) {
        for (int column = 0; column < kSamples; ++column) {
            const Vec2 point = part.min +
                               part.Size() * Vec2((static_cast<float>(column) + 0.5f) / kSamples,
                                                  (static_cast<float>(row) + 0.5f) / kSamples) -
                               shown.min;
            const Vec2 place = glm::clamp(point / glm::max(shown.Size(), Vec2(1e-3f)), Vec2(0), Vec2(0.999f));
            // The bitmap's rows run from the top.
            const int x = static_cast<int>(place.x * static_cast<float>(picture.width));
            const int y = static_cast<int>((1 - place.y) * static_cast<float>(picture.height - 1));
            opaque += picture.At(x, std::clamp(y, 0, picture.height - 1))[3] >= kOpaqueByte;
        }
    }
    return static_cast<float>(opaque) / (kSamples * kSamples);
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

std::vector<ScreenElement> ScreenReader::Elements(std::optional<Rect> within) const {
    std::vector<ScreenElement> elements;
    std::unordered_set<const GameObject*> listed;
    const auto reaches = [&](const Rect& rect) { return !within || !rect.Intersection(*within).IsEmpty(); };
    for (std::size_t index = 0; index < _graphics.size(); ++index) {
        if (!Shows(index))
            continue;
        GameObject& object = _graphics[index].graphic->GetObject();
        const Ref<GameObject> control = EventSystem::PressTarget(&object);
        if (control && reaches(ToScreen(control->GetRectTransform().GetWorldRect())) &&
            listed.insert(control.Get()).second) {
            const Rect rect = ToScreen(control->GetRectTransform().GetWorldRect());
            const bool reached = EventSystem::PressTarget(TakerAt(Screen::ToCanvas(rect.Center()))) == control;
            elements.push_back({control, TextOf(*control), rect, reached && IsTappable(*control)});
        }
        const auto* label = dynamic_cast<const Label*>(_graphics[index].graphic);
        if (label && !label->GetText().empty() && reaches(ToScreen(object.GetRectTransform().GetWorldRect())) &&
            listed.insert(&object).second)
            elements.push_back({&object, label->GetPlainText(), ToScreen(object.GetRectTransform().GetWorldRect())});
    }
    return elements;
}

std::size_t ScreenReader::TopLayer() const {
    const Rect canvas{Vec2(0), Screen::CanvasSize()};
    std::size_t layer = 0;
    for (std::size_t index = 0; index < _graphics.size(); ++index) {
        if (AreaOf(_areas[index]) >= kLayerShare * AreaOf(canvas) && _graphics[index].alpha > kFaintest)
            layer = index;
    }
    return layer;
}

std::vector<std::string> ScreenReader::CoveredControls() const {
    std::vector<std::string> faults;
    std::unordered_set<const GameObject*> seen;
    for (std::size_t index = TopLayer(); index < _graphics.size(); ++index) {
        if (!Shows(index))
            continue;
        const Ref<GameObject> control = EventSystem::PressTarget(&_graphics[index].graphic->GetObject());
        if (!control || !seen.insert(control.Get()).second)
            continue;
        // What a list has scrolled out of view is hidden, not covered; and a panel that drops over buttons for a while
        // covers them on purpose. A control over another is a mistake.
        if (!Obstacle(*control).starts_with("it is covered by "))
            continue;
        const Ref<GameObject> cover =
            EventSystem::PressTarget(TakerAt(control->GetRectTransform().GetWorldRect().Center()));
        if (cover && cover != control)
            faults.push_back(fmt::format("out of reach: {} lies under {}", control->GetPath(), cover->GetPath()));
    }
    return faults;
}

std::vector<std::string> ScreenReader::LayoutFaults(const GameObject* within) const {
    const Rect canvas{Vec2(0), Screen::CanvasSize()};
    const std::size_t layer = TopLayer();
    std::vector<std::string> faults;
    struct Text {
        std::size_t index;
        Rect area;
        bool beneath;
    };
    std::vector<Text> texts;
    for (std::size_t index = layer; index < _graphics.size(); ++index) {
        const auto* label = dynamic_cast<const Label*>(_graphics[index].graphic);
        if (!label || !Shows(index) || label->GetPlainText().empty())
            continue;
        const std::optional<Rect> area = TextArea(index);
        if (!area)
            continue;
        // What lies under a panel is no part of the top layer, but what shows through must not clash with it.
        const bool beneath = IsUnderPanel(index, *area);
        const bool mine = !within || label->GetTransform().IsChildOf(within->GetTransform());
        if (mine && !beneath && label->IsCut())
            faults.push_back("cut: " + Quoted(*label));
        if (mine && !beneath && (area->min.x < kSideMargin || area->max.x > canvas.max.x - kSideMargin))
            faults.push_back("at the side: " + Quoted(*label));
        for (const auto& [other, otherArea, otherBeneath] : texts) {
            const auto& earlier = static_cast<const Label&>(*_graphics[other].graphic);
            const bool ours = mine || !within || earlier.GetTransform().IsChildOf(within->GetTransform());
            const Rect both = area->Intersection(otherArea);
            const Vec2 overlap = both.Size();
            // The same text twice is one text drawn with its shadow.
            const bool shadow = earlier.GetPlainText() == label->GetPlainText();
            if (ours && !shadow && !(beneath && otherBeneath) && overlap.x > kTouching && overlap.y > kTouching &&
                !IsHiddenBetween(other, index, both))
                faults.push_back(fmt::format("overlap: {} and {}", Quoted(earlier), Quoted(*label)));
        }
        texts.emplace_back(index, *area, beneath);
    }
    for (const auto& [index, area, beneath] : texts) {
        const auto& label = static_cast<const Label&>(*_graphics[index].graphic);
        if (within && !label.GetTransform().IsChildOf(within->GetTransform()))
            continue;
        for (std::size_t cover = index + 1; cover < _graphics.size(); ++cover) {
            const Graphic& graphic = *_graphics[cover].graphic;
            if (graphic.GetTransform().IsChildOf(label.GetTransform()))
                continue;
            // Under a panel only what is drawn on the panel can cover a text that still shows through.
            const auto* image = dynamic_cast<const Image*>(&graphic);
            if (beneath &&
                (!image || image->ShownBox() || IsHiddenBetween(index, cover, area.Intersection(_areas[cover]))))
                continue;
            if (HiddenShare(cover, area, kHidingFace) > kCoveredShare) {
                faults.push_back(fmt::format("covered: {} by {}", Quoted(label), graphic.GetObject().GetPath()));
                break;
            }
        }
    }
    return faults;
}

float ScreenReader::HiddenShare(std::size_t index, const Rect& area, float hidingFace) const {
    const Rect part = area.Intersection(_areas[index]);
    if (AreaOf(part) <= 0)
        return 0;
    // Labels are checked for overlap; a 3D view shows its stage on a clear ground that only the GPU knows, and a bare
    // graphic takes presses and draws nothing.
    const auto* image = dynamic_cast<const Image*>(_graphics[index].graphic);
    if (!image || image->IsAdditive())
        return 0;
    const float share = AreaOf(part) / AreaOf(area);
    const float alpha = _graphics[index].alpha * image->GetAlpha();
    if (const BoxStyle* box = image->ShownBox())
        // A selection ring or a fading shade is a border or a wash, not a face.
        return alpha * FaceOpacity(*box) < hidingFace ? 0 : share;
    const Ref<Sprite> sprite = image->GetSprite();
    if (!sprite || alpha < kOpaque)
        return 0;
    const Bitmap* picture = sprite->Silhouette();
    if (!picture)
        return share;
    const Rect shown = ToWorld(image->GetRectTransform(), image->ShownRect());
    // Halos and rays are mostly clear.
    return share * OpaqueShare(*picture, shown, part.Intersection(shown));
}

bool ScreenReader::IsHiddenBetween(std::size_t earlier, std::size_t later, const Rect& area) const {
    constexpr float kWhole = 0.9f;
    for (std::size_t index = earlier + 1; index < later; ++index) {
        if (HiddenShare(index, area, kSolidFace) >= kWhole)
            return true;
    }
    return false;
}

bool ScreenReader::IsUnderPanel(std::size_t index, const Rect& area) const {
    const Transform& label = _graphics[index].graphic->GetTransform();
    for (std::size_t cover = index + 1; cover < _graphics.size(); ++cover) {
        const Transform& panel = _graphics[cover].graphic->GetTransform();
        if (label.IsChildOf(panel) || AreaOf(_areas[cover]) < kPanelToText * AreaOf(area) ||
            HiddenShare(cover, area, kHidingFace) <= kCoveredShare)
            continue;
        const bool holdsTexts = std::any_of(_graphics.begin() + static_cast<std::ptrdiff_t>(cover) + 1, _graphics.end(),
                                            [&](const VisibleGraphic& entry) {
                                                return dynamic_cast<const Label*>(entry.graphic) &&
                                                       entry.graphic->GetTransform().IsChildOf(panel);
                                            });
        if (holdsTexts)
            return true;
    }
    return false;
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
