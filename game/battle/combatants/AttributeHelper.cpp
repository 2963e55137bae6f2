/*
 * Empties the stat tables for troops, heroes and skills once dependencies are in, then registers
 * the helper in the local context.
 */
#include "game/battle/combatants/AttributeHelper.h"

namespace fh {
namespace {

const RegisterType<AttributeHelper, ZORBehaviour> kAttributeHelper("AttributeHelper");

} // namespace

void AttributeHelper::OnDependenciesReady() {
    for (const GameEntityType kind : {GameEntityType::Troop, GameEntityType::Hero, GameEntityType::Skill})
        _masterDict[kind].Clear();
    LocalContext().Register<AttributeHelper>(this);
}

} // namespace fh
