/*
 * Keeps services in a table by contract and links the tables of components up the object tree. In
 * Awake a component looks up its parent provider, then either runs its own setup at once or waits
 * for the parent's signal, so setups run from the top down.
 */
#include "framework/core/DependencyProvider.h"

namespace fh {
namespace {

const RegisterType<DependencyProviderComponent, Component> kDependencyProviderComponent("DependencyProviderComponent");
const RegisterType<CoreDependencyProvider, ZORBehaviour> kCoreDependencyProvider("CoreDependencyProvider");

} // namespace

void DependencyProvider::RegisterDependency(const TypeInfo& contract, Ref<Object> instance, bool replace) {
    // The null check must come first, because the type lookup dereferences the instance.
    if (!instance || !TypeInfo::Of(*instance).IsA(contract))
        throw std::invalid_argument("Provided instance does not fulfill the contract, " + contract.name);
    // Without `replace`, a contract that is already taken keeps its service and no error is
    // raised.
    if (replace || !HasDependency(contract))
        Dependencies[&contract] = instance;
}

Ref<Object> DependencyProvider::GetDependency(const TypeInfo& contract) const {
    if (!HasDependency(contract))
        throw MissingDependencyException(fmt::format("Unable to fetch dependency of type: {}.", contract.name));
    return Dependencies.at(&contract);
}

bool DependencyProviderComponent::HasDependency(const TypeInfo& contract) const {
    return provider.HasDependency(contract) || (parentProvider && parentProvider->HasDependency(contract));
}

void DependencyProviderComponent::Awake() {
    if (const Ref<Transform> parent = GetTransform().GetParent())
        parentProvider = parent->GetComponentInParent<DependencyProviderComponent>();
    // Parents wake first, so the one above has usually announced itself already.
    if (!parentProvider || parentProvider->_initialized)
        Initialize();
    else
        _parentWait = parentProvider->ProviderInitialized.Add(this, [this] { Initialize(); });
}

void DependencyProviderComponent::Initialize() {
    _parentWait.Dispose();
    SetUpDependencies();
    // The flag is raised before the signal, so a child that wakes inside a listener sees it and
    // does not wait for an announcement already made.
    _initialized = true;
    ProviderInitialized.Invoke();
}

} // namespace fh
