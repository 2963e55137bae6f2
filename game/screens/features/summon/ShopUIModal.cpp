/*
 * Provides a summon screen that accepts troops, heroes and skills, and stalls that pass their own
 * kind to the home screen, which opens the other summon screen with it.
 */
#include "game/screens/features/summon/ShopUIModal.h"

#include "framework/screens/UIModalManager.h"
#include "game/screens/home/HomeManager.h"

namespace fh {
namespace {

const RegisterType<ShopUIModal, SummoningScreen> kShopUIModal("ShopUIModal");
const RegisterType<ShopStall, ZORBehaviour> kShopStall("ShopStall");

} // namespace

Task<> ShopUIModal::OpenShop() {
    co_await UIModalManager::OpenMenu<ShopUIModal>();
}

// A kind refused here is still reported by SummonArmyItems, but no cards are rolled for it.
bool ShopUIModal::Offers(GameItemType type) const {
    return type == GameItemType::Troop || type == GameItemType::Hero || type == GameItemType::Skill;
}

void ShopStall::Describe(Type<ShopStall>& type) {
    type.Field("_kind", &ShopStall::_kind);
    type.Inject("_home", &ShopStall::_home);
    type.Method("Visit", &ShopStall::Visit);
}

void ShopStall::Visit() {
    _home->OpenSummonMenu(_kind);
}

} // namespace fh
