/*
 * Stores a slot's two fields and finds items in slots; when several slots hold an id, the earliest
 * added wins.
 */
#include "game/persistence/SlotData.h"

namespace fh {

void SlotData::Describe(Type<SlotData>& type) {
    type.Field("_equipID", &SlotData::_equipID);
    type.Field("_state", &SlotData::_state);
}

int FindSlotHolding(const SlotMap& slots, std::string_view id) {
    for (const auto& [number, slot] : slots) {
        if (slot._equipID.Value() == id)
            return number;
    }
    return -1;
}

} // namespace fh
