/*
 * Keeps one instance per singleton class in a table of slots. A component that wakes claims an
 * empty slot, while InstanceOf searches the scene and builds an object if the slot is still empty.
 * The slot's flags decide whether Initialize, Deinitialize or a new creation is due. Destruction
 * of the adopted instance blocks creation until another one wakes or Reset clears the slot.
 */
#include "framework/core/Singleton.h"

#include "engine/scene/Scenes.h"

namespace fh {

SingletonBase::Slot& SingletonBase::SlotOf(const TypeInfo& type) {
    // The scene singletons the design names: each outlives its scene, and remembers an orderly end so none is made
    // again.
    static std::unordered_map<const TypeInfo*, Slot> slots;
    static const OnReset reset([] { slots.clear(); });
    return slots[&type];
}

Ref<SingletonBase> SingletonBase::InstanceOf(const TypeInfo& type) {
    // The reference stays good while FindOrCreate calls SlotOf again, since an unordered_map does
    // not move its elements when it grows.
    Slot& slot = SlotOf(type);
    if (slot._quitting) {
        Log::Warning("[Singleton] Instance '{}' already destroyed on application quit. Won't create again!", type.name);
        return nullptr;
    }
    if (!slot._instance)
        FindOrCreate(type);
    // The slot can still be empty here, when FindOrCreate met several candidates; the caller then
    // gets null.
    if (slot._instance && !slot._initialized) {
        slot._instance->Initialize();
        slot._initialized = true;
    }
    return slot._instance;
}

void SingletonBase::FindOrCreate(const TypeInfo& type) {
    std::vector<Ref<SingletonBase>> found = FindObjectsOfType<SingletonBase>();
    std::erase_if(found, [&](const Ref<SingletonBase>& other) { return !other->GetType().IsA(type); });
    if (found.size() > 1) {
        Log::Error("[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                   "Reopening the scene might fix it.");
        return;
    }
    if (found.size() == 1) {
        SlotOf(type)._instance = found.front();
        found.front()->MarkDontDestroyOnLoad();
        Log::Debug("[Singleton] Using instance already created: {}", found.front()->GetName());
        return;
    }

    const Ref<GameObject> object = GameObject::Create(type.name + "(Singleton)");
    auto& created = static_cast<SingletonBase&>(object->AddComponent(type));
    SlotOf(type)._instance = &created;
    created.MarkDontDestroyOnLoad();
    Ref<GameObject> holder = GameObject::Find("SingletonHolder(Singleton)");
    if (!holder)
        holder = GameObject::Find("GlobalManagers");
    // Parenting comes last, because MarkDontDestroyOnLoad passes over an object that has a parent.
    if (holder)
        object->GetTransform().SetParent(&holder->GetTransform(), false);
    Log::Debug("[Singleton] An instance of {} is needed in the scene, so '{}' was created with DontDestroyOnLoad.",
               type.name, object->GetName());
}

void SingletonBase::Reset(const TypeInfo& type) {
    if (const Ref<SingletonBase> instance = SlotOf(type)._instance)
        DestroyImmediate(&instance->GetObject());
    // Clearing comes after the destruction, to drop the `_quitting` mark that OnDestroy sets, so
    // Instance can create again.
    SlotOf(type) = {};
}

void SingletonBase::ZORAwake() {
    Slot& slot = SlotOf(SingletonType());
    if (!slot._instance) {
        slot._instance = this;
        slot._quitting = false;
        MarkDontDestroyOnLoad();
    } else if (slot._instance.Get() != this) {
        Destroy(&GetObject());
    }
}

void SingletonBase::OnDestroy() {
    ZORBehaviour::OnDestroy();
    Slot& slot = SlotOf(SingletonType());
    // A duplicate that goes away must not touch the state of the adopted one.
    if (slot._instance.Get() != this)
        return;
    Log::Warning("[Singleton] Destroy: {}", GetName());
    slot._quitting = true;
    // Deinitialize runs only if Initialize has run. `_quitting` is already set, so a use of
    // Instance from within it yields null.
    if (std::exchange(slot._initialized, false))
        Deinitialize();
    slot._instance = nullptr;
}

void SingletonBase::MarkDontDestroyOnLoad() const {
    // Only a root can be kept: keeping the root above a child would carry its whole scene branch along.
    if (DontDestroyOnLoad() && !GetTransform().GetParent())
        Scenes::Keep(GetObject());
}

} // namespace fh
