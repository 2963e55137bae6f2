/*
 * Runs the buying of levels for one attribute and the hand that points at it. OnDependenciesReady
 * finds the row of kUpgradables for _type and takes the matching level cell from the save. A
 * purchase in OnEnchanced changes level and coins, and the subscriptions on both lead back to
 * OnCostChanged, which prices the next level and turns the hold button on or off. Quest and
 * tutorial messages decide _handShow, coins decide _canUpgrade, and ShowHand needs both.
 */
#include "game/screens/home/upgrades/AttributeUpgradePanel.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Localization.h"
#include "engine/ui/Label.h"
#include "framework/core/BigString.h"
#include "game/features/quests/GameQuestManager.h"
#include "game/features/quests/SequenceQuestChangeEvent.h"
#include "game/features/tutorial/TutorialMng.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/PlayerAttribute.h"
#include "game/progression/TutorialChanged.h"
#include "game/progression/UpgradeDataMng.h"
#include "game/screens/home/upgrades/HoldButton.h"
#include "game/services/AudioMng.h"
#include "game/services/ZORTrackingMng.h"

#include <algorithm>
#include <fmt/format.h>

namespace fh {
namespace {

/// An attribute that coins can raise.
struct Upgradable {
    EntityAttributeType type;
    Cell<int> AttributeLevel::*level;
    /// Empty where the panel brings its own.
    std::string_view titleKey;
    std::string_view nameKey;
};

using enum EntityAttributeType;
// A panel whose _type has no row here stays unwired: FindUpgradable gives null and
// OnDependenciesReady returns early. The three dragon rows have no title key, so their panels keep
// the authored AttributeTitle.
constexpr Upgradable kUpgradables[] = {
    {HP, &AttributeLevel::_hp, "Main/Upgrade/EnchanceHP", "Army/Attribute/HP"},
    {HP_REGEN, &AttributeLevel::_hpRegen, "Main/Upgrade/EnchanceHPRegen", "Army/Attribute/HP_REGEN"},
    {ATK, &AttributeLevel::_atk, "Main/Upgrade/EnchanceAttack", "Army/Attribute/ATK"},
    {CRITRATE, &AttributeLevel::_critRate, "Main/Upgrade/EnchanceCrit", "Army/Attribute/CRIT_RATE"},
    {CRITDAME, &AttributeLevel::_critDame, "Main/Upgrade/EnchanceCritDamage", "Army/Attribute/CRIT_DAM"},
    {DRAGON_ATK, &AttributeLevel::_dragonAtk, "", "Army/Attribute/Dragon_ATK"},
    {DRAGON_HP, &AttributeLevel::_dragonHp, "", "Army/Attribute/Dragon_HP"},
    {DRAGON_HP_REGEN, &AttributeLevel::_dragonHpRegen, "", "Army/Attribute/Dragon_HP_REGEN"}};

constexpr int kLevelsPerReport = 100;
/// A player this far needs no pointing hand.
constexpr int kLastHintedLevel = 500;
// Where the list of panels stands to show attack and health, and to show the dragons' panels.
constexpr Vec2 kHeroPanelsPosition{0, 10};
constexpr Vec2 kDragonPanelsPosition{0, 500};

const Upgradable* FindUpgradable(EntityAttributeType type) {
    const Upgradable* found = std::ranges::find(kUpgradables, type, &Upgradable::type);
    return found == std::end(kUpgradables) ? nullptr : found;
}

const RegisterType<AttributeUpgradePanel, ZORBehaviour> kAttributeUpgradePanel("AttributeUpgradePanel");

} // namespace

void AttributeUpgradePanel::Describe(Type<AttributeUpgradePanel>& type) {
    type.Inject("_userData", &AttributeUpgradePanel::_userData);
    type.Inject("_userAttr", &AttributeUpgradePanel::_userAttr);
    type.Inject("_questMng", &AttributeUpgradePanel::_questMng);
    type.Inject("_upgradeMng", &AttributeUpgradePanel::_upgradeMng);
    type.Inject("_audio", &AttributeUpgradePanel::_audio);
    type.Inject("_tracking", &AttributeUpgradePanel::_tracking);
    type.Inject("QuestManager", &AttributeUpgradePanel::QuestManager);
    type.Field("_lvl", &AttributeUpgradePanel::_lvl);
    type.Field("_value", &AttributeUpgradePanel::_value);
    type.Field("_attr", &AttributeUpgradePanel::_attr);
    type.Field("_cost", &AttributeUpgradePanel::_cost);
    type.Field("_type", &AttributeUpgradePanel::_type);
    type.Field("_vfx", &AttributeUpgradePanel::_vfx);
    type.Field("_enchancedBtn", &AttributeUpgradePanel::_enchancedBtn);
    type.Field("_hand", &AttributeUpgradePanel::_hand);
    type.Field("AttributeTitle", &AttributeUpgradePanel::AttributeTitle);
    type.Field("_fadeAnim", &AttributeUpgradePanel::_fadeAnim);
}

void AttributeUpgradePanel::Validate(ContentCheck& check) const {
    const Upgradable* attribute = FindUpgradable(_type);
    check.Require(attribute, "coins cannot raise this attribute");
    if (!attribute)
        return;
    // Picks the title just as OnDependenciesReady does, so the key checked is the key shown.
    check.RequireTranslation(attribute->titleKey.empty() ? AttributeTitle : attribute->titleKey);
    check.RequireTranslation(attribute->nameKey);
}

void AttributeUpgradePanel::OnDependenciesReady() {
    const Upgradable* attribute = FindUpgradable(_type);
    if (!attribute)
        return;
    if (!attribute->titleKey.empty())
        AttributeTitle = attribute->titleKey;
    AttributeName = attribute->nameKey;
    _attr->SetKey(AttributeTitle);

    MasterData& save = _userData->MasterData();
    // The arrow binds tighter than .*, so the row's member pointer is read first and then picks
    // the cell: _hp for HP, _atk for ATK. This comes before the subscriptions because NextCost
    // reads _level.
    _level = save._userAttributeLevel.*attribute->level;
    _level.Subscribe(this, [this](int level) { ShowLevel(level); });
    save._currencyData.GetCurrencyByType(CurrencyType::Coin).Subscribe(this, [this](BigDouble) { OnCostChanged(); });
    Broker::Subscribe<TutorialChanged>(this, [this](const TutorialChanged&) { OnTutorialChanged(); });
    Broker::Subscribe<SequenceQuestChangeEvent>(this, [this](const auto& event) { OnQuestChanged(event); });
    _enchancedBtn->OnHold().Add(this, [this] { OnEnchanced(); });
}

BigDouble AttributeUpgradePanel::NextCost() const {
    // Priced from the level held now, so the answer can change as soon as _level does.
    return _upgradeMng->GetAttributeUpgradeCost(_level.Value(), _type);
}

void AttributeUpgradePanel::ShowLevel(int level) {
    // These two are kept as fractions: 0.25 is multiplied to 25 and gets a % sign, while other
    // attributes show their value as it is.
    const bool isFraction = _type == CRITRATE || _type == CRITDAME;
    const float value = _userAttr->BaseAttrbute().GetValueByType(_type);
    _lvl->SetText(fmt::format("Lv.{}", level));
    _value->SetText(fmt::format("{} +{}{}", Localization::Translate(AttributeName),
                                BigString::ToUIString(isFraction ? value * 100 : value), isFraction ? "%" : ""));
    OnCostChanged();
}

void AttributeUpgradePanel::OnCostChanged() {
    const BigDouble cost = NextCost();
    _cost->SetText(BigString::ToUIString(cost));
    // Coins equal to the price are enough: at a price of 100, a balance of 100 buys and 99 does
    // not.
    _canUpgrade = cost <= _userData->MasterData()._currencyData.GetCurrencyByType(CurrencyType::Coin).Value();
    // Also halts a hold in progress: HoldButton tests this flag before each repeat, so buying ends
    // when the coins run short.
    _enchancedBtn->SetHoldActive(_canUpgrade);
    ShowHand();
}

void AttributeUpgradePanel::OnEnchanced() {
    // Taken before the level rises; read afterwards it would be the price of the level after this
    // one.
    const BigDouble cost = NextCost();
    if (_fadeAnim)
        _fadeAnim->SetTrigger("Fade");
    _audio->PlayUISound(UISound::UpgradeSound);
    _level.Add(1);
    _userData->MasterData()._currencyData.AddCurrency(CurrencyType::Coin, -cost);
    _questMng->UpdataUpgradeAttrbute(_type, 1);
    // The level is already raised here: going from 199 to 200 sends a report, from 200 to 201 does
    // not.
    if (_level.Value() % kLevelsPerReport == 0)
        _tracking->SendEvent(fmt::format("Upgrade_{}_{}", NameOf(_type), _level.Value()));
}

void AttributeUpgradePanel::OnQuestChanged(const SequenceQuestChangeEvent& event) {
    _questType = GameQuestManager::FromAttributeToQuestType(_type);
    const QuestConfig* quest = QuestManager->GetSequenceQuest(event.id);
    const bool asksForThis = quest && quest->QuestType == _questType;
    // Claimable means the quest is done, so the hand has nothing left to ask for.
    if (event._state == QuestState::Claimable && asksForThis)
        _handShow = false;
    if (event._state == QuestState::Open) {
        const bool hinted = asksForThis && _level.Value() < kLastHintedLevel;
        // An opening quest sets the flag afresh, so the hand also goes away when the new quest
        // asks for something else. The list scrolls even if a tutorial or a finished quest keeps
        // the hand hidden.
        _handShow = hinted && !IsCurrentQuestComplete() && !TutorialMng::IsRunning();
        if (hinted)
            ScrollToOwnGroup();
    }
    ShowHand();
}

void AttributeUpgradePanel::OnTutorialChanged() {
    if (_userData->MasterData()._questData.CurrentSequentialQuest.QuestType != _questType)
        return;
    // The hand makes way while a tutorial runs and comes back after it, if the quest still waits
    // for levels. Where the current quest is about something else, the return above leaves the
    // flag alone.
    if (TutorialMng::IsRunning())
        _handShow = false;
    else if (!IsCurrentQuestComplete() && _level.Value() <= kLastHintedLevel)
        _handShow = true;
    ShowHand();
}

bool AttributeUpgradePanel::IsCurrentQuestComplete() const {
    const QuestProgress& current = _userData->MasterData()._questData.CurrentSequentialQuest;
    const QuestConfig* quest = QuestManager->GetSequenceQuest(current.QuestID.Value());
    // Only the yes or no is wanted; progress is there because the call takes one.
    int progress = 0;
    return quest && QuestManager->IsQuestClaimAble(*quest, current, progress);
}

void AttributeUpgradePanel::ScrollToOwnGroup() const {
    // The position belongs to the parent, so one panel moves the whole list. HP_REGEN, CRITRATE
    // and CRITDAME leave it where it is.
    RectTransform& list = GetTransform().GetParent()->GetRectTransform();
    if (_type == DRAGON_ATK || _type == DRAGON_HP || _type == DRAGON_HP_REGEN)
        list.SetAnchoredPosition(kDragonPanelsPosition);
    else if (_type == ATK || _type == HP)
        list.SetAnchoredPosition(kHeroPanelsPosition);
}

void AttributeUpgradePanel::ShowHand() const {
    // Without the coins the hand is hidden but _handShow is kept, so it returns once OnCostChanged
    // finds enough.
    if (_hand)
        _hand->SetActive(_handShow && _canUpgrade);
}

} // namespace fh
