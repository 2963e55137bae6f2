#pragma once

#include "engine/Engine.h"

namespace fh {

class MasterData;

/// Shows the player the local save beside the cloud's, and tells which one the player keeps. A screen provides it.
class SaveConflictPrompt : public Component {
public:
    /// `callback` gets true for the local copy.
    virtual void BindData(MasterData& local, MasterData& cloud, std::function<void(bool)> callback) = 0;
};

} // namespace fh
