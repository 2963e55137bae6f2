#pragma once

#include <cstdint>
#include <vector>

namespace fh {

/// Names one object for as long as it lives: a slot, and the generation of that slot.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const;
    bool IsSet() const { return slot != 0; }
    bool operator==(const Handle&) const = default;
};

/// Anything a `Ref` can point at, and that tasks, tweens, timers and subscriptions can belong to.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Handle GetHandle() const { return _handle; }
    bool IsAlive() const { return _handle.IsAlive(); }

    /// Positive, and not given to another object in this run.
    int GetInstanceId() const { return _instanceId; }

    /// Grows whenever an object dies, so that holders of many handles know when to look them over.
    static std::uint64_t DeathCount();

protected:
    /// Makes every `Ref` to this object empty, ahead of its memory being freed.
    void Retire();

private:
    friend struct Handle;

    static std::uint32_t* _generations;

    Handle _handle;
    int _instanceId;
};

inline bool Handle::IsAlive() const {
    return slot != 0 && Object::_generations[slot] == generation;
}

/// Whose lifetime something is bound to: an object, or nobody (`nullptr`), in which case it never ends by itself.
class Owner {
public:
    Owner(std::nullptr_t = nullptr) {}
    Owner(const Object* object) : _handle(object ? object->GetHandle() : Handle{}) {}
    Owner(Handle handle) : _handle(handle) {}

    bool IsGone() const { return _handle.IsSet() && !_handle.IsAlive(); }
    bool operator==(const Owner&) const = default;

private:
    Handle _handle;
};

} // namespace fh
