#pragma once

#include "engine/scene/GameObject.h"

namespace fh {

class Animator;
class CharacterBase;
class CharacterController;
class NavMesh3DMove;
class NavMeshAgent;
class PlayerInput;

/// Lets a joystick steer a fighter, which goes back to fighting by itself when the stick is let go.
class PlayerControler : public Component {
public:
    static constexpr const char* MoveKey = "Move";

    static void Describe(Type<PlayerControler>& type);

    void SetAutoMode(bool activeAuto);
    void FixedUpdate() override;

private:
    Ref<PlayerInput> m_PlayerInput;
    Ref<Animator> _anim;
    Ref<CharacterController> _controller;
    float _speedMove = 0.1f;
    Ref<NavMesh3DMove> _autoMove;
    Ref<NavMeshAgent> _nav;
    Ref<CharacterBase> _charBase;
    /// True while the player steers.
    bool _isAutoModeOn = false;
};

} // namespace fh
