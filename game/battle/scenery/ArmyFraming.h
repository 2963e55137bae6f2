#pragma once

#include "engine/scene/GameObject.h"
#include "game/data/GameMode.h"

namespace fh {

class Camera;

/// How the camera frames the fight in one mode.
struct ArmyFrame {
    static void Describe(Type<ArmyFrame>& type);

    GameMode _mode = GameMode::NORMAL_MODE;
    /// The narrowest and the widest view, in degrees across the screen.
    Vec2 _fieldOfView{30};
    /// What the mode's controls take of the canvas above and below the field, in canvas units. They keep to the top
    /// and the bottom of a taller screen, so the field grows with it.
    Vec2 _controls{0};
    /// What the columns of buttons take at either side, in canvas units.
    float _sides = 0;
    /// How far down from the top the columns at the sides reach, in canvas units; 0 when they stand beside the whole
    /// field. Below them the field is as wide as the screen, which suits a wide fight on a tall screen better.
    float _sidesReach = 0;
    /// How far beyond the front rank the fight reaches, in world units: where the enemies stand when they meet it.
    float _reach = 4;
    /// How far a boss reaches from where it stands, and how tall it is, in world units.
    Vec2 _bossSize{2.5f, 3.5f};
    /// How steeply the camera looks down on the field, in degrees above the ground, on a screen of 9 by 16 and on one
    /// of 9 by 20; 0 keeps the rig's own. A taller field wants a steeper look, which spreads the ranks up the screen.
    Vec2 _pitch{0};
};

/// Keeps the fight filling the field between the controls: the camera takes in the army, the ground ahead where it
/// meets the enemy and the enemies that have come that near, as large as the field allows, widening smoothly as the
/// army grows.
class ArmyFraming : public Component {
public:
    static void Describe(Type<ArmyFraming>& type);

    void Start() override;
    void LateUpdate() override;

private:
    const ArmyFrame& Frame() const;
    /// The box, in world space, that the picture must hold.
    std::pair<Vec3, Vec3> FightBox(const ArmyFrame& frame) const;
    /// The same, eased from one frame to the next.
    std::pair<Vec3, Vec3> SteadyFightBox(const ArmyFrame& frame);
    void Fit(const ArmyFrame& frame);
    /// Whether the fight is framed in the field below the columns at the sides rather than between them.
    bool IsBelowSides(const ArmyFrame& frame, Vec2 span);
    /// Turns the rig's offset up or down to the frame's pitch, keeping its length and its bearing.
    void Tilt(const ArmyFrame& frame);
    void HoldStill();
    bool IsCutting() const;

    Ref<Camera> _camera;
    /// The frame of the normal mode, and of any mode without its own.
    ArmyFrame _frame;
    std::vector<ArmyFrame> _frames;
    float _degreesPerSecond = 4;
    /// How much of the hero's steps away from its post the camera leaves out, from 0 to 1: a wide army keeps its place
    /// in the picture while the hero fights in front of it.
    float _steadiness = 0;
    /// The share of the field, each way, that the fight may take; the rest is a margin.
    float _fill = 0.92f;
    std::optional<std::pair<Vec3, Vec3>> _box;
    /// The rig's offset as authored.
    std::optional<Vec3> _offset;
    GameMode _mode = GameMode::NORMAL_MODE;
    bool _belowSides = false;
    /// A new mode is framed at once until then, in real seconds, behind the cover that brings it in; below 0 before the
    /// first.
    double _cutUntil = -1;
};

} // namespace fh
