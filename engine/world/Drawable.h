#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace fh {

class WorldBatch;

/// Something that cameras see. It is only asked for its triangles when a frame is drawn.
class Drawable : public Component {
public:
    static void Describe(Type<Drawable>&) {}

    /// Those that are active and enabled, in no particular order.
    static const std::vector<Drawable*>& All();

    virtual void Draw(WorldBatch& batch) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t _slot = 0;
};

/// The layer on which cameras look for an object: its own, or the nearest above it that is not 0.
int VisibleLayer(const Transform& transform);

} // namespace fh
