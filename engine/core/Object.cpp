#include "engine/core/Object.h"

#include "engine/core/Ref.h"

#include <fmt/format.h>

namespace fh {
namespace {

struct Slots {
    /// Slot 0 is never used: it is what an empty handle names.
    std::vector<std::uint32_t> generations{0};
    std::vector<std::uint32_t> free;
    std::uint64_t deaths = 0;
    int lastInstanceId = 0;
};

/// Never destroyed, since objects with static lifetime may die after it would.
Slots& AllSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

} // namespace

std::uint32_t* Object::_generations = nullptr;

Object::Object() : _instanceId(++AllSlots().lastInstanceId) {
    Slots& slots = AllSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        _generations = slots.generations.data();
    }
    _handle = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

Object::~Object() {
    Retire();
}

std::uint64_t Object::DeathCount() {
    return AllSlots().deaths;
}

void Object::Retire() {
    if (!IsAlive())
        return;
    Slots& slots = AllSlots();
    ++slots.generations[_handle.slot];
    ++slots.deaths;
    slots.free.push_back(_handle.slot);
}

void ThrowNullReference(const char* where) {
    throw NullReference(fmt::format("Use of something missing or destroyed, in {}", where));
}

} // namespace fh
