#pragma once

#include "framework/core/ZORBehaviour.h"

namespace fh {

class AdsService;
class Image;
class Label;
class PlayerProfile;
class Preferences;
class Sprite;

/// Speeds the battle up for a while: free the first time, and for an advertisement after that.
class X2SpeedBtn : public ZORBehaviour {
public:
    static void Describe(Type<X2SpeedBtn>& type);

private:
    Ref<Preferences> _preferences;
    void OnDependenciesReady() override;

    Task<> OnPress();
    void Activate();
    void OnSpeedChanged(bool isOn);
    void CountDown();

    Ref<Image> _adsIcon;
    Ref<Label> _timer;
    Ref<Sprite> _activeSprite;
    Ref<Sprite> _deactiveSprite;
    Ref<PlayerProfile> _userData;
    Ref<AdsService> _ads;
    ScopedSubscription _timerDispos;
    /// Minutes.
    int X2SPEED_TIME = 1;
};

} // namespace fh
