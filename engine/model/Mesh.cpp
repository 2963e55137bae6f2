/*
 * Fits a ball around the middle of the points' bounding box; without points, the earlier values
 * stay.
 */
#include "engine/model/Mesh.h"

namespace fh {

void Mesh::Measure() {
    if (points.empty())
        return;
    Vec3 low = points.front();
    Vec3 high = low;
    for (const Vec3& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    center = (low + high) / 2.0f;
    radius = glm::distance(center, high);
}

} // namespace fh
