/*
 * Hands services to the behaviours that wait for them, matching each field's target type with a
 * registered contract. `Request` fills what it can at once and stores the rest; each later
 * `Register` fills more, and a behaviour with nothing left to wait for is told that it is ready.
 * Lookups fall back on the platform when the registry has no entry. Ready calls and callbacks can
 * come back into this class, so the code copies lists, queues registrations and removes entries
 * before it calls out. Unloading takes services and waiting behaviours out again.
 */
#include "framework/core/DependencyContext.h"

#include "framework/core/ZORBehaviour.h"
#include "platform/Platform.h"

namespace fh {
namespace {

constexpr std::size_t kDeepestSearch = 30;

// The cast is unchecked, so a list may hold only fields whose codec is a `ReferenceCodec`.
const ReferenceCodec& CodecOf(const FieldInfo& field) {
    return static_cast<const ReferenceCodec&>(*field.codec);
}

/// Fills the fields for which `find` has a service, and takes them off the list.
template <class Find>
void Fill(ZORBehaviour& behaviour, DependencyMembers& fields, Find find) {
    // A filled field is overwritten by the last one and the list shortened, so the index stays put
    // to look at the field just moved in. The order of the fields is not kept.
    for (std::size_t index = 0; index < fields.size();) {
        const ReferenceCodec& codec = CodecOf(*fields[index]);
        if (const OvraDependencyEntry* entry = find(codec.TargetType())) {
            codec.Set(fields[index]->In(behaviour), entry->Target.Get());
            fields[index] = fields.back();
            fields.pop_back();
        } else {
            ++index;
        }
    }
}

std::vector<std::string> NamesOf(const DependencyMembers& fields) {
    std::vector<std::string> names;
    for (const FieldInfo* field : fields)
        names.push_back(TypeInfo::NameOf(CodecOf(*field).TargetType()));
    return names;
}

std::string TextOf(const Ref<Object>& object) {
    if (const Ref<Component> component = object.As<Component>())
        return fmt::format("{} ({})", component->GetName(), component->GetType().name);
    const Ref<GameObject> gameObject = object.As<GameObject>();
    return gameObject ? gameObject->GetName() : "";
}

using WaitsByClass = std::map<std::string, std::vector<std::string>>;

/// `path` leads from the root class to the one whose `awaited` classes are searched.
void SearchForCycle(std::vector<std::string>& path, const std::vector<std::string>& awaited,
                    const WaitsByClass& waits) {
    for (const std::string& name : awaited) {
        path.push_back(name);
        // If A waits for B and B for A, the path grows from A to A -> B -> A, and meeting its own
        // front ends the search with that text.
        if (name == path.front())
            throw CyclicDependencyException(fmt::format("{}", fmt::join(path, " -> ")));
        // A cycle that leaves out the root, such as B -> C -> B below A, never meets the front
        // again. This limit is what ends it.
        if (path.size() > kDeepestSearch)
            throw CyclicDependencyException(
                fmt::format("Search went too deep: {} nodes from {}", kDeepestSearch, path[0]));
        if (const auto next = waits.find(name); next != waits.end())
            SearchForCycle(path, next->second, waits);
        path.pop_back();
    }
}

} // namespace

const DependencyMembers& ZORDependencyCache::GetDependencyMembers(const TypeInfo& type) {
    // What a class injects is fixed by its description, so one answer serves the whole process.
    static std::unordered_map<const TypeInfo*, DependencyMembers> DependencyMembersCache;
    // References to the elements of an `unordered_map` survive its growth, so callers may hold on
    // to the list returned.
    const auto [entry, isNew] = DependencyMembersCache.try_emplace(&type);
    // Climbs from the class to its bases, so inherited fields are injected too. A type already in
    // the cache skips the walk.
    for (const TypeInfo* level = &type; isNew && level; level = level->base) {
        for (const FieldInfo& field : level->fields) {
            if (field.injected)
                entry->second.push_back(&field);
        }
    }
    return entry->second;
}

// The place in the scene that ties a service to a root; `UnloadRoot` goes by it. It is null when
// the sponsor is gone or is neither a game object nor a component.
Ref<Transform> OvraDependencyEntry::GetOvraTransform() const {
    if (!OvraObject)
        Log::Debug("[DependencyContext] This object has been destroyed, returning null!");
    if (const Ref<GameObject> object = OvraObject.As<GameObject>())
        return &object->GetTransform();
    const Ref<Component> component = OvraObject.As<Component>();
    return component ? &component->GetTransform() : nullptr;
}

void DependencyContext::Register(Ref<Object> service, const TypeInfo& contract) {
    Register(service, contract, service);
}

void DependencyContext::Register(Ref<Object> service, const TypeInfo& contract, Ref<Object> sponsorObject) {
    // A null service fits no contract, so it ends in the exception below.
    Register(service, contract.cppType, service && TypeInfo::Of(*service).IsA(contract), sponsorObject);
}

// A mismatch throws before anything has changed. A sponsor that is neither a game object nor a
// component makes the call return without registering.
void DependencyContext::Register(Ref<Object> service, const std::type_info& contract, bool fits,
                                 Ref<Object> sponsorObject) {
    if (!fits) {
        throw std::invalid_argument(
            fmt::format("Attempt to register object:{} under type: {}. These types are not convertible",
                        TextOf(service), TypeInfo::NameOf(contract)));
    }
    // `UnloadObject` searches the registry only for behaviours with this mark.
    if (const Ref<ZORBehaviour> behaviour = service.As<ZORBehaviour>())
        behaviour->IsRegisteredAsDependency = true;
    if (!sponsorObject.As<GameObject>() && !sponsorObject.As<Component>())
        return;
    PendingRegistry.Set(contract, {contract, service, sponsorObject});
    // A behaviour made ready by `DoRegister` may register services of its own. Such a nested call
    // only queues its entry and returns, and the outermost loop works it off, so the service may
    // not be found yet right after the call.
    if (std::exchange(AlreadyRegistering, true))
        return;
    try {
        while (const OvraDependencyEntry* next = PendingRegistry.First()) {
            // Copied, because `next` points into the queue and the entry is removed before it is
            // used.
            const OvraDependencyEntry entry = *next;
            PendingRegistry.Remove(entry.Type);
            DoRegister(entry);
        }
    } catch (...) {
        // If the flag stayed set, each later registration would be queued and never carried out.
        AlreadyRegistering = false;
        throw;
    }
    AlreadyRegistering = false;
    DependenciesChanged.Invoke();
}

void DependencyContext::DoRegister(const OvraDependencyEntry& entry) {
    // Stored before anyone is told, so code run by the calls below already finds the service. A
    // second registration replaces the first for later lookups, but fields filled earlier keep the
    // old service.
    DependencyRegistry[entry.Type] = entry;
    ObjectsToDependencies.ForEach([&](Waiting& waiting) {
        if (!waiting.behaviour)
            return;
        Fill(*waiting.behaviour, waiting.fields,
             [&](const std::type_info& type) { return entry.Type == type ? &entry : nullptr; });
        // Only noted here: a ready call could make new requests and change the collection while it
        // is being walked.
        if (waiting.fields.empty())
            TempReadied.push_back(waiting.behaviour);
    });
    for (std::size_t index = 0; index < TempReadied.size(); ++index) {
        // The reference is checked again, since an earlier ready call may have destroyed this
        // behaviour.
        if (const Ref<ZORBehaviour> behaviour = TempReadied[index]) {
            // Removed before the call, so that a new request made inside it is not thrown away
            // afterwards.
            ObjectsToDependencies.Remove(behaviour->GetInstanceId());
            behaviour->DoDependenciesReady();
        }
    }
    TempReadied.clear();

    // Walks a copy, because callbacks can add to or remove from the list. Each is taken off before
    // it runs, so registering the same type from inside does not call it twice.
    for (const PendingCallback& pending : std::vector(RequestCallbacks)) {
        if (pending.type == entry.Type) {
            UnregisterCallback(pending.token);
            pending.callback(entry.Target);
        }
    }
}

// May call `DoDependenciesReady` before it returns, at once if `requests` is empty.
void DependencyContext::Request(ZORBehaviour& requestor, const DependencyMembers& requests) {
    DependencyMembers fields = requests;
    // A second request joins the first: fields still awaited are added to the new ones without
    // duplicates, so the behaviour becomes ready once, when both sets are filled.
    if (const Waiting* earlier = ObjectsToDependencies.Find(requestor.GetInstanceId())) {
        for (const FieldInfo* field : earlier->fields) {
            if (std::find(fields.begin(), fields.end(), field) == fields.end())
                fields.push_back(field);
        }
        ObjectsToDependencies.Remove(requestor.GetInstanceId());
    }
    Fill(requestor, fields, [&](const std::type_info& type) { return Find(type); });
    if (fields.empty())
        requestor.DoDependenciesReady();
    else
        ObjectsToDependencies.Set(requestor.GetInstanceId(), {&requestor, std::move(fields)});
    DependenciesChanged.Invoke();
}

// Runs the callback at once if the service is there and returns an empty action. Otherwise it runs
// once, at the matching registration, unless the returned action withdraws it first.
DisposableAction DependencyContext::RequestWithCallback(std::type_index type, Callback callback) {
    if (const OvraDependencyEntry* entry = Find(type)) {
        callback(entry->Target);
        return {};
    }
    RequestCallbacks.push_back({++_lastToken, type, std::move(callback)});
    // Holds the context weakly, so the action doesn't keep it alive and does nothing once it is
    // gone.
    return DisposableAction([self = weak_from_this(), token = _lastToken] {
        if (const auto context = self.lock())
            context->UnregisterCallback(token);
    });
}

void DependencyContext::UnregisterCallback(int token) {
    std::erase_if(RequestCallbacks, [&](const PendingCallback& pending) { return pending.token == token; });
}

// Registered services come before the platform's. The latter are kept in a map of their own, which
// the unload methods don't touch, and the entry is rewritten at each lookup.
const OvraDependencyEntry* DependencyContext::Find(std::type_index type) const {
    if (const OvraDependencyEntry* entry = DependencyRegistry.Find(type))
        return entry;
    // Asked of the platform each time, so that a service put in another's place is the one handed out.
    if (Object* service = Platform::Provide(type))
        return &(PlatformServices[type] = {type, Ref<Object>(service), nullptr});
    return nullptr;
}

Ref<Object> DependencyContext::Get(const std::type_info& type) const {
    if (const OvraDependencyEntry* entry = Find(type))
        return entry->Target;
    throw std::out_of_range(fmt::format(
        "Tried to get dependency type [{}] but no object of that type has been registered.", TypeInfo::NameOf(type)));
}

Ref<Object> DependencyContext::TryGet(std::type_index type) const {
    const OvraDependencyEntry* entry = Find(type);
    return entry ? entry->Target : nullptr;
}

// Throws for a behaviour that isn't waiting, so ask only about those from `WaitingBehaviours`.
std::vector<std::string> DependencyContext::GetMissingDependencies(const ZORBehaviour& waitingBehaviour) const {
    if (const Waiting* waiting = ObjectsToDependencies.Find(waitingBehaviour.GetInstanceId()))
        return NamesOf(waiting->fields);
    throw std::out_of_range(fmt::format("{} is not waiting for dependencies.", waitingBehaviour.GetName()));
}

// Returns a separate list, which lets `UnloadRoot` remove entries while it goes through it.
std::vector<Ref<ZORBehaviour>> DependencyContext::WaitingBehaviours() const {
    std::vector<Ref<ZORBehaviour>> behaviours;
    ObjectsToDependencies.ForEach([&](const Waiting& waiting) {
        if (waiting.behaviour)
            behaviours.push_back(waiting.behaviour);
    });
    return behaviours;
}

void DependencyContext::CheckCyclicDependencies(const ZORBehaviour& requestor,
                                                const DependencyMembers& requests) const {
    WaitsByClass waits;
    // Waits are kept by class name. When several behaviours of one class are waiting, `emplace`
    // keeps the first one's list.
    for (const Ref<ZORBehaviour>& behaviour : WaitingBehaviours())
        waits.emplace(behaviour->GetType().name, GetMissingDependencies(*behaviour));
    std::vector<std::string> path{requestor.GetType().name};
    SearchForCycle(path, NamesOf(requests), waits);
}

void DependencyContext::UnloadObject(ZORBehaviour& toUnload) {
    if (toUnload.IsRegisteredAsDependency) {
        // Iterates over a copy, since entries are removed on the way. The search goes on after a
        // match because one object can serve several contracts.
        for (const auto& [type, entry] : OrderedMap(DependencyRegistry)) {
            if (entry.Target.Get() == &toUnload)
                DependencyRegistry.Remove(type);
        }
    }
    // Keeps a behaviour that has already been unloaded from being told again.
    if (!toUnload.Unloaded())
        toUnload.OnUnloaded();
    ObjectsToDependencies.Remove(toUnload.GetInstanceId());
}

// Clears out everything under `root` in two passes: first the registered services, then the
// behaviours still waiting.
void DependencyContext::UnloadRoot(ZORBehaviour& root) {
    Log::Debug("[DependencyContext] Deregistering root named {}", root.GetName());
    for (const auto& [type, entry] : OrderedMap(DependencyRegistry)) {
        // The sponsor decides, not the service: one that lives elsewhere still goes if its sponsor
        // is under the root.
        const Ref<Transform> sponsor = entry.GetOvraTransform();
        if (!sponsor || !sponsor->IsChildOf(root.GetTransform()))
            continue;
        if (const Ref<ZORBehaviour> behaviour = entry.Target.As<ZORBehaviour>())
            behaviour->OnUnloaded();
        DependencyRegistry.Remove(type);
    }
    for (const Ref<ZORBehaviour>& behaviour : WaitingBehaviours()) {
        if (behaviour && behaviour->GetTransform().IsChildOf(root.GetTransform())) {
            behaviour->OnUnloaded();
            ObjectsToDependencies.Remove(behaviour->GetInstanceId());
        }
    }
}

} // namespace fh
