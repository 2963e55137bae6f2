/*
 * Runs a dragon's page: its lock state, stars, star bonuses and skill, and the actions that unlock
 * and awaken it. BindData clears the state of the previous dragon and lets the base classes
 * subscribe; the first level notification then reaches OnLevelChanged, which finds the dragon's
 * save record and subscribes to its star. From there level, star and star stone changes meet in
 * CheckMaxLevel, which redraws the cap, rate, price and awaken button. AwakenDragon and
 * UnlockDragon need that record and do nothing without it.
 */
#include "game/screens/home/collections/details/DragonDetailUI.h"

#include "engine/assets/Localization.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/data/TroopDataMng.h"
#include "game/features/quests/GameQuestManager.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/PlayerAttribute.h"
#include "game/screens/home/collections/Character3DShow.h"
#include "game/screens/home/collections/cells/GeneralInventory.h"
#include "game/screens/home/collections/stars/AwakenNotice.h"
#include "game/screens/home/collections/stars/StarBonusUI.h"
#include "game/screens/home/collections/stars/StarUIHelper.h"
#include "game/screens/widgets/KelvButtonBase.h"

namespace fh {
namespace {

constexpr int kRollSides = 100;
/// The first star is free, so the first bonus comes with the second.
constexpr int kFirstBonusStar = 2;

const RegisterType<DragonDetailUI, HeroDetail> kDragonDetailUI("DragonDetailUI");

// Turns a star into a position in the per-star lists: star 1 gives 0 and star 3 gives 2. Star 0
// also gives 0, so it reads the first entry.
std::size_t IndexOfStar(int star) {
    return static_cast<std::size_t>(std::max(star - 1, 0));
}

void ShowIfPresent(const Ref<GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

} // namespace

void DragonDetailUI::Describe(Type<DragonDetailUI>& type) {
    type.Inject("_userData", &DragonDetailUI::_userData);
    type.Inject("_charShow", &DragonDetailUI::_charShow);
    type.Inject("_playerAttribute", &DragonDetailUI::_playerAttribute);
    type.Inject("_questMng", &DragonDetailUI::_questMng);
    type.Field("_AwakenBtn", &DragonDetailUI::_AwakenBtn);
    type.Field("_unlockBtn", &DragonDetailUI::_unlockBtn);
    type.Field("_awakenCondition", &DragonDetailUI::_awakenCondition);
    type.Field("_startUIRoot", &DragonDetailUI::_startUIRoot);
    type.Field("_activeStarIcon", &DragonDetailUI::_activeStarIcon);
    type.Field("_deactiveStarIcon", &DragonDetailUI::_deactiveStarIcon);
    type.Field("_lockLayer", &DragonDetailUI::_lockLayer);
    type.Field("_unlockable", &DragonDetailUI::_unlockable);
    type.Field("_unlocked", &DragonDetailUI::_unlocked);
    type.Field("_starBonus", &DragonDetailUI::_starBonus);
    type.Field("_starUpRequire", &DragonDetailUI::_starUpRequire);
    type.Field("_notitranform", &DragonDetailUI::_notitranform);
    type.Field("hardCodeMaxStar", &DragonDetailUI::hardCodeMaxStar);
    type.Field("_skillName", &DragonDetailUI::_skillName);
    type.Field("_skillDes", &DragonDetailUI::_skillDes);
    type.Field("_skillNone", &DragonDetailUI::_skillNone);
    type.Field("_skillRoot", &DragonDetailUI::_skillRoot);
    type.Field("_bgColorByRarity", &DragonDetailUI::_bgColorByRarity);
}

void DragonDetailUI::OnDependenciesReady() {
    HeroDetail::OnDependenciesReady();
    if (_AwakenBtn)
        _AwakenBtn->onClick.Add(this, [this] { AwakenDragon(); });
    if (_unlockBtn)
        _unlockBtn->onClick.Add(this, [this] { UnlockDragon(); });
    CurrencyData& balances = _userData->MasterData()._currencyData;
    // Lasts for the page, not for one binding, so it reads whichever dragon is bound at the time.
    // The balance can change what CanAwaken answers while level and star stay the same.
    balances.GetCurrencyByType(CurrencyType::Star_stone).Subscribe(this, [this](const BigDouble&) {
        if (_dragonData)
            CheckMaxLevel(_dragonData->_Level.Value(), _dragonData->_star.Value());
    });
}

Task<> DragonDetailUI::BindData(Ref<IInventoryUIData> data) {
    co_await WaitUntil([this] { return _ready; });
    // Reset before the base class subscribes, since OnLevelChanged uses registerdLvl to tell a new
    // binding from a later level change. Clearing the record keeps the star stone callback and the
    // buttons off the previous dragon meanwhile.
    registerdLvl = false;
    _dragonData = nullptr;
    co_await HeroDetail::BindData(data);
    SetStarbonus();
    if (_bgColorByRarity && !_rarityColor.empty())
        _bgColorByRarity->SetColor(RarityColor());
}

void DragonDetailUI::SetStarbonus() {
    const auto dragon = _troopData->GetTroopConfigById(_data->ID(), GameItemType::Dragon);
    BindStarBonuses(_starBonus, dragon->_starBonus);

    _skillNone->SetActive(!dragon->HasKill);
    _skillRoot->SetActive(dragon->HasKill);
    if (!dragon->HasKill)
        return;
    _skillName->SetText(Localization::Translate(dragon->SkillName));
    _skillDes->SetText(Localization::Translate(dragon->SkillDesc));
}

void DragonDetailUI::OnLevelChanged(int lvl) {
    HeroDetail::OnLevelChanged(lvl);
    // Comes after the base class, which writes "Lv.3" into the same label; CheckMaxLevel replaces
    // that with the level and its cap, such as "Lvl. 3/10".
    CheckMaxLevel(lvl, _data->Star().Value());
    OnlockStateChanged(_data->LevelProgress().Value(), lvl);
    // The first notification of a binding finds the flag unset and goes on to fetch the record;
    // later ones play the effect and stop here.
    if (std::exchange(registerdLvl, true))
        return _charShow->PlayDragonVFX(false);

    _dragonData = _userData->MasterData()._troopData.GetUserTroop(_data->ID(), GameItemType::Dragon);
    // Unset before subscribing, so that the star's first notification draws the stars without an
    // effect.
    registeredStar = false;
    StarDispos = _dragonData->_star.Subscribe(this, [this](int star) { OnStarChanged(star); });
}

void DragonDetailUI::OnProgressChanged(int value) {
    HeroDetail::OnProgressChanged(value);
    OnlockStateChanged(value, _data->Level().Value());
}

void DragonDetailUI::ForceShowDragon() {
    // The flag outlasts this call, so later notifications with level 0 still show the unlocked
    // panel; the call below refreshes the panels at once.
    _isForceShowDragon = true;
    OnlockStateChanged(1, 1);
}

// Shows one of three panels: level 0 with 0 cards is locked, level 0 with 4 cards is unlockable,
// and level 1 is unlocked whatever the cards.
void DragonDetailUI::OnlockStateChanged(int progress, int level) const {
    const bool isUnlocked = level > 0 || _isForceShowDragon;
    ShowIfPresent(_lockLayer, !isUnlocked && progress <= 0);
    ShowIfPresent(_unlockable, !isUnlocked && progress > 0);
    ShowIfPresent(_unlocked, isUnlocked);
}

void DragonDetailUI::OnStarChanged(int star) {
    if (std::exchange(registeredStar, true))
        _charShow->PlayDragonVFX(true);
    LightStars(*_startUIRoot, hardCodeMaxStar, star, _activeStarIcon, _deactiveStarIcon);
    // Star 1 gives 0 bonuses, star 2 gives 1 and star 4 gives 3.
    LightStarBonuses(_starBonus, star - kFirstBonusStar + 1);
    CheckMaxLevel(_data->Level().Value(), star);
}

// The star sets the level cap. Level 10 under a cap of 10 reads "MAX"; if the next star's cap is
// 20, winning it turns the text into "Lvl. 10/20".
void DragonDetailUI::CheckMaxLevel(int level, int star) const {
    const DragonStarUpgradeConfig& config = _troopData->DragonStarConfig();
    const int cap = config._maxLvl.at(IndexOfStar(star));
    const float rate = config._defaultRate.at(IndexOfStar(star));
    if (_starUpRequire)
        _starUpRequire->SetText(std::to_string(PriceOfStarAfter(star)));
    if (_awakenCondition)
        _awakenCondition->GetComponentInChildren<Label>(true)->SetText(fmt::format("Rate {}%", Text::FromFloat(rate)));
    if (_levelTxt)
        _levelTxt->SetText(level >= cap ? "MAX" : fmt::format("Lvl. {}/{}", level, cap));
    if (_levelProgressTxt && level >= cap)
        _levelProgressTxt->SetText("100");
    else
        ShowCardProgress(*_data, _levelProgressTxt, nullptr);
    if (_AwakenBtn)
        _AwakenBtn->GetComponent<KelvButtonBase>()->SetActive(CanAwaken(star));
}

int DragonDetailUI::PriceOfStarAfter(int star) const {
    return _troopData->GetDragonStarUpRequirement(_data->Rarity(), star + 1);
}

bool DragonDetailUI::CanAwaken(int star) const {
    // The store's popup shows a dragon the player may not own in its owned look; only an owned one can be awakened.
    if (_data->Level().Value() <= 0)
        return false;
    const BigDouble stones = _userData->MasterData()._currencyData.GetCurrencyByType(CurrencyType::Star_stone).Value();
    return star < hardCodeMaxStar && BigDouble(PriceOfStarAfter(star)) <= stones;
}

void DragonDetailUI::AwakenDragon() {
    if (!_dragonData)
        return;
    // Hides the last result first, so it does not linger when the attempt is refused below.
    _notitranform->SetActive(false);
    const int star = _dragonData->_star.Value();
    if (!CanAwaken(star))
        return;

    const int price = PriceOfStarAfter(star);
    const float rate = _troopData->DragonStarConfig()._defaultRate.at(IndexOfStar(star));
    const bool isSuccess = static_cast<float>(Random::Shared().Range(0, kRollSides)) <= rate;
    if (isSuccess)
        _dragonData->_star.Add(1);
    ShowUpgradeNoti(isSuccess);
    _userData->MasterData()._currencyData.AddCurrency(CurrencyType::Star_stone, -price);
    // Counts attempts, won or lost.
    _questMng->UpdateQuestProgress(QuestTriggerType::StarUpDrago_xTimes, 1);
}

void DragonDetailUI::UnlockDragon() {
    if (!_dragonData || _dragonData->_Level.Value() > 0)
        return;
    _dragonData->_Level.Set(1);
    // Comes after the level is set, so that the dragon already counts as owned when the bonus
    // layer is told of the change.
    _playerAttribute->OnBonusItemChanged(OwnedBonusLayer::DragonLayer);
}

void DragonDetailUI::ShowUpgradeNoti(bool isSuccess) const {
    ShowAwakenNotice(*_notitranform, isSuccess);
}

} // namespace fh
