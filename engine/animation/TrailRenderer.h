#pragma once

#include "engine/core/Math.h"
#include "engine/world/Drawable.h"

#include <deque>

namespace fh {

/// A ribbon along the way its object has lately come, narrowing to its end.
class TrailRenderer : public Drawable {
public:
    static void Describe(Type<TrailRenderer>& type);

    void Clear() { _points.clear(); }

    void Draw(WorldBatch& batch) const override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Point {
        Vec3 position;
        double time;
    };

    /// How long a point of the ribbon lasts, in seconds.
    float _time = 0.25f;
    float _width = 0.15f;
    /// Evenly spaced from the head to the end.
    std::vector<Color> _colors{Color{}, Color{1, 1, 1, 0}};
    bool _additive = false;
    std::deque<Point> _points;
};

} // namespace fh
