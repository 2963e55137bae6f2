/*
 * Two movers share one opponent search: the base one only looks for a target, while the horizontal
 * one also walks toward it along x. Awake caches the fighter, which DoUpdate relies on, and Init
 * supplies speed and range. Until Init has run, the horizontal mover searches but does not walk.
 */
#include "game/battle/movement/CharacterMoveBase.h"

#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/combatants/Sides.h"

namespace fh {
namespace {

const RegisterType<CharacterMoveBase, Component> kCharacterMoveBase("CharacterMoveBase");
const RegisterType<Horizon2DMove, CharacterMoveBase> kHorizon2DMove("Horizon2DMove");

constexpr float kSightRange = 50;

} // namespace

void CharacterMoveBase::Describe(Type<CharacterMoveBase>& type) {
    type.Field("_folowerMaxDistance", &CharacterMoveBase::_folowerMaxDistance);
}

void CharacterMoveBase::Awake() {
    _char = GetComponent<CharacterBase>();
}

void CharacterMoveBase::Init(float spd, float range, Ref<GameObject> player) {
    moveSpeed = spd;
    atkRange = range;
    InitDone = true;
    _player = player;
    if (isFakeMoving)
        _char->SetAnimMove(true);
}

void CharacterMoveBase::DoUpdate(float) {
    FindEnemy();
}

// Measures in x and y only. A later match in the list replaces an earlier one, and with no match
// the former _player stays.
void CharacterMoveBase::FindEnemy() {
    const Vec2 position(GetTransform().GetPosition());
    for (const CharacterBase* candidate : Sides::Members(Sides::Opposite(_char->GetObjectTag()))) {
        if (candidate->IsTargetable() && glm::distance(position, Vec2(candidate->SelfPosition())) <= kSightRange)
            _player = &candidate->GetObject();
    }
}

void Horizon2DMove::Describe(Type<Horizon2DMove>& type) {
    type.Field("ForcedTarget", &Horizon2DMove::ForcedTarget);
}

void Horizon2DMove::DoUpdate(float deltaTime) {
    FindEnemy();
    if (!InitDone || !_char->IsAlive() || !_player || isFakeMoving)
        return;

    const Vec3 position = GetTransform().GetPosition();
    const float gap = (ForcedTarget ? ForcedTarget : _player)->GetTransform().GetPosition().x - position.x;
    // With atkRange 3, a fighter at x 2 whose target is at x 10 has a gap of 8 and walks right; at
    // a gap of -3 it stands.
    IsMoving = std::abs(gap) > atkRange;
    MoveSpeed = IsMoving ? moveSpeed * (gap < 0 ? -kRight : kRight) : Vec3(0);
    GetTransform().SetPosition(position + MoveSpeed * deltaTime);
    _char->SetAnimMove(IsMoving);
}

} // namespace fh
