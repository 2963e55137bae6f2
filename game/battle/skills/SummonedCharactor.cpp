/*
 * Registers the summoned fighter types and drives the one that blows up. The ability must be
 * assigned first, since that readies the projectile ability and gives it the opposite side. Each
 * update then measures the distance to the mover's target and sets off the blast once it is close
 * enough.
 */
#include "game/battle/skills/SummonedCharactor.h"

#include "game/battle/abilities/AbilityBase.h"
#include "game/battle/combatants/Sides.h"
#include "game/battle/movement/CharacterMoveBase.h"
#include "game/battle/projectiles/ProjectileAbility.h"

namespace fh {
namespace {

const RegisterType<SummonedCharactor, CharacterBase> kSummonedCharactor("SummonedCharactor");
const RegisterType<BomerCharactor, SummonedCharactor> kBomerCharactor("BomerCharactor");

} // namespace

void BomerCharactor::Describe(Type<BomerCharactor>& type) {
    type.Field("_exploseRange", &BomerCharactor::_exploseRange);
    type.Field("_pAbility", &BomerCharactor::_pAbility);
}

void BomerCharactor::AssignAbility(Ref<AbilityBase> a) {
    SummonedCharactor::AssignAbility(a);
    _pAbility->Init(a, Ref(this), Sides::Opposite(GetObjectTag()));
}

void BomerCharactor::ZOROnDisable() {
    // Having blown up it waits in its pool, where nobody may go on chasing it.
    SetNotReady();
}

void BomerCharactor::DoUpdate(float) {
    // Without a mover the distance reads 0 and counts as no target. With the default range of 0.5,
    // a distance of 0.3 sets off the blast while 0 and 0.5 do not.
    const float distance = Mover() ? Mover()->DistanceToTarget() : 0;
    if (distance <= 0 || distance >= _exploseRange)
        return;
    _pAbility->DealAOEDame();
    _pAbility->Explose();
}

} // namespace fh
