#pragma once

#include "engine/scene/GameObject.h"

namespace fh {

class RectTransform;

/// Parts of the interface over the battle that the numbers of the fight must not cross, such as the buttons and
/// captions along the edges.
class NumberClearance : public Component {
public:
    static void Describe(Type<NumberClearance>& type);

    /// Where a text of that preset starting at `position` would cross none of the parts on show: the same point, or
    /// one moved down or sideways.
    static Vec3 Clear(std::string_view preset, std::string_view text, Vec3 position, float extraSize);

    void OnEnable() override;
    void OnDisable() override;

private:
    /// The first part on show that the area of the canvas meets, in canvas units.
    std::optional<Rect> Blocking(const Rect& area) const;

    std::vector<Ref<RectTransform>> _areas;
};

} // namespace fh
