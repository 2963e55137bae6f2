#include "framework/core/CoreDependencyContext.h"

#include "framework/core/ZORBehaviour.h"

namespace fh {
namespace {

/// With this many waiting, the report names only what they wait for.
constexpr std::size_t kTooManyToList = 5;

/// The context every behaviour of every scene registers into and is injected from; being injection itself, it cannot be
/// injected.
std::shared_ptr<DependencyContext> staticContext = std::make_shared<DependencyContext>();
/// For code that runs at the orderly end, when the context's own object may be gone.
bool applicationIsUnloading = false;
/// Read by the developer panel and tests, which hold no handle to the context's object.
std::string report;

const OnReset kReset([] {
    staticContext = std::make_shared<DependencyContext>();
    applicationIsUnloading = false;
    report.clear();
});
const RegisterType<CoreDependencyContext, Component> kCoreDependencyContext("CoreDependencyContext");

void RebuildReport() {
    const std::vector<Ref<ZORBehaviour>> waiting = staticContext->WaitingBehaviours();
    if (waiting.empty())
        return;
    report = fmt::format("Objects waiting on dependencies: {}\n", waiting.size());
    std::set<std::string> leaves;
    for (const Ref<ZORBehaviour>& behaviour : waiting) {
        const std::vector<std::string> missing = staticContext->GetMissingDependencies(*behaviour);
        leaves.insert(missing.begin(), missing.end());
        if (waiting.size() < kTooManyToList) {
            report += fmt::format("VarnelBehaviour: {} ({}) waiting for: {}\n", behaviour->GetName(),
                                  behaviour->GetType().name, fmt::join(missing, ", "));
        }
    }
    for (const Ref<ZORBehaviour>& behaviour : waiting)
        leaves.erase(behaviour->GetType().name);
    report += "Leaf dependencies: ";
    for (const std::string& leaf : leaves)
        report += leaf + ", ";
}

} // namespace

void CoreDependencyContext::Describe(Type<CoreDependencyContext>& type) {
    type.Method("StopAllVarnelUpdates", &CoreDependencyContext::StopAllVarnelUpdates);
}

std::shared_ptr<DependencyContext>& CoreDependencyContext::StaticContext() {
    return staticContext;
}

bool& CoreDependencyContext::ApplicationIsUnloading() {
    return applicationIsUnloading;
}

const std::string& CoreDependencyContext::WaitingReport() {
    return report;
}

void CoreDependencyContext::Awake() {
    staticContext = std::make_shared<DependencyContext>();
    staticContext->DependenciesChanged.Add(this, [this] { DependenciesChanged = true; });
}

void CoreDependencyContext::Update() {
    if (std::exchange(DependenciesChanged, false))
        RebuildReport();
    if (!VarnelUpdatesStopped)
        ZORBehaviour::CallAllZORUpdates();
}

void CoreDependencyContext::OnApplicationQuit() {
    applicationIsUnloading = true;
}

} // namespace fh
