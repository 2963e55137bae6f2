#pragma once

#include "framework/core/DependencyContext.h"

namespace fh {

/// Starts a fresh dependency context for the behaviours created after it, and drives their `ZORUpdate`.
class CoreDependencyContext : public Component {
public:
    static void Describe(Type<CoreDependencyContext>& type);

    /// The context that new behaviours bind to.
    static std::shared_ptr<DependencyContext>& StaticContext();
    static bool& ApplicationIsUnloading();
    /// Who is still waiting for what, as of the last change. It is for inspection and never logged.
    static const std::string& WaitingReport();

    template <class T>
    static bool TryGet(Ref<T>& service) {
        return StaticContext()->TryGet(service);
    }

    void StopAllVarnelUpdates() { VarnelUpdatesStopped = true; }

private:
    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;

    bool DependenciesChanged = false;
    bool VarnelUpdatesStopped = false;
};

} // namespace fh
