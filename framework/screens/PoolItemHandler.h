#pragma once

#include "framework/core/ZORBehaviour.h"

namespace fh {

/// The four events in a pooled object's life.
class IPoolItemFunction {
public:
    virtual ~IPoolItemFunction() = default;

    virtual void OnPoolItemInstantiated(int poolHash, bool isAutoDisposePerObject) = 0;
    virtual void OnPoolItemRetrieved() = 0;
    virtual void OnPoolItemReturned() = 0;
    virtual void OnPoolItemDestroyed() = 0;
};

class IPoolItemHandler : public IPoolItemFunction {
public:
    virtual int PoolHash() const = 0;
    /// Whether the item is handed out.
    virtual bool IsActive() const = 0;
    virtual bool HasExecutedOnDestroyed() const = 0;
};

/// Marks a component of a pooled object, or of one of its children, that wants to hear the events.
class IListenPoolItemHandlerCall : public IPoolItemFunction {};

/// Every pooled object carries one: it knows the object's pool, and passes the events on.
class PoolItemHandler : public ZORBehaviour, public IPoolItemHandler {
public:
    int PoolHash() const override { return _poolHash; }
    bool IsActive() const override { return _isActive; }
    bool HasExecutedOnDestroyed() const override { return _hasExecutedOnDestroyed; }

    void OnPoolItemInstantiated(int poolHash, bool isAutoDisposePerObject) override;
    void OnPoolItemRetrieved() override;
    void OnPoolItemReturned() override;
    void OnPoolItemDestroyed() override;
    void ZOROnDestroy() override { OnPoolItemDestroyed(); }

private:
    void Forward(const std::function<void(IPoolItemFunction&)>& event) const;

    int _poolHash = -1;
    bool _isActive = false;
    bool _hasExecutedOnDestroyed = false;
    std::vector<Ref<IListenPoolItemHandlerCall>> _poolCallListeners;
};

/// Gives the pools their frame.
class ObjectPoolTick : public ZORBehaviour {
public:
    void ZORAwake() override { LocalContext().Register<ObjectPoolTick>(this); }
    void Update() override { OnUpdate.Invoke(Time::Delta()); }

    Signal<float> OnUpdate;
};

/// Destroys its own object once that has been idle for too long, for pools that do not shed by themselves.
class ObjectPoolDispose : public ZORBehaviour, public IListenPoolItemHandlerCall {
public:
    static void Describe(Type<ObjectPoolDispose>& type);

    void OnPoolItemInstantiated(int poolHash, bool isAutoDisposePerObject) override;
    void OnPoolItemRetrieved() override;
    void OnPoolItemReturned() override;
    void OnPoolItemDestroyed() override { _poolTickSubscription.Dispose(); }

private:
    void TickAutoDisposeTime(float deltaTime);
    void SelfDispose();

    Ref<ObjectPoolTick> _objectPoolTick;
    ScopedSubscription _poolTickSubscription;
    bool _isAutoDisposePerObject = false;
    float _autoDisposeTime = 30;
    double _lastActiveTime = 0;
    bool _initialized = false;
    bool _isDisposing = false;
};

/// Lets a template note the hash of a pool.
class ObjectPoolHashCode : public Component {
public:
    static void Describe(Type<ObjectPoolHashCode>& type);

    int PoolHashCode = 0;
};

} // namespace fh
