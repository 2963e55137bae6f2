/*
 * Passes a shake of the given force on to the assigned camera shake, and does nothing when there
 * is none.
 */
#include "game/battle/projectiles/MMFeedBackManager.h"

#include "engine/world/FollowCamera.h"

namespace fh {
namespace {

const RegisterType<MMFeedBackManager, Singleton<MMFeedBackManager>> kMMFeedBackManager("MMFeedBackManager");

} // namespace

void MMFeedBackManager::Describe(Type<MMFeedBackManager>& type) {
    type.Field("_camImpulse", &MMFeedBackManager::_camImpulse);
}

void MMFeedBackManager::ShakeCamera(float force) {
    if (_camImpulse)
        _camImpulse->GenerateImpulse(force);
}

} // namespace fh
