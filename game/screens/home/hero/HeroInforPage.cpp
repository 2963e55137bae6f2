/*
 * Shows the hero's level, experience and stars, and handles the buttons that raise them. The
 * handlers do not redraw the page themselves: subscriptions to the hero's data and the currencies
 * do it, mostly through Refresh into CheckMaxLevel, which reads the current values again whichever
 * cell has changed. The page is drawn once at the start, and LoadData binds the buttons and most
 * subscriptions after a delay. A second component writes the hero's final stats when the player's
 * attributes report a change.
 */
#include "game/screens/home/hero/HeroInforPage.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/core/BigString.h"
#include "game/features/quests/GameQuestManager.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/PlayerAttribute.h"
#include "game/screens/home/collections/Character3DShow.h"
#include "game/screens/home/collections/stars/StarBonusUI.h"
#include "game/screens/home/collections/stars/StarUIHelper.h"
#include "game/screens/home/upgrades/HoldButton.h"
#include "game/screens/widgets/KelvButtonBase.h"
#include "game/screens/widgets/ToastMng.h"

namespace fh {
namespace {

constexpr int kBindDelayMs = 400;
constexpr int kHighestStar = 7;
/// The first bonus comes with this star.
constexpr int kFirstBonusStar = 2;

const RegisterType<HeroInforPage, ZORBehaviour> kHeroInforPage("HeroInforPage");
const RegisterType<MainHeroAttributeUI, AttributeGroupUI> kMainHeroAttributeUI("MainHeroAttributeUI");

} // namespace

void HeroInforPage::Describe(Type<HeroInforPage>& type) {
    type.Inject("_userData", &HeroInforPage::_userData);
    type.Inject("_playerAttribute", &HeroInforPage::_playerAttribute);
    type.Inject("_charShow", &HeroInforPage::_charShow);
    type.Inject("_questMng", &HeroInforPage::_questMng);
    type.Field("_awakenBtn", &HeroInforPage::_awakenBtn);
    type.Field("_awakenCondition", &HeroInforPage::_awakenCondition);
    type.Field("_starBonus", &HeroInforPage::_starBonus);
    type.Field("_startUIRoot", &HeroInforPage::_startUIRoot);
    type.Field("_enchancedBtn", &HeroInforPage::_enchancedBtn);
    type.Field("_level", &HeroInforPage::_level);
    type.Field("_exp", &HeroInforPage::_exp);
    type.Field("_starUpRequire", &HeroInforPage::_starUpRequire);
    type.Field("_potionValueTxt", &HeroInforPage::_potionValueTxt);
    type.Field("_expSlider", &HeroInforPage::_expSlider);
}

void HeroInforPage::OnDependenciesReady() {
    Hero()._potionPoint.Subscribe(this, [this](int points) { _potionValueTxt->SetText(std::to_string(points)); });
    // The buttons are bound later; the page is not to be blank until then.
    Refresh();
    LoadData();
}

Task<> HeroInforPage::LoadData() {
    co_await Delay(kBindDelayMs);
    BindStarBonuses(_starBonus, _playerAttribute->MainHeroConfig()._starBonusConfig);
    _awakenBtn->onClick.Add(this, [this] { Awaken(); });
    _enchancedBtn->GetComponent<HoldButton>()->OnHold().Add(this, [this] { OnEnchanced(); });

    // One generic lambda serves cells of different types, because it ignores the value it is given
    // and Refresh reads the data itself.
    const auto refresh = [this](const auto&) { Refresh(); };
    Hero()._level.Subscribe(this, refresh);
    Hero()._currentExp.Subscribe(this, refresh);
    Purse().GetCurrencyByType(CurrencyType::Star_stone).Subscribe(this, refresh);
    Hero()._star.Subscribe(this, [this](int star) { OnStarChanged(star); });
    Purse().GetCurrencyByType(CurrencyType::Hero_share).Subscribe(this, refresh);
}

// One comparison with the cap steers the whole panel, so the two buttons are not active together.
// With a cap of 20, level 19 shows the condition and may level up, while level 20 hides it and
// opens awakening.
void HeroInforPage::CheckMaxLevel(int level) {
    const int cap = _playerAttribute->GetMaxHeroLevel();
    const bool belowCap = level < cap;
    const int experience = Hero()._currentExp.Value();
    // The price of the next level: at level 4 this asks for level 5. At the cap the texts become
    // fixed, but the slider still gets these numbers.
    const int required = _playerAttribute->GetRequireLevelUpHeroTo(level + 1);
    _starUpRequire->SetText(std::to_string(NextStarPrice()));
    _level->SetText(belowCap ? std::to_string(level) : "MAX");
    _exp->SetText(belowCap ? fmt::format("{}/{}", experience, required) : "100");
    _expSlider->SetMaxValue(static_cast<float>(required));
    _expSlider->SetValue(static_cast<float>(experience));

    // One press must be affordable in full. Both components of the button take the same flag, so
    // that its look and its reaction to a hold agree.
    const bool canLevelUp =
        belowCap && Purse().GetCurrencyByType(CurrencyType::Hero_share).Value() >= PlayerAttribute::kSharesPerPress;
    _enchancedBtn->GetComponent<HoldButton>()->SetHoldActive(canLevelUp);
    _enchancedBtn->GetComponent<KelvButtonBase>()->SetActive(canLevelUp);
    _awakenBtn->GetComponent<KelvButtonBase>()->SetActive(!belowCap);
    _awakenCondition->SetActive(belowCap);
    _awakenCondition->GetComponentInChildren<Label>(true)->SetText(fmt::format("Require Lvl {}", cap));
}

void HeroInforPage::Awaken() {
    // Read once, before the star goes up: with 3 stars this is the price of star 4, and asking
    // again after the change would give that of star 5.
    const int price = NextStarPrice();
    if (Purse().GetCurrencyByType(CurrencyType::Star_stone).Value() < price)
        return ToastMng::Instance()->Show("Not enough resource!!!", kPureRed);
    if (Hero()._star.Value() >= kHighestStar)
        return;
    Purse().AddCurrency(CurrencyType::Star_stone, -price);
    // The subscription to this cell leads to OnStarChanged, so nothing is redrawn here.
    Hero()._star.Add(1);
}

void HeroInforPage::OnEnchanced() {
    // Only a successful call counts towards the quest, while the effect below plays for each
    // report of the hold.
    if (_playerAttribute->EnhanceHeroLvl())
        _questMng->UpdateQuestProgress(QuestTriggerType::LevelUpHero_toLvl, 1);
    _charShow->PlayDragonVFX(false);
}

UserHeroData& HeroInforPage::Hero() const {
    return _userData->MasterData()._heroData;
}

CurrencyData& HeroInforPage::Purse() const {
    return _userData->MasterData()._currencyData;
}

int HeroInforPage::NextStarPrice() const {
    return _playerAttribute->GetRequireToUpStar(Hero()._star.Value() + 1);
}

void HeroInforPage::Refresh() {
    CheckMaxLevel(Hero()._level.Value());
}

void HeroInforPage::OnStarChanged(int star) {
    Refresh();
    // With 4 stars, 4 - 2 + 1 = 3 cells are lit, for stars 2, 3 and 4. With one star or none the
    // count is 0 or -1, and all cells stay grey.
    LightStarBonuses(_starBonus, star - kFirstBonusStar + 1);
    _startUIRoot->SetStar(star);
    // The exchange returns the old flag while setting it, so the first call only sets it and later
    // ones play the effect.
    if (std::exchange(registeredStar, true))
        _charShow->PlayDragonVFX(true);
}

void MainHeroAttributeUI::Describe(Type<MainHeroAttributeUI>& type) {
    type.Inject("_playerAttribute", &MainHeroAttributeUI::_playerAttribute);
}

void MainHeroAttributeUI::OnDependenciesReady() {
    AttributeGroupUI::OnDependenciesReady();
    // The reported bool is not used; the stats are fetched anew on each report.
    _playerAttribute->OnMainHeroFinalAttributeChanged.Subscribe(this, [this](bool) {
        const EntityAttribute& stats = _playerAttribute->MainHeroFinalAttributes();
        ShowAttribute(stats);
        _critRate->SetText(BigString::ToUIString(stats._critRate) + "%");
        _critDamge->SetText(BigString::ToUIString(stats._critDame) + "%");
    });
}

} // namespace fh
