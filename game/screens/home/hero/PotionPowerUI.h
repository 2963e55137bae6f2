#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/data/EntityAttributeType.h"

namespace fh {

class Button;
class Label;
class PlayerAttribute;
class PlayerProfile;
class Slider;
struct HeroRoleData;

/// Spends the points that the hero earns by levelling on one attribute.
class PotionPowerUI : public ZORBehaviour {
public:
    static void Describe(Type<PotionPowerUI>& type);

    void Enhance();

private:
    void OnDependenciesReady() override;

    void OnLevelChanged(int level);
    bool CanEnhance() const;
    void ShowButton() const;

    Ref<PlayerProfile> _userData;
    Ref<PlayerAttribute> _playerAttr;
    EntityAttributeType _PowerType{};
    Ref<Slider> _progress;
    Ref<Label> _powerValue;
    Ref<Label> _leveTxt;
    /// Its child "Nofify" is the badge.
    Ref<Button> _enhanceBtn;
    HeroRoleData* _powerUserData = nullptr;
    int MaxLevel = 100;
    Ref<Transform> _noty;
};

} // namespace fh
