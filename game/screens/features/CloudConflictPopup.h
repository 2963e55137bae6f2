#pragma once

#include "game/persistence/cloud/SaveConflictPrompt.h"

namespace fh {

class Button;
class Label;

/// Shows the local save beside the cloud's and lets the player keep one of them.
class CloudConflictPopup : public SaveConflictPrompt {
public:
    static void Describe(Type<CloudConflictPopup>& type);

    /// `callback` gets true for the local copy.
    void BindData(MasterData& local, MasterData& cloud, std::function<void(bool)> callback) override;

    void Start() override;

private:
    void Choose(bool keepLocal);

    Ref<Label> _localCoin;
    Ref<Label> _localGem;
    Ref<Label> _localStage;
    Ref<Label> _cloudCoin;
    Ref<Label> _cloudGem;
    Ref<Label> _cloudStage;
    Ref<Button> _localBtn;
    Ref<Button> _cloudBtn;
    std::function<void(bool)> _callback;
};

} // namespace fh
