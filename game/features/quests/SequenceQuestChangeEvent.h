#pragma once

#include "game/persistence/PlayerQuestData.h"

namespace fh {

/// Published by the quest widget when it shows a new quest, when that quest is complete, and after a claim.
struct SequenceQuestChangeEvent {
    QuestState _state{};
    /// The quest the widget shows at that moment: after a claim, already the next one.
    int id = 0;
};

} // namespace fh
