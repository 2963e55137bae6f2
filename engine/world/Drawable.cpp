/*
 * Keeps an unordered list of the enabled drawables, each of which remembers its slot so that it
 * can leave without a search.
 */
#include "engine/world/Drawable.h"

#include "engine/core/Reset.h"
#include "engine/scene/GameObject.h"

namespace fh {
namespace {

std::vector<Drawable*> drawables;
const OnReset kReset([] { drawables.clear(); });
const RegisterType<Drawable, Component> kDrawable("Drawable");

} // namespace

const std::vector<Drawable*>& Drawable::All() {
    return drawables;
}

void Drawable::OnEnable() {
    _slot = drawables.size();
    drawables.push_back(this);
}

void Drawable::OnDisable() {
    // After a reset the list is empty, though older drawables still hold their slots.
    if (_slot >= drawables.size() || drawables[_slot] != this)
        return;
    // The last one fills the gap, so its slot must change too.
    drawables[_slot] = drawables.back();
    drawables[_slot]->_slot = _slot;
    drawables.pop_back();
}

int VisibleLayer(const Transform& transform) {
    for (const Transform* at = &transform; at; at = at->GetParent().Get()) {
        if (const int layer = at->GetObject().GetLayer())
            return layer;
    }
    return 0;
}

} // namespace fh
