/*
 * Reads and writes opacity through the canvas group if there is one, else the graphic; both
 * functions must keep that order, or a value set would not be the one read back.
 */
#include "engine/animation/Opacity.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace fh {

float GetOpacity(const GameObject& object) {
    if (const auto group = object.GetComponent<CanvasGroup>())
        return group->GetAlpha();
    const auto graphic = object.GetComponent<Graphic>();
    // With neither, the object counts as opaque and nothing is added.
    return graphic ? graphic->GetAlpha() : 1;
}

void SetOpacity(GameObject& object, float alpha) {
    if (const auto group = object.GetComponent<CanvasGroup>())
        group->SetAlpha(alpha);
    else if (const auto graphic = object.GetComponent<Graphic>())
        graphic->SetAlpha(alpha);
    else
        object.AddComponent<CanvasGroup>()->SetAlpha(alpha);
}

} // namespace fh
