#pragma once

#include "engine/scene/GameObject.h"

namespace fh {

class Camera;

/// Widens a camera's view as the army grows, so that a few fighters are large and many still fit between the
/// controls on either side.
class ArmyFraming : public Component {
public:
    static void Describe(Type<ArmyFraming>& type);

    void LateUpdate() override;

private:
    static Vec2 ForScreen(Vec2 lensShift);
    void HoldStill();

    Ref<Camera> _camera;
    /// The smallest and the largest army that count, and the field of view for each.
    Vec2 _fighters{0, 1};
    Vec2 _fieldOfView{30};
    /// Where the hero stands in the picture (the camera's lens shift) for the smallest and the largest army, on a
    /// screen of 9 by 16. A large army needs the hero further forward, so that the ranks behind have room.
    Vec2 _fewLensShift{0};
    Vec2 _manyLensShift{0};
    float _degreesPerSecond = 4;
    /// How much of the hero's steps away from its post the camera leaves out, from 0 to 1: a wide army keeps its place
    /// in the picture while the hero fights in front of it.
    float _steadiness = 0;
};

} // namespace fh
