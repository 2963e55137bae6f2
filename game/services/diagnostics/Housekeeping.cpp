/*
 * Three small helpers of a scene: a frame rate label, a panel that follows the network state, and
 * a periodic memory clean-up. The first two work from Update and reach what they need without
 * injection, while MemoryMng waits for its injected device before it starts its timer.
 */
#include "game/services/diagnostics/Housekeeping.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Label.h"
#include "platform/device/Device.h"

namespace fh {

namespace {

const RegisterType<FPSChecker, Component> kFPSChecker("FPSChecker");
const RegisterType<InternetChecking, Component> kInternetChecking("InternetChecking");
const RegisterType<MemoryMng, ZORBehaviour> kMemoryMng("MemoryMng");

} // namespace

void FPSChecker::Describe(Type<FPSChecker>& type) {
    type.Field("_fps", &FPSChecker::_fps);
}

void FPSChecker::Update() {
    // A frame of 0.125 seconds shows 8. A delta of zero gives infinity, which a plain cast to int
    // could not represent.
    if (_fps)
        _fps->SetText(std::to_string(Saturate<int>(1 / Time::Delta())));
}

void InternetChecking::Describe(Type<InternetChecking>& type) {
    type.Field("CheckingTime", &InternetChecking::CheckingTime);
    type.Field("_popup", &InternetChecking::_popup);
    type.Field("_allowOffline", &InternetChecking::_allowOffline);
}

void InternetChecking::Update() {
    if (_allowOffline)
        return;
    timer += Time::Delta();
    if (timer < CheckingTime)
        return;
    // Starting again from zero drops the overshoot, so checks are at least CheckingTime apart.
    timer = 0;
    // A plain component of the scene, which the dependency context does not fill.
    _popup->SetActive(Platform::Get<Device>().Reachability() == NetworkReachability::NotReachable);
}

void MemoryMng::Describe(Type<MemoryMng>& type) {
    type.Inject("_device", &MemoryMng::_device);
    type.Field("_cleanCacheTime", &MemoryMng::_cleanCacheTime);
}

void MemoryMng::OnDependenciesReady() {
    Every(this, _cleanCacheTime, [this] { ForceClean(); });
}

void MemoryMng::ForceClean() {
    Assets::UnloadUnused();
    _device->ReleaseFreeMemory();
}

} // namespace fh
