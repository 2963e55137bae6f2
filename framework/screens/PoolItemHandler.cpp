/*
 * Tells the components of a pooled object what happens to it, and lets an object that stays idle
 * too long remove itself. PoolItemHandler keeps the pool's id and the idle mark, and forwards the
 * four events to the listeners it found at instantiation. ObjectPoolDispose is such a listener: a
 * return starts its clock on the shared ObjectPoolTick, a retrieval stops it, and when time runs
 * out it asks ObjectPoolManager to dispose of the object.
 */
#include "framework/screens/PoolItemHandler.h"

#include "framework/screens/ObjectPoolManager.h"

namespace fh {
namespace {

const RegisterType<PoolItemHandler, ZORBehaviour> kPoolItemHandler("PoolItemHandler");
const RegisterType<ObjectPoolTick, ZORBehaviour> kObjectPoolTick("ObjectPoolTick");
const RegisterType<ObjectPoolDispose, ZORBehaviour> kObjectPoolDispose("ObjectPoolDispose");
const RegisterType<ObjectPoolHashCode, Component> kObjectPoolHashCode("ObjectPoolHashCode");

} // namespace

void PoolItemHandler::OnPoolItemInstantiated(int poolHash, bool isAutoDisposePerObject) {
    _poolHash = poolHash;
    _isActive = true;
    _hasExecutedOnDestroyed = false;
    // Must come before the listeners are collected, or the new component would miss this event and
    // all later ones.
    if (isAutoDisposePerObject && !GetComponent<ObjectPoolDispose>())
        GetObject().AddComponent<ObjectPoolDispose>();
    _poolCallListeners = GetComponentsInChildren<IListenPoolItemHandlerCall>(true);
    Forward([&](IPoolItemFunction& listener) { listener.OnPoolItemInstantiated(poolHash, isAutoDisposePerObject); });
}

void PoolItemHandler::OnPoolItemRetrieved() {
    _isActive = true;
    Forward(&IPoolItemFunction::OnPoolItemRetrieved);
}

void PoolItemHandler::OnPoolItemReturned() {
    _isActive = false;
    Forward(&IPoolItemFunction::OnPoolItemReturned);
}

void PoolItemHandler::OnPoolItemDestroyed() {
    // Reached both from the manager and from ZOROnDestroy; the exchange lets only the first call
    // through.
    if (!std::exchange(_hasExecutedOnDestroyed, true))
        Forward(&IPoolItemFunction::OnPoolItemDestroyed);
}

void PoolItemHandler::Forward(const std::function<void(IPoolItemFunction&)>& event) const {
    for (const Ref<IListenPoolItemHandlerCall>& listener : _poolCallListeners) {
        // The list is made once, so a listener may have been destroyed since.
        if (listener)
            event(*listener);
    }
}

void ObjectPoolDispose::Describe(Type<ObjectPoolDispose>& type) {
    type.Inject("_objectPoolTick", &ObjectPoolDispose::_objectPoolTick);
    type.Field("_autoDisposeTime", &ObjectPoolDispose::_autoDisposeTime);
}

void ObjectPoolDispose::OnPoolItemInstantiated(int, bool isAutoDisposePerObject) {
    _lastActiveTime = 0;
    _isAutoDisposePerObject = isAutoDisposePerObject;
    _initialized = true;
    _isDisposing = false;
}

void ObjectPoolDispose::OnPoolItemRetrieved() {
    _lastActiveTime = 0;
    _poolTickSubscription.Dispose();
}

void ObjectPoolDispose::OnPoolItemReturned() {
    if (!_initialized || !_isAutoDisposePerObject)
        return;
    _lastActiveTime = Time::Now();
    // The live check keeps a repeated return from subscribing twice.
    if (_objectPoolTick && !_poolTickSubscription.IsLive())
        _poolTickSubscription =
            _objectPoolTick->OnUpdate.Add(this, [this](float delta) { TickAutoDisposeTime(delta); });
}

void ObjectPoolDispose::TickAutoDisposeTime(float) {
    // With the default of 30, an item returned at time 100 stays at 130 and goes on the first tick
    // after it. The handler marked it idle on its return, so DisposeItem can pass it to the pool.
    if (Time::Now() - _lastActiveTime > _autoDisposeTime && !_isDisposing)
        SelfDispose();
}

void ObjectPoolDispose::SelfDispose() {
    if (!_initialized)
        return Destroy(&GetObject());
    _isDisposing = true;
    ObjectPoolManager::DisposeItem(&GetObject());
}

void ObjectPoolHashCode::Describe(Type<ObjectPoolHashCode>& type) {
    type.Field("PoolHashCode", &ObjectPoolHashCode::PoolHashCode);
}

} // namespace fh
