#pragma once

#include "engine/scene/GameObject.h"

namespace fh {

class Camera;

/// Widens a camera's view as the army grows, so that a few fighters are large and many still fit.
class ArmyFraming : public Component {
public:
    static void Describe(Type<ArmyFraming>& type);

    void LateUpdate() override;

private:
    Ref<Camera> _camera;
    /// The smallest and the largest army that count, and the field of view for each.
    Vec2 _fighters{0, 1};
    Vec2 _fieldOfView{30};
    float _degreesPerSecond = 4;
};

} // namespace fh
