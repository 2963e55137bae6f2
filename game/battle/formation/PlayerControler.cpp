#include "game/battle/formation/PlayerControler.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Joystick.h"
#include "engine/world/NavMeshAgent.h"
#include "engine/world/Rigidbody.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/movement/NavMesh3DMove.h"

namespace fh {

namespace {

const RegisterType<PlayerControler, Component> kPlayerControler("PlayerControler");

} // namespace

void PlayerControler::Describe(Type<PlayerControler>& type) {
    type.Field("m_PlayerInput", &PlayerControler::m_PlayerInput);
    type.Field("_anim", &PlayerControler::_anim);
    type.Field("_controller", &PlayerControler::_controller);
    type.Field("_speedMove", &PlayerControler::_speedMove);
    type.Field("_autoMove", &PlayerControler::_autoMove);
    type.Field("_nav", &PlayerControler::_nav);
    type.Field("_charBase", &PlayerControler::_charBase);
}

void PlayerControler::SetAutoMode(bool activeAuto) {
    _anim->SetBool(CharacterBase::AnimMoveID, !activeAuto);
    _controller->SetEnabled(!activeAuto);
    _autoMove->SetEnabled(activeAuto);
    _autoMove->SetActive(activeAuto);
    _nav->SetEnabled(activeAuto);
    if (activeAuto)
        _nav->Warp(GetTransform().GetPosition());
    _isAutoModeOn = !activeAuto;
    _charBase->SetEnabled(activeAuto);
}

void PlayerControler::FixedUpdate() {
    const Vec2 stick = m_PlayerInput->Read(MoveKey);
    if (stick == Vec2(0)) {
        if (_isAutoModeOn)
            SetAutoMode(true);
        return;
    }
    SetAutoMode(false);
    // The camera looks along -x, so the screen's right is +z.
    const Vec3 velocity = Vec3(-stick.y, 0, stick.x) * _speedMove * Time::Delta();
    _controller->SimpleMove(velocity);
    GetTransform().SetRotation(LookRotation(velocity));
}

} // namespace fh
