#pragma once

#include "framework/screens/UIModal.h"

namespace fh {

class BattlePassSlotHandler;
class Button;
class PathManager;
class PlayerProfile;
class Slider;

/// The stage path: the free rewards and those of the pass, on either side of a progress bar.
class BattlePassUIModal : public UIModal, public IFullScreenModal {
public:
    static void Describe(Type<BattlePassUIModal>& type);
    static Task<> OpenMenu();

    Task<> PopulateDataAsync(ScreenData /*data*/) override { return {}; }
    Task<> OnHide() override;
    void ClaimAll();

private:
    void OnDependenciesReady() override;

    void BuildSteps();

    Ref<PathManager> _pathData;
    Ref<PlayerProfile> _userData;
    Ref<Transform> _normalPathRoot;
    Ref<Transform> _battlePassRoot;
    Ref<Transform> _countRoot;
    Ref<BattlePassSlotHandler> _normalPref;
    Ref<BattlePassSlotHandler> _battlePassPref;
    Ref<GameObject> _countPref;
    Ref<Slider> _progressSlider;
    Ref<Button> _claimAllBtn;
    Ref<GameObject> _actived;
};

} // namespace fh
