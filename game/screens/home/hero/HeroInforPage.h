#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/screens/home/collections/details/AttributeGroupUI.h"

namespace fh {

class Button;
class Character3DShow;
class GameQuestManager;
class Label;
class PlayerAttribute;
class PlayerProfile;
class Slider;
class StarBonusUI;
class StarUIHelper;
class UserHeroData;
struct CurrencyData;

/// The hero's level and star, and the two buttons that raise them.
class HeroInforPage : public ZORBehaviour {
public:
    static void Describe(Type<HeroInforPage>& type);

    Task<> LoadData();
    /// Below the star's level cap the hero can level up; at it he can awaken.
    void CheckMaxLevel(int level);
    void Awaken();
    void OnEnchanced();

private:
    void OnDependenciesReady() override;

    UserHeroData& Hero() const;
    CurrencyData& Purse() const;
    int NextStarPrice() const;
    void Refresh();
    void OnStarChanged(int star);

    Ref<PlayerProfile> _userData;
    Ref<PlayerAttribute> _playerAttribute;
    Ref<Character3DShow> _charShow;
    Ref<GameQuestManager> _questMng;
    Ref<Button> _awakenBtn;
    Ref<GameObject> _awakenCondition;
    std::vector<Ref<StarBonusUI>> _starBonus;
    Ref<StarUIHelper> _startUIRoot;
    Ref<Button> _enchancedBtn;
    Ref<Label> _level;
    Ref<Label> _exp;
    Ref<Label> _starUpRequire;
    Ref<Label> _potionValueTxt;
    Ref<Slider> _expSlider;
    /// Unset until the first notification, which is no cause for an effect.
    bool registeredStar = false;
};

/// The hero's final stats.
class MainHeroAttributeUI : public AttributeGroupUI {
public:
    static void Describe(Type<MainHeroAttributeUI>& type);

private:
    void OnDependenciesReady() override;

    Ref<PlayerAttribute> _playerAttribute;
};

} // namespace fh
