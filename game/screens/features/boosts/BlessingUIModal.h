#pragma once

#include "framework/screens/UIModal.h"
#include "game/progression/BlessingMng.h"

namespace fh {

class AdsService;
class Button;
class Label;

/// The popup that offers the four boosts.
class BlessingUIModal : public UIModal {
public:
    static void OpenMenu();

    Task<> PopulateDataAsync(ScreenData /*data*/) override { return {}; }
};

// The save has a record of the same name.
namespace view {

/// One boost: free the first time, and for an advertisement after that.
class BlessingItem : public ZORBehaviour {
public:
    static void Describe(Type<BlessingItem>& type);

    void BindData(const BlessingConfig& config);
    Task<> Active();

private:
    void OnDependenciesReady() override;
    void ZORStart() override;
    void Validate(ContentCheck& check) const override;

    bool NeedsAd() const { return _blessingMng->GetActivedTimeByType(_type) > 0; }
    void ShowAdBadge() const;

    BlessingType _type{};
    Ref<AdsService> _adsService;
    Ref<BlessingMng> _blessingMng;
    /// Its text in the template is the key of a translation with "@value".
    Ref<Label> _bonusValue;
    Ref<Label> _timer;
    /// Its second child is the advertisement badge.
    Ref<Button> _activeBtn;
    Ref<GameObject> _actived;
};

} // namespace view
} // namespace fh
