/*
 * Drifts the children of each layer's root and brings back those that pass the end of their axis.
 * Start gives each child a BackgoundObjectMove, Move switches them on, and LateUpdate counts
 * battle time and steps them. When the time is up LateUpdate sets _moveTime to 0, which lets Move
 * resume and switch them off.
 */
#include "game/battle/scenery/MapBackground3D.h"

#include "game/battle/GlobalConfig.h"

namespace fh {

namespace {

constexpr float kTestSeconds = 1.5f;

const RegisterType<BackgoundObjectMove, Component> kBackgoundObjectMove("BackgoundObjectMove");
const RegisterType<MapBackground3D, Component> kMapBackground3D("MapBackground3D");

} // namespace

void BgMoveLayerConfig::Describe(Type<BgMoveLayerConfig>& type) {
    type.Field("_speed", &BgMoveLayerConfig::_speed);
    type.Field("_root", &BgMoveLayerConfig::_root);
    type.Field("_MaxPos", &BgMoveLayerConfig::_MaxPos);
    type.Field("_relocatePos", &BgMoveLayerConfig::_relocatePos);
}

void BackgoundObjectMove::Init(Vec3 speed, float maxPos, BgMoveDir dir, float relocatePos) {
    _speed = speed;
    _MaxPos = maxPos;
    _dir = dir;
    // The other two axes keep the position the piece has now, so it must be in place before Init.
    // The enum's value serves as the axis index.
    _RelocatePos = GetTransform().GetLocalPosition();
    _RelocatePos[static_cast<int>(dir)] = relocatePos;
}

void BackgoundObjectMove::DoUpdate(float time) {
    if (!_moving)
        return;
    const Vec3 position = GetTransform().GetLocalPosition() + _speed * time;
    // A piece leaves at or below _MaxPos, so the drift has to run toward lower values. What it
    // went too far is carried over to keep the spacing: with _MaxPos -10, _relocatePos 30 and
    // speed -4, a step to -10.3 lands at 30 - 0.3 = 29.7.
    const float overshoot = _MaxPos - position[static_cast<int>(_dir)];
    GetTransform().SetLocalPosition(overshoot >= 0 ? _RelocatePos + Normalized(_speed) * overshoot : position);
}

void MapBackground3D::Describe(Type<MapBackground3D>& type) {
    type.Field("_moveDir", &MapBackground3D::_moveDir);
    type.Field("_layers", &MapBackground3D::_layers);
    type.Method("Testmove", &MapBackground3D::Testmove);
}

Task<> MapBackground3D::Move(float time) {
    _moveTime = time;
    SetAllMoving(true);
    // The exact comparison holds because LateUpdate assigns 0 instead of counting down to it.
    co_await WaitUntil([this] { return _moveTime == 0; });
    SetAllMoving(false);
}

void MapBackground3D::Testmove() {
    Move(kTestSeconds);
}

void MapBackground3D::Start() {
    for (const BgMoveLayerConfig& layer : _layers) {
        for (const Transform* child : layer._root->GetTransform().Children()) {
            _allObjects.push_back(child->GetObject().AddComponent<BackgoundObjectMove>());
            _allObjects.back()->Init(layer._speed, layer._MaxPos, _moveDir, layer._relocatePos);
        }
    }
}

void MapBackground3D::LateUpdate() {
    const float time = Time::Delta() * GlobalConfig::BattleSpeed.Value();
    if (_moveTime > 0)
        _timer += time;
    if (_moveTime <= _timer)
        _moveTime = _timer = 0;
    for (const Ref<BackgoundObjectMove>& object : _allObjects)
        object->DoUpdate(time);
}

void MapBackground3D::SetAllMoving(bool moving) const {
    for (const Ref<BackgoundObjectMove>& object : _allObjects)
        object->SetMove(moving);
}

} // namespace fh
