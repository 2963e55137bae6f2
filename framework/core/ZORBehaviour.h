#pragma once

#include "engine/Engine.h"
#include "framework/core/DependencyContext.h"
#include "framework/core/DisposableAction.h"

namespace fh {

class BusContext;
template <class T>
class Handler;
struct SubscriberDelegateData;

/// The base of the game's components: it fills their injected fields and then calls `OnDependenciesReady`, once.
class ZORBehaviour : public Component {
public:
    /// Not ready until its dependencies are: see `Component::IsReady`.
    ZORBehaviour() { SetReady(false); }

    /// Marks a described method for tools to offer as a button.
    struct MethodButton {
        std::string DisplayName;
        bool OverrideEnableInEditMode = false;
    };

    /// Calls `ZORUpdate` on every behaviour that overrides it and is ready for it.
    static void CallAllZORUpdates();
    static void ZORDestroy(Ref<Object> target) { Destroy(target); }

    /// The context this behaviour is bound to for life; asking binds it.
    DependencyContext& LocalContext();
    void DoContextSetup_DoNotUseOutsideBehavior();
    void SetupDependencies();
    void DoDependenciesReady();
    void OnUnloaded();

    /// Runs at destruction, in the order added.
    void AddCleanup(std::function<void()> action);
    void AddCleanup(DisposableAction disposable);

    /// Calls back with the service registered as `type`, now or when it arrives, unless this is destroyed first.
    void RequestType(std::type_index type, DependencyContext::Callback callback);

    bool DependenciesReadied() const { return _DependenciesReadied; }
    bool IsDestroyingBehaviour() const { return _isDestroyingBehaviour; }
    bool IsBehaviourEnabled() const { return _IsBehaviourEnabled; }
    bool Unloaded() const { return _Unloaded; }
    bool IsUpdateReady() const {
        return _DependenciesReadied && _IsBehaviourEnabled && !_isDestroyingBehaviour && !_Unloaded;
    }

    virtual void ZORAwake() {}
    virtual void ZORStart() {}
    virtual void OnDependenciesReady() {}
    virtual void ZORUpdate() {}
    virtual void OnUnload() {}
    virtual void ZOROnDestroy() {}
    virtual void ZOROnEnable() {}
    virtual void ZOROnDisable() {}

    template <class T>
    static constexpr unsigned HooksOf() {
        const bool inherited = requires {
            { &T::ZORUpdate } -> std::same_as<void (ZORBehaviour::*)()>;
        };
        return Component::HooksOf<T>() | (inherited ? 0 : kZORUpdateHook);
    }

    /// Set by the context, which then withdraws this behaviour's registrations when it is unloaded.
    bool IsRegisteredAsDependency = false;

protected:
    // Shortcuts to the bus that end with the behaviour. They are defined in messaging/ContextualPubSub.h.
    template <class T>
    void Publish(const T& obj);
    template <class T>
    void Publish(const T& obj, const BusContext& context);
    template <class T>
    void Subscribe(const Handler<T>& subscriber);
    template <class T>
    void Subscribe(const Handler<T>& subscriber, const BusContext& context);
    template <class T>
    void Unsubscribe(const Handler<T>& subscriber);
    template <class T>
    void Unsubscribe(const Handler<T>& subscriber, const BusContext& context);
    void UnsubscribeAll();

    /// Follows the latest value of a type for life. It is defined in messaging/DataBinding.h.
    template <class T>
    void BindType(std::function<void(const T&)> handler);

    void OnDestroy() override;

private:
    static constexpr unsigned kZORUpdateHook = 1u << HookCount;

    void Awake() final;
    void Start() final { ZORStart(); }
    void OnEnable() final;
    void OnDisable() final;

    // Each also makes the matching change on the bus.
    void AddSubscriberCache(const SubscriberDelegateData& entry);
    void RemoveSubscriberCache(const SubscriberDelegateData& entry);

    std::shared_ptr<std::vector<SubscriberDelegateData>> _subscribers;
    std::shared_ptr<DependencyContext> _LocalContext;
    std::vector<DisposableAction> OnDestroyDisposables;
    bool _DependenciesReadied = false;
    bool _isDestroyingBehaviour = false;
    bool _IsBehaviourEnabled = false;
    bool _Unloaded = false;
};

} // namespace fh
