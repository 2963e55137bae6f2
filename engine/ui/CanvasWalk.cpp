/*
 * Flattens the object trees of canvases into one list of graphics, in drawing order. A depth-first
 * walk hands clip, opacity and pointer flags down from parent to child, and each canvas it meets
 * opens a layer that takes the graphics below it. `Finish` then sorts the layers by sorting order
 * and joins them. Read backwards, the list gives what lies in front first.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"

namespace fh {

namespace {

/// Gathers the graphics of canvases into one layer for each canvas.
class Walk {
public:
    explicit Walk(bool useMasks) : _useMasks(useMasks) {}

    // Layer 0 is only a placeholder: the root's own `Canvas` component opens a layer before
    // graphics are added.
    void AddRoot(const Canvas& canvas) { Visit(canvas.GetTransform(), {.clip = {Vec2(0), Screen::CanvasSize()}}, 0); }

    std::vector<VisibleGraphic> Finish() {
        // The sort must be stable, so that canvases of equal order stay as walked: orders 0, 5, 0
        // give the first, the third, then the second. A nested canvas is sorted by its own order
        // alone, so one below its parent's is drawn before the parent's graphics.
        std::ranges::stable_sort(_layers, {}, &Layer::order);
        std::vector<VisibleGraphic> all;
        for (const Layer& layer : _layers)
            all.insert(all.end(), layer.graphics.begin(), layer.graphics.end());
        return all;
    }

private:
    struct Layer {
        int order = 0;
        std::vector<VisibleGraphic> graphics;
    };

    // `state` and `layer` are copies, so what a node changes reaches its children but not its
    // siblings. All components are read before graphics are added, so a group counts for the
    // graphics on its own object whatever their order there.
    void Visit(Transform& node, VisibleGraphic state, std::size_t layer) {
        const GameObject& object = node.GetObject();
        bool masks = false;
        for (const auto& component : object.Components()) {
            const TypeInfo* type = &component->GetType();
            if (type == _canvasType) {
                if (!component->IsEnabled())
                    return;
                layer = _layers.size();
                _layers.push_back({static_cast<const Canvas&>(*component).GetSortingOrder()});
            } else if (type == _groupType && component->IsEnabled()) {
                Apply(static_cast<const CanvasGroup&>(*component), state);
            } else if (type == _maskType) {
                masks = _useMasks && component->IsEnabled() && node.AsRect();
            }
        }
        if (node.AsRect())
            AddGraphics(object, state, _layers.at(layer));
        // Comes after `AddGraphics`, so a mask clips its children but not the graphics on its own
        // object. Nested masks leave only what they share.
        if (masks)
            state.clip = state.clip.Intersection(node.AsRect()->GetWorldRect());
        for (Transform* child : node.Children()) {
            if (child->GetObject().IsActiveInHierarchy())
                Visit(*child, state, layer);
        }
    }

    void AddGraphics(const GameObject& object, VisibleGraphic state, Layer& layer) const {
        for (const auto& component : object.Components()) {
            if (!component->IsActiveAndEnabled() || !component->GetType().IsA(*_graphicType))
                continue;
            state.graphic = static_cast<Graphic*>(component.get());
            layer.graphics.push_back(state);
        }
    }

    static void Apply(const CanvasGroup& group, VisibleGraphic& state) {
        // Two nested groups of 0.5 give 0.25, while a single group that refuses the pointer
        // settles it for the whole branch.
        state.alpha *= group.GetAlpha();
        state.interactable &= group.IsInteractable();
        state.blocksRaycasts &= group.BlocksRaycasts();
    }

    const TypeInfo* _canvasType = &TypeOf<Canvas>();
    const TypeInfo* _groupType = &TypeOf<CanvasGroup>();
    const TypeInfo* _maskType = &TypeOf<RectMask>();
    const TypeInfo* _graphicType = &TypeOf<Graphic>();
    bool _useMasks;
    std::vector<Layer> _layers;
};

} // namespace

bool VisibleGraphic::IsHit(Vec2 canvasPoint) const {
    // Opacity and `interactable` play no part: a wholly faded graphic can still be hit.
    return blocksRaycasts && graphic->IsRaycastTarget() && clip.Contains(canvasPoint) && graphic->Contains(canvasPoint);
}

std::vector<VisibleGraphic> CanvasWalk::OnScreen() {
    Walk walk(true);
    for (const Canvas* canvas : Canvas::Active()) {
        if (canvas->GetRenderMode() != RenderMode::WorldSpace && canvas->IsRoot())
            walk.AddRoot(*canvas);
    }
    return walk.Finish();
}

std::vector<VisibleGraphic> CanvasWalk::InWorld(const Canvas& canvas) {
    Walk walk(false);
    walk.AddRoot(canvas);
    return walk.Finish();
}

} // namespace fh
