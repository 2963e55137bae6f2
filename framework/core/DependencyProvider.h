#pragma once

#include "framework/core/ZORBehaviour.h"

#include <typeindex>

namespace fh {

/// A plain table of services by contract, apart from the dependency context.
class DependencyProvider {
public:
    /// Throws `std::invalid_argument` when `instance` is not of the class `contract`.
    void RegisterDependency(const TypeInfo& contract, Ref<Object> instance, bool replace = false);
    bool HasDependency(const TypeInfo& contract) const { return Dependencies.contains(&contract); }
    bool DeleteDependency(const TypeInfo& contract) { return Dependencies.erase(&contract) > 0; }

    template <class T>
    bool HasDependency() const {
        return HasDependency(TypeOf<T>());
    }
    template <class T>
    bool DeleteDependency() {
        return DeleteDependency(TypeOf<T>());
    }
    /// Throws `MissingDependencyException`.
    template <class T>
    Ref<T> GetDependency() const {
        return GetDependency(TypeOf<T>()).template As<T>();
    }

private:
    Ref<Object> GetDependency(const TypeInfo& contract) const;

    std::unordered_map<const TypeInfo*, Ref<Object>> Dependencies;
};

/// A provider in the object tree: what it lacks, it asks of the nearest one above it.
class DependencyProviderComponent : public Component {
public:
    void RegisterDependency(const TypeInfo& contract, Ref<Object> instance, bool replace = false) {
        provider.RegisterDependency(contract, instance, replace);
    }
    bool DeleteDependency(const TypeInfo& contract) { return provider.DeleteDependency(contract); }
    bool HasDependency(const TypeInfo& contract) const;

    template <class T>
    Ref<T> GetDependency() const {
        if (provider.HasDependency<T>())
            return provider.GetDependency<T>();
        return parentProvider ? parentProvider->GetDependency<T>() : nullptr;
    }

    void Awake() override;

    Signal<> ProviderInitialized;

protected:
    /// Runs once the providers above have set up theirs.
    virtual void SetUpDependencies() = 0;

private:
    void Initialize();

    DependencyProvider provider;
    Ref<DependencyProviderComponent> parentProvider;
    ScopedSubscription _parentWait;
    bool _initialized = false;
};

/// Marks the object that a scene's providers hang from.
class CoreDependencyProvider : public ZORBehaviour {};

} // namespace fh
