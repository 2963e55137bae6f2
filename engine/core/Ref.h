#pragma once

#include "engine/core/Object.h"

#include <concepts>
#include <stdexcept>
#include <type_traits>

namespace fh {

/// Thrown by the use of a `Ref` or a cell that holds nothing.
class NullReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowNullReference(const char* where);

/// A checked pointer: it tests false once its target is destroyed, and using it then throws.
/// `T` is an `Object` or an interface that an `Object` implements, and may be incomplete where the `Ref` is declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _handle(HandleOf(target)) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.Get()), _handle(other.GetHandle()) {}

    /// The target, or null when there is none any more. Do not keep the pointer across a wait.
    T* Get() const { return _handle.IsAlive() ? _target : nullptr; }
    Handle GetHandle() const { return _handle; }

    explicit operator bool() const { return _handle.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_handle.IsAlive())
            ThrowNullReference(__PRETTY_FUNCTION__);
        return _target;
    }

    /// The same object as a `U`, or empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    static Handle HandleOf(T* target) {
        const Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
            object = target;
        else
            object = dynamic_cast<const Object*>(target);
        return object ? object->GetHandle() : Handle{};
    }

    T* _target = nullptr;
    Handle _handle;
};

} // namespace fh
