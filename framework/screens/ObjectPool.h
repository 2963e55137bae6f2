/*
 * Keeps returned objects for reuse, so that a caller gets an idle one before a new one is created.
 * Get pops from the back of a stack and Release pushes onto it, with optional callbacks on the
 * way; objects beyond the maximum are destroyed instead of kept. Tick has to be called regularly,
 * since it alone sheds idle objects with time. The count of all objects rises in Create and falls
 * when one is dropped, and the active count is derived from it.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/core/collections/Stacks.h"

namespace fh {

enum class ObjectPoolAutoDisposeType { None, Pool, Object };

namespace ObjectPoolConstant {

inline constexpr auto AutoDisposeType = ObjectPoolAutoDisposeType::Pool;
/// In seconds.
inline constexpr float AutoDisposeTime = 30;

} // namespace ObjectPoolConstant

template <class T>
class PooledObject;

template <class T>
class IObjectPool {
public:
    virtual ~IObjectPool() = default;

    virtual int CountInactive() const = 0;
    virtual T Get() = 0;
    // Sets `value` to the object and returns the loan that gives the same object back.
    virtual PooledObject<T> Get(T& value) = 0;
    virtual void Release(T element) = 0;
    virtual void Clear() = 0;
};

/// An object on loan; disposing the loan gives it back.
template <class T>
class PooledObject {
public:
    // The pool is held by plain pointer, so it must outlive the loan.
    PooledObject(T value, IObjectPool<T>& pool) : m_ToReturn(std::move(value)), m_Pool(&pool) {}

    // Has to be called by hand: no destructor returns the object. Each call releases again, so
    // call it once per loan.
    void Dispose() const { m_Pool->Release(m_ToReturn); }

private:
    T m_ToReturn;
    IObjectPool<T>* m_Pool;
};

/// Hands out the most recently returned object first, and sheds one idle object every 30 seconds.
template <class T>
class ObjectPool : public IObjectPool<T> {
public:
    using Action = std::function<void(const T&)>;

    // Only `createFunc` is required; the three actions may be empty. `defaultCapacity` merely
    // reserves room, and `maxSize` limits the idle objects, not those on loan.
    ObjectPool(std::function<T()> createFunc, Action actionOnGet, Action actionOnRelease, Action actionOnDestroy,
               bool collectionCheck, int defaultCapacity, int maxSize)
        : m_CreateFunc(std::move(createFunc)), m_ActionOnGet(std::move(actionOnGet)),
          m_ActionOnRelease(std::move(actionOnRelease)), m_ActionOnDestroy(std::move(actionOnDestroy)),
          m_MaxSize(maxSize), m_CollectionCheck(collectionCheck) {
        if (!m_CreateFunc)
            throw std::invalid_argument("createFunc");
        if (maxSize <= 0)
            throw std::invalid_argument("Max Size must be greater than 0 (maxSize)");
        m_Stack.reserve(static_cast<std::size_t>(std::max(defaultCapacity, 0)));
    }

    int CountAll() const { return _countAll; }
    int CountActive() const { return _countAll - CountInactive(); }
    int CountInactive() const override { return static_cast<int>(m_Stack.size()); }

    T Get() override {
        // Comes first so that the object on top, if there is one, still exists when it is popped.
        DropDestroyed();
        T element = m_Stack.empty() ? Create() : PopIdle();
        if (m_ActionOnGet)
            m_ActionOnGet(element);
        return element;
    }

    PooledObject<T> Get(T& value) override {
        value = Get();
        return {value, *this};
    }

    /// Failures are logged, never thrown.
    void Release(T element) override {
        try {
            // A linear search through the idle objects at every release, which is why it can be
            // switched off.
            if (m_CollectionCheck && IsIdle(element))
                throw std::logic_error("Trying to release an object that has already been released to the pool.");
            if (m_ActionOnRelease)
                m_ActionOnRelease(element);
            // The release action has run by now, even for an object that is dropped here. With a
            // maximum of 2 and two idle objects, a third is destroyed.
            if (CountInactive() >= m_MaxSize)
                return Drop(element);
            m_Stack.push_back(std::move(element));
            UpdateCountdown();
        } catch (const std::exception& error) {
            Log::Error(" Release Pool Object exception: {}", error.what());
        }
    }

    /// Objects that are handed out are forgotten, not destroyed.
    void Clear() override {
        while (!m_Stack.empty())
            Drop(PopIdle());
        _countAll = 0;
    }
    void Dispose() { Clear(); }

    void Tick(float /*deltaTime*/) {
        // The time comes from the clock, not from the argument. Three objects idle since second 0
        // go at about 30, 60 and 90, because each disposal restarts the wait.
        if (m_isCountingToAutoDispose && Time::Now() - m_lastDisposeTime >= ObjectPoolConstant::AutoDisposeTime)
            DisposeTopMost();
    }

    void DisposeTopMost() {
        if (m_Stack.empty())
            return;
        Drop(PopIdle());
        m_lastDisposeTime = Time::Now();
    }

    void DisposeParticular(T element) {
        // Objects on loan are left alone.
        if (!IsIdle(element))
            return;
        StackExtensions::Remove(m_Stack, element);
        Drop(element);
        // PopIdle does this itself, but here the object left the stack by another way.
        UpdateCountdown();
        m_lastDisposeTime = Time::Now();
    }

private:
    bool IsIdle(const T& element) const { return std::find(m_Stack.begin(), m_Stack.end(), element) != m_Stack.end(); }

    T Create() {
        T element = m_CreateFunc();
        ++_countAll;
        return element;
    }

    // The stack must not be empty.
    T PopIdle() {
        T element = std::move(m_Stack.back());
        m_Stack.pop_back();
        UpdateCountdown();
        return element;
    }

    void Drop(const T& element) {
        if (m_ActionOnDestroy)
            m_ActionOnDestroy(element);
        --_countAll;
    }

    /// An idle scene object may have gone with the parent it was left under.
    void DropDestroyed() {
        // Applies to element types with GetHandle; for others the body compiles to nothing. Only
        // the top is examined, so a destroyed object further down stays until it surfaces. The
        // destroy action is not called for it, but the count still falls.
        if constexpr (requires(T element) { element.GetHandle(); }) {
            for (; !m_Stack.empty() && !m_Stack.back(); --_countAll)
                PopIdle();
        }
    }

    void UpdateCountdown() {
        const bool hasIdle = !m_Stack.empty();
        // The clock is set only when the stack turns from empty to filled or back. Further
        // releases therefore do not put off the next disposal.
        if (std::exchange(m_isCountingToAutoDispose, hasIdle) != hasIdle)
            m_lastDisposeTime = hasIdle ? Time::Now() : 0;
    }

    std::vector<T> m_Stack;
    std::function<T()> m_CreateFunc;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
    Action m_ActionOnDestroy;
    int m_MaxSize;
    bool m_CollectionCheck;
    bool m_isCountingToAutoDispose = false;
    double m_lastDisposeTime = 0;
    int _countAll = 0;
};

} // namespace fh
