/*
 * Registers the component under its name and lists the player profile and the upgrade manager as
 * injected references, which are filled from outside.
 */
#include "game/screens/home/collections/DragonAttributeHelper.h"

#include "game/persistence/PlayerProfile.h"
#include "game/progression/UpgradeDataMng.h"

namespace fh {
namespace {

const RegisterType<DragonAttributeHelper, ZORBehaviour> kDragonAttributeHelper("DragonAttributeHelper");

} // namespace

void DragonAttributeHelper::Describe(Type<DragonAttributeHelper>& type) {
    type.Inject("_userData", &DragonAttributeHelper::_userData);
    type.Inject("_upgradeManager", &DragonAttributeHelper::_upgradeManager);
}

} // namespace fh
