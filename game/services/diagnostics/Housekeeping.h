#pragma once

#include "framework/core/ZORBehaviour.h"

namespace fh {

class Device;
class Label;

/// Shows the frame rate.
class FPSChecker : public Component {
public:
    static void Describe(Type<FPSChecker>& type);

    void Update() override;

private:
    Ref<Label> _fps;
};

/// Shows a panel while the device has no network.
class InternetChecking : public Component {
public:
    static void Describe(Type<InternetChecking>& type);

    void Update() override;

private:
    /// Seconds between checks.
    float CheckingTime = 0;
    Ref<GameObject> _popup;
    bool _allowOffline = false;
    float timer = 0;
};

/// Frees unused assets from time to time.
class MemoryMng : public ZORBehaviour {
public:
    static void Describe(Type<MemoryMng>& type);

    void ForceClean();

    void OnDependenciesReady() override;

private:
    Ref<Device> _device;
    /// In seconds.
    int _cleanCacheTime = 180;
};

} // namespace fh
