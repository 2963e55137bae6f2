#pragma once

#include "game/data/QuestTriggerType.h"

namespace fh {

/// Published for each deed that the quests count, by whoever did it; the quest manager adds it to the save's quests.
struct QuestProgressEvent {
    QuestTriggerType _type = QuestTriggerType::Login;
    int _value = 0;
};

} // namespace fh
