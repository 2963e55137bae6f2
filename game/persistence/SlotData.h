#pragma once

#include "engine/core/Type.h"

namespace fh {

/// Whether a slot can be used, and whether it is.
enum class SlotState { LOCKED, UNLOCKABLE, AVAILABLE, EQUIPED };
constexpr std::string_view EnumNames(SlotState) {
    return "LOCKED UNLOCKABLE AVAILABLE EQUIPED";
}

/// One place where an item can be equipped.
struct SlotData {
    static void Describe(Type<SlotData>& type);

    /// Empty when the slot holds nothing.
    Cell<std::string> _equipID;
    Cell<SlotState> _state{SlotState::LOCKED};
};

/// Slots by number, in the order they were first asked for.
using SlotMap = OrderedMap<int, SlotData>;

/// The number of the first slot that holds `id`, or -1.
int FindSlotHolding(const SlotMap& slots, std::string_view id);

} // namespace fh
