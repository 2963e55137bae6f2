#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/progression/InventoryUIData.h"

namespace fh {

/// The card of an item that was just won.
class SummonedItemUI : public ZORBehaviour {
public:
    void BindData(Ref<IInventoryUIData> data);
};

} // namespace fh
