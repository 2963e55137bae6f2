#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Signal.h"
#include "engine/scene/GameObject.h"
#include "framework/core/DisposableAction.h"
#include "framework/core/SlotTable.h"

#include <stdexcept>
#include <typeindex>

namespace fh {

class ZORBehaviour;

class MissingDependencyException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CyclicDependencyException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using DependencyMembers = std::vector<const FieldInfo*>;

/// The injected fields of each class, its own before those of its bases, worked out once.
class ZORDependencyCache {
public:
    static const DependencyMembers& GetDependencyMembers(const TypeInfo& type);
};

/// One registered service.
struct OvraDependencyEntry {
    std::type_index Type = typeid(void);
    Ref<Object> Target;
    /// The object or component that stands for the registration in the scene.
    Ref<Object> OvraObject;

    Ref<Transform> GetOvraTransform() const;
};

/// Hands registered services to the behaviours that wait for them, by exact type.
class DependencyContext : public std::enable_shared_from_this<DependencyContext> {
public:
    using Callback = std::function<void(Ref<Object>)>;

    /// `LocalContext().Register<Service>(this)`.
    template <class T>
    void Register(T* service) {
        Register(Ref<Object>(service), typeid(T), true, Ref<Object>(service));
    }
    /// Throws `std::invalid_argument` when `service` is not of the registered class `contract`.
    void Register(Ref<Object> service, const TypeInfo& contract);
    void Register(Ref<Object> service, const TypeInfo& contract, Ref<Object> sponsorObject);
    /// For contracts that are interfaces.
    template <class T>
    void Register(Ref<Object> service, Ref<Object> sponsorObject) {
        Register(service, typeid(T), static_cast<bool>(service.As<T>()), sponsorObject);
    }

    void Request(ZORBehaviour& requestor, const DependencyMembers& requests);
    /// Calls back at once, and returns nothing to dispose, when the type is registered already.
    DisposableAction RequestWithCallback(std::type_index type, Callback callback);

    /// Throws `std::out_of_range` when nothing is registered as `T`.
    template <class T>
    Ref<T> Get() const {
        return Get(typeid(T)).template As<T>();
    }
    template <class T>
    Ref<T> TryGet() const {
        return TryGet(typeid(T)).template As<T>();
    }
    template <class T>
    bool TryGet(Ref<T>& service) const {
        service = TryGet<T>();
        return static_cast<bool>(service);
    }

    /// The names of the classes that the behaviour still waits for. Throws `std::out_of_range` if it is not waiting.
    std::vector<std::string> GetMissingDependencies(const ZORBehaviour& waitingBehaviour) const;
    std::vector<Ref<ZORBehaviour>> WaitingBehaviours() const;
    void CheckCyclicDependencies(const ZORBehaviour& requestor, const DependencyMembers& requests) const;

    void UnloadObject(ZORBehaviour& toUnload);
    void UnloadRoot(ZORBehaviour& root);

    /// Raised after every request and every run of registrations.
    Signal<> DependenciesChanged;

private:
    struct Waiting {
        Ref<ZORBehaviour> behaviour;
        DependencyMembers fields;
    };
    struct PendingCallback {
        int token;
        std::type_index type;
        Callback callback;
    };

    void Register(Ref<Object> service, const std::type_info& contract, bool fits, Ref<Object> sponsorObject);
    void DoRegister(const OvraDependencyEntry& entry);
    void UnregisterCallback(int token);
    /// A registered service, or else one of the device's that the platform provides.
    const OvraDependencyEntry* Find(std::type_index type) const;
    Ref<Object> Get(const std::type_info& type) const;
    Ref<Object> TryGet(std::type_index type) const;

    OrderedMap<std::type_index, OvraDependencyEntry> DependencyRegistry;
    /// The entries of the device's services last handed out; the services belong to the platform, beyond any scene.
    mutable OrderedMap<std::type_index, OvraDependencyEntry> PlatformServices;
    /// By the behaviour's instance id.
    SlotTable<int, Waiting> ObjectsToDependencies;
    std::vector<PendingCallback> RequestCallbacks;
    bool AlreadyRegistering = false;
    SlotTable<std::type_index, OvraDependencyEntry> PendingRegistry;
    std::vector<Ref<ZORBehaviour>> TempReadied;
    int _lastToken = 0;
};

} // namespace fh
