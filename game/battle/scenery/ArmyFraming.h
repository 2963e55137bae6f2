#pragma once

#include "engine/scene/GameObject.h"
#include "game/data/GameMode.h"

namespace fh {

class Camera;

/// How the camera frames the army in one mode, for the smallest and for the largest army that count.
struct ArmyFrame {
    static void Describe(Type<ArmyFrame>& type);

    GameMode _mode = GameMode::NORMAL_MODE;
    Vec2 _fieldOfView{30};
    /// Where the hero's post is in the picture (the camera's lens shift) on a screen of 9 by 16. A large army needs the
    /// hero further forward, so that the ranks behind have room.
    Vec2 _fewLensShift{0};
    Vec2 _manyLensShift{0};
};

/// Widens a camera's view as the army grows, so that a few fighters are large and many still fit between the
/// controls, and frames each mode's field in its own way.
class ArmyFraming : public Component {
public:
    static void Describe(Type<ArmyFraming>& type);

    void Start() override;
    void LateUpdate() override;

private:
    const ArmyFrame& Frame() const;
    static Vec2 ForScreen(Vec2 lensShift);
    void HoldStill();

    Ref<Camera> _camera;
    /// The smallest and the largest army that count.
    Vec2 _fighters{0, 1};
    /// The frame of the normal mode, and of any mode without its own.
    ArmyFrame _frame;
    std::vector<ArmyFrame> _frames;
    float _degreesPerSecond = 4;
    /// How much of the hero's steps away from its post the camera leaves out, from 0 to 1: a wide army keeps its place
    /// in the picture while the hero fights in front of it.
    float _steadiness = 0;
    GameMode _mode = GameMode::NORMAL_MODE;
    /// A new mode is framed at once, behind the fade that brings it in.
    bool _cut = true;
};

} // namespace fh
