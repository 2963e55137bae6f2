#pragma once

#include "framework/core/ZORBehaviour.h"

namespace fh {

class Animator;
class MeshRenderer;

/// A layered backdrop that scrolls sideways, made of six fragments that wrap round.
class MapBackground : public ZORBehaviour {
public:
    static void Describe(Type<MapBackground>& type);

    Ref<Transform> Ground() const { return GroundObject; }
    /// Scrolls each layer by its distance.
    Task<> MoveOne();
    void ActiveMoveEndless(bool active);
    void OnUpdate(float /*time*/) {}

    void OnDependenciesReady() override { InitMove(); }
    void LateUpdate() override;

private:
    void InitMove();
    void WrapFragments() const;

    std::vector<Ref<GameObject>> _layers;
    /// How far each layer goes in one move.
    std::vector<float> _bgLayerMove;
    float _moveOnceDuration = 0;
    Ref<Transform> GroundObject;
    std::vector<Ref<MeshRenderer>> backgroundFragments;
    Ref<Animator> _dynamicObjectsAnim;
    float _dynamicObjectMoveSpeed = 0;

    std::vector<float> _bgLayerMoveSpeed;
    bool ismoving = false;
    bool _isMovingEndlessly = false;
    float _moveTime = 0;
};

/// Keeps its object facing the way the main camera looks.
class billboardCanvas : public Component {
public:
    void LateUpdate() override;
};

} // namespace fh
