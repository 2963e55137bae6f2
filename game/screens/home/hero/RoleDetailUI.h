#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/data/HeroTypes.h"

namespace fh {

class Button;
class Image;
class Label;
class PlayerAttribute;
class PlayerProfile;
class Slider;
class Sprite;
class StarBonusUI;
class StarUIHelper;
struct HeroRoleData;

/// The page of one role, whose levels are bought with star stones, a step at a time.
class RoleDetailUI : public ZORBehaviour {
public:
    static void Describe(Type<RoleDetailUI>& type);

    Task<> Show(PlayerRole r, HeroRoleData* data, Ref<Sprite> icon);
    void CheckButtonState(int currencyValue, int level) const;

private:
    void OnDependenciesReady() override;

    void OnLevelChanged(int level) const;
    void ShowButton() const;
    void BuyStep() const;
    int StepsToLeave(int level) const;

    Ref<PlayerAttribute> _playerAttribute;
    Ref<PlayerProfile> _userData;
    Ref<Image> _icon;
    Ref<Image> _bgIcon;
    Ref<Slider> _progress;
    Ref<Label> _progressTxt;
    Ref<Button> _EnhanceBtn;
    std::vector<Ref<StarBonusUI>> _starBonus;
    Ref<StarUIHelper> _starRoot;
    Ref<Image> _lockIcon;
    Ref<Label> _currentLvl;
    Ref<Label> _nextLvl;
    Ref<Label> _costTxt;
    int _cost = 10;
    ScopedSubscription _levelDispos;
    ScopedSubscription _progressDis;
    HeroRoleData* _roleData = nullptr;
    bool _ready = false;
    /// The shown role's highest level.
    int maxStar = 0;
};

/// A role's tile, which opens its page once it is bound.
class RoleUIHelper : public Component {
public:
    static void Describe(Type<RoleUIHelper>& type);

    PlayerRole Role() const { return _setRole; }
    void BindData(HeroRoleData& data);
    void OnClick() const;
    void Start() override;

private:
    Ref<Image> _mainIcon;
    Ref<Image> _bgIcon;
    Ref<Label> _name;
    Ref<StarUIHelper> _starRoot;
    PlayerRole _setRole{};
    Ref<Button> _openBtn;
    Ref<RoleDetailUI> _detailPopup;
    HeroRoleData* _roleData = nullptr;
    ScopedSubscription _levelDispos;
};

} // namespace fh
