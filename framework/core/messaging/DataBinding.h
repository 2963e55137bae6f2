#pragma once

#include "framework/core/ZORBehaviour.h"

#include <typeindex>

namespace fh {

/// Hands each new value of one type to its listeners, and the latest one to a listener that has just bound.
template <class T>
class DataBindingProvider {
public:
    DisposableAction Bind(std::function<void(const T&)> handler) {
        if (LastValue)
            handler(T(*LastValue));
        return DisposableAction(
            [binding = ListenerCallbacks.Add(nullptr, std::move(handler))]() mutable { binding.Dispose(); });
    }

    void UpdateValue(const T& value) {
        LastValue = value;
        ListenerCallbacks.Invoke(value);
    }

    void Claim() { IsClaimed = true; }
    /// Gives up the claim; listeners and value stay.
    void Dispose() { IsClaimed = false; }

    bool IsClaimed = false;

private:
    Signal<T> ListenerCallbacks;
    std::optional<T> LastValue;
};

/// The process's providers, one for each type of value.
class DataBindingRegistry {
public:
    static std::shared_ptr<DataBindingRegistry> Instance();

    template <class T>
    std::shared_ptr<DataBindingProvider<T>> GetOrCreateProvider() {
        std::shared_ptr<void>& provider = BindingProviders[typeid(T)];
        if (!provider)
            provider = std::make_shared<DataBindingProvider<T>>();
        return std::static_pointer_cast<DataBindingProvider<T>>(provider);
    }

    template <class T>
    std::shared_ptr<DataBindingProvider<T>> RegisterDataProvider() {
        GetOrCreateProvider<T>()->Claim();
        return GetOrCreateProvider<T>();
    }

    template <class T>
    DisposableAction Bind(std::function<void(const T&)> handler) {
        return GetOrCreateProvider<T>()->Bind(std::move(handler));
    }

    /// The next `Instance` is a new, empty registry.
    void Dispose();

private:
    std::map<std::type_index, std::shared_ptr<void>> BindingProviders;
    bool IsAlreadyDisposed = false;
};

/// Feeds the provider of `T`, which it claims with its first value.
template <class T>
class LazyDataInlet {
public:
    void UpdateValue(const T& value) {
        if (!Provider)
            Provider = DataBindingRegistry::Instance()->RegisterDataProvider<T>();
        Provider->UpdateValue(value);
    }

    void Dispose() {
        if (Provider)
            std::exchange(Provider, nullptr)->Dispose();
    }

private:
    std::shared_ptr<DataBindingProvider<T>> Provider;
};

template <class T>
void ZORBehaviour::BindType(std::function<void(const T&)> handler) {
    AddCleanup(DataBindingRegistry::Instance()->Bind<T>(std::move(handler)));
}

} // namespace fh
