#pragma once

#include "framework/core/ZORBehaviour.h"

namespace fh {

/// What all singletons do, whatever their class.
class SingletonBase : public ZORBehaviour {
public:
    static void Describe(Type<SingletonBase>& type) { type.Extends<ZORBehaviour>(); }

    /// Whether the adopted instance outlives its scene.
    virtual bool DontDestroyOnLoad() const { return true; }

    void ZORAwake() override;

protected:
    /// The state of one class of singleton.
    struct Slot {
        Ref<SingletonBase> _instance;
        bool _initialized = false;
        bool _quitting = false;
    };

    static Slot& SlotOf(const TypeInfo& type);
    static Ref<SingletonBase> InstanceOf(const TypeInfo& type);
    static void Reset(const TypeInfo& type);

    /// Runs at the first use of `Instance` after adoption.
    virtual void Initialize() {}
    virtual void Deinitialize() {}

    void OnDestroy() override;

private:
    virtual const TypeInfo& SingletonType() const = 0;

    static void FindOrCreate(const TypeInfo& type);
    void MarkDontDestroyOnLoad() const;
};

/// A manager that is reached through `Instance`. The first one to wake is adopted; a later one destroys its object.
template <class T>
class Singleton : public SingletonBase {
public:
    static void Describe(Type<Singleton>& type) { type.template Extends<SingletonBase>(); }

    /// Found or created on first use. None from the destruction of the adopted one until another wakes.
    static Ref<T> Instance() { return static_cast<T*>(InstanceOf(TypeOf<T>()).Get()); }
    static bool IsNotNull() { return static_cast<bool>(SlotOf(TypeOf<T>())._instance); }
    static void ResetSingleton() { Reset(TypeOf<T>()); }

private:
    const TypeInfo& SingletonType() const final { return TypeOf<T>(); }
};

} // namespace fh
