/*
 * Scrolls the layers of a flat backdrop to the left and carries fragments that pass a threshold
 * round to the right. InitMove turns the layers' distances into speeds once the dependencies are
 * ready, and LateUpdate relies on those speeds. MoveOne and ActiveMoveEndless set the flags, while
 * LateUpdate does the moving and ends a single move.
 */
#include "game/battle/scenery/MapBackground.h"

#include "engine/animation/Animator.h"
#include "engine/model/Mesh.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"

namespace fh {

namespace {

constexpr float kExtraSeconds = 0.15f;
constexpr float _teleportThreshold = -40;
constexpr float kFragmentCount = 6;

const RegisterType<MapBackground, ZORBehaviour> kMapBackground("MapBackground");
const RegisterType<billboardCanvas, Component> kBillboardCanvas("billboardCanvas");

float WidthOf(const MeshRenderer& fragment) {
    const std::vector<Vec3>& points = fragment.GetMesh()->points;
    const auto [left, right] =
        std::minmax_element(points.begin(), points.end(), [](Vec3 a, Vec3 b) { return a.x < b.x; });
    // An empty mesh gives two end iterators, so the emptiness check has to come before either is
    // read.
    return points.empty() ? 0 : (right->x - left->x) * fragment.GetTransform().GetWorldScale().x;
}

} // namespace

void MapBackground::Describe(Type<MapBackground>& type) {
    type.Field("_layers", &MapBackground::_layers);
    type.Field("_bgLayerMove", &MapBackground::_bgLayerMove);
    type.Field("_moveOnceDuration", &MapBackground::_moveOnceDuration);
    type.Field("GroundObject", &MapBackground::GroundObject);
    type.Field("backgroundFragments", &MapBackground::backgroundFragments);
    type.Field("_dynamicObjectsAnim", &MapBackground::_dynamicObjectsAnim);
    type.Field("_dynamicObjectMoveSpeed", &MapBackground::_dynamicObjectMoveSpeed);
    type.Method("MoveOne", &MapBackground::MoveOne);
    type.Method("ActiveMoveEndless", &MapBackground::ActiveMoveEndless);
}

Task<> MapBackground::MoveOne() {
    ismoving = true;
    _moveTime = 0;
    if (_dynamicObjectsAnim)
        _dynamicObjectsAnim->SetSpeed(_dynamicObjectMoveSpeed);
    // LateUpdate clears the flag when the time is up; ActiveMoveEndless(false) clears it too and
    // ends this wait early.
    co_await WaitUntil([this] { return !ismoving; });
    if (_dynamicObjectsAnim)
        _dynamicObjectsAnim->SetSpeed(1);
}

void MapBackground::ActiveMoveEndless(bool active) {
    ismoving = active;
    _isMovingEndlessly = active;
}

void MapBackground::LateUpdate() {
    if (!ismoving)
        return;
    _moveTime += Time::Delta();
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        Transform& layer = _layers[i]->GetTransform();
        // The lookup throws when a layer has no speed, so _bgLayerMove needs an entry for each
        // layer.
        layer.SetLocalPosition(layer.GetLocalPosition() - kRight * _bgLayerMoveSpeed.at(i) * Time::Delta());
    }
    WrapFragments();
    if (!_isMovingEndlessly && _moveTime >= _moveOnceDuration) {
        ismoving = false;
        _moveTime = 0;
    }
}

void MapBackground::InitMove() {
    // The padding goes in before the division, so a layer still covers its own distance: 3 units
    // in 0.85 + 0.15 seconds give a speed of 3.
    _moveOnceDuration += kExtraSeconds;
    for (const float distance : _bgLayerMove)
        _bgLayerMoveSpeed.push_back(distance / _moveOnceDuration);
}

void MapBackground::WrapFragments() const {
    for (const Ref<MeshRenderer>& fragment : backgroundFragments) {
        const Vec3 position = fragment->GetTransform().GetPosition();
        // Shifting by the whole row's width keeps the overshoot, so no gap opens: at width 20, a
        // fragment at -41 lands at -41 + 120 = 79. The first fragment's width stands for all six.
        if (position.x < _teleportThreshold)
            fragment->GetTransform().SetPosition(position +
                                                 kRight * WidthOf(*backgroundFragments.front()) * kFragmentCount);
    }
}

void billboardCanvas::LateUpdate() {
    if (const Ref<Camera> camera = Camera::Main())
        GetTransform().SetRotation(LookRotation(camera->GetTransform().Forward()));
}

} // namespace fh
