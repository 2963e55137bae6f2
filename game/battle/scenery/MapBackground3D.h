#pragma once

#include "engine/Engine.h"

namespace fh {

enum class BgMoveDir { MOVE_X, MOVE_Y, MOVE_Z };

constexpr std::string_view EnumNames(BgMoveDir) {
    return "MOVE_X MOVE_Y MOVE_Z";
}

/// How the children of one object drift.
struct BgMoveLayerConfig {
    static void Describe(Type<BgMoveLayerConfig>& type);

    Vec3 _speed{0};
    Ref<GameObject> _root;
    /// On the axis of movement: where an object leaves, and where it comes back in.
    float _MaxPos = 0;
    float _relocatePos = 0;
};

/// One drifting piece of scenery.
class BackgoundObjectMove : public Component {
public:
    void Init(Vec3 speed, float maxPos, BgMoveDir dir, float relocatePos);
    void SetMove(bool moving) { _moving = moving; }
    void DoUpdate(float time);

private:
    Vec3 _speed{0};
    float _MaxPos = 0;
    bool _moving = false;
    BgMoveDir _dir = BgMoveDir::MOVE_X;
    Vec3 _RelocatePos{0};
};

/// Scenery that drifts along one axis at the battle's speed, and wraps round.
class MapBackground3D : public Component {
public:
    static void Describe(Type<MapBackground3D>& type);

    /// For `time` seconds of battle.
    Task<> Move(float time);
    void Testmove();

    void Start() override;
    void LateUpdate() override;

private:
    void SetAllMoving(bool moving) const;

    BgMoveDir _moveDir = BgMoveDir::MOVE_X;
    std::vector<BgMoveLayerConfig> _layers;
    std::vector<Ref<BackgoundObjectMove>> _allObjects;
    /// 0 while no move runs.
    float _moveTime = 0;
    float _timer = 0;
};

} // namespace fh
