/*
 * Plays the game for a stretch of time by finding named controls on the screen and tapping them.
 * Play deals with a lesson or an open window first, and only at home does TakeTurn go through the
 * chores, many of them held back by a period in IsDue. The chores read the save to decide what is
 * worth doing and tap through Try, which reports whether anything could be pressed. Those that
 * open a screen mostly end in GoHome, because the next chore looks for its button on the home
 * screen.
 */
#include "apps/farvanhold-drive/SensiblePlayer.h"

#include "engine/core/Math.h"
#include "engine/script/ScreenReader.h"
#include "engine/ui/Layout.h"
#include "framework/screens/UIModalManager.h"
#include "game/battle/session/BattleSimulator.h"
#include "game/data/TroopDataMng.h"
#include "game/features/quests/GameQuestManager.h"
#include "game/features/tutorial/TutorialMng.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/PlayerAttribute.h"
#include "game/progression/UpgradeDataMng.h"

#include <algorithm>
#include <array>
#include <ranges>

namespace fh {
namespace {

using enum CurrencyType;
using enum GameItemType;
using Quest = QuestTriggerType;

constexpr double kTurnSeconds = 3;
constexpr double kBossRetrySeconds = 45;
// TakeTurn also uses multiples of it: dungeons come due after 240 seconds and raids after 1200.
constexpr double kErrandSeconds = 120;
/// How often one button is tapped in a row, at most.
constexpr int kTapsInARow = 30;
// Both are compared with what is held before a summon: from 1400 up the Fifteen offer is tapped,
// below that the Five.
constexpr int kSummonPrice = 500;
constexpr int kBigSummonPrice = 1400;

/// What closes things, the ones that pay first.
constexpr std::array kWaysOut = {"SkipIntro",  "Language_en", "CollectReward", "RaidOk",        "OfflineClaim",
                                 "SummonDone", "UpgradeDone", "PackageDone",   "CancelReplace", "ReviewLater",
                                 "Later",      "Ok",          "CloseAd",       "Close"};

// `level` points to the member that holds the attribute's current level, so one function can price
// every row.
struct Upgrade {
    EntityAttributeType type;
    Cell<int> AttributeLevel::*level;
    int fromStage;
    /// The one whose price times this is lowest is bought next.
    double reluctance;
};

// BuyUpgrades takes the lowest of the open rows without checking that there is one, so some row
// has to stay open from stage 0.
constexpr Upgrade kUpgrades[] = {
    {EntityAttributeType::ATK, &AttributeLevel::_atk, 0, 1},
    {EntityAttributeType::HP, &AttributeLevel::_hp, 0, 1},
    {EntityAttributeType::HP_REGEN, &AttributeLevel::_hpRegen, 0, 2},
    {EntityAttributeType::CRITRATE, &AttributeLevel::_critRate, 2, 3},
    {EntityAttributeType::CRITDAME, &AttributeLevel::_critDame, 2, 3},
    {EntityAttributeType::DRAGON_ATK, &AttributeLevel::_dragonAtk, 5, 1.5},
    {EntityAttributeType::DRAGON_HP, &AttributeLevel::_dragonHp, 5, 3},
    {EntityAttributeType::DRAGON_HP_REGEN, &AttributeLevel::_dragonHpRegen, 5, 4},
};
// Stands in for a row's own reluctance while the current quest asks for that attribute: HP_REGEN
// at a price of 1000 then weighs 400 instead of 2000.
constexpr double kReluctanceForAQuest = 0.4;

struct Dungeon {
    std::string_view panel;
    CurrencyType key;
    int fromStage;
};

constexpr Dungeon kDungeons[] = {{"CoinDungeon", Key_CoinMode, 8},
                                 {"CashDungeon", Key_CashMode, 10},
                                 {"ShardDungeon", Key_ShareMode, 12},
                                 {"RuneDungeon", Key_MagicRune, 35}};

// Also false while no battle exists, in any other mode and during a lesson, so Play starts no
// chores then.
bool IsHome() {
    const Ref<BattleSimulator> battle = FindObjectOfType<BattleSimulator>();
    return battle && battle->CurrentMode() == GameMode::NORMAL_MODE && !TutorialMng::IsRunning();
}

} // namespace

void SensiblePlayer::Play(double seconds) {
    const double end = Time::Now(Clock::Real) + seconds;
    while (Time::Now(Clock::Real) < end) {
        // After each answered step or window the loop looks again, so chores start only once
        // neither call finds anything to press.
        if (FollowLesson() || Dismiss())
            continue;
        if (IsHome())
            TakeTurn();
        // Near the end the wait shrinks to what is left and a tenth more: with 1 second to go it
        // is 1.1, which carries the clock past `end`.
        const double nextTurn = std::min(kTurnSeconds, end - Time::Now(Clock::Real)) + 0.1;
        // A pointing hand that appears cuts the wait short. While a lesson runs without one, the
        // loop looks again after 0.2 seconds.
        _hands.WaitUntil([] { return TutorialMng::IsNotNull() && TutorialMng::Instance()->HandTarget(); },
                         TutorialMng::IsRunning() ? 0.2 : nextTurn);
    }
    // What a chore opened at the last moment is closed again, so that the time ends at the battle.
    GoHome();
}

// Claiming comes first, so that the chores after it decide by the quest that is current from then
// on.
void SensiblePlayer::TakeTurn() {
    ClaimQuests();
    BuyUpgrades();
    if (!Save().IsAutoSkill.Value())
        Try("AutoSkill");
    if (IsDue("boss", kBossRetrySeconds))
        Try("FireBossButton");
    // A quest for troops shortens the period from 120 seconds to 3, which is about every turn.
    if (IsDue("troops", QuestKind() == Quest::Enhanced_Troop ? kTurnSeconds : kErrandSeconds))
        RecruitTroops();
    Summon();
    if (IsDue("rewards", kErrandSeconds))
        ClaimRewards();
    if (IsDue("hero", kErrandSeconds)) {
        GrowHero();
        GrowGear();
        AwakenDragon();
        FillSlots(Skill);
        FillSlots(Dragon);
    }
    // The raid is asked about only in a turn where the dungeon is not due, so the two are never
    // entered in the same turn.
    if (IsDue("dungeon", kErrandSeconds * 2))
        RunDungeon();
    else if (IsDue("raid", kErrandSeconds * 10))
        Raid();
}

// Does one step of a lesson: presses the centre of what the hand points at or, without a hand,
// tries TutorialOk. False means that nothing was pressed, which can also happen while a lesson is
// running.
bool SensiblePlayer::FollowLesson() const {
    if (!TutorialMng::IsRunning())
        return false;
    const Ref<RectTransform> target = TutorialMng::Instance()->HandTarget();
    if (!target)
        return Try("TutorialOk", 1);
    _hands.Wait(0.5);
    _hands.Press(ScreenReader::CenterOf(target->GetObject()));
    // The next step is set up before anything else is tried.
    _hands.WaitUntil([] { return !TutorialMng::IsRunning() || TutorialMng::Instance()->HandTarget(); }, 3);
    return true;
}

// Leaves the screen alone while a hand points at something, since that press belongs to
// FollowLesson. The outer loop runs over kWaysOut, so its order decides and not the order on the
// screen: with CollectReward and Close both showing, CollectReward is pressed.
bool SensiblePlayer::Dismiss() const {
    if (TutorialMng::IsNotNull() && TutorialMng::Instance()->HandTarget())
        return false;
    const std::vector<ScreenElement> elements = ScreenReader().Elements();
    for (const std::string_view way : kWaysOut) {
        const auto found = std::ranges::find_if(
            elements, [&](const ScreenElement& each) { return each.tappable && each.object->GetName() == way; });
        if (found != elements.end()) {
            _hands.Press(found->rect.Center());
            _hands.Wait(0.3);
            return true;
        }
    }
    return false;
}

// Each round answers one step or window. The cap of 30 ends the loop when something keeps coming
// back.
void SensiblePlayer::GoHome() const {
    // A lesson's step that came up at the last moment is one of those chores.
    for (int taps = 0; taps < kTapsInARow && (FollowLesson() || Dismiss()); ++taps) {
    }
}

void SensiblePlayer::ClaimQuests() const {
    const Ref<GameQuestManager> quests = FindObjectOfType<GameQuestManager>();
    // A reference into the save, not a copy: after a claim, isDone has to see the quest that
    // followed.
    QuestProgress& current = Save()._questData.CurrentSequentialQuest;
    const auto isDone = [&] {
        const QuestConfig* quest = quests->GetSequenceQuest(current.QuestID.Value());
        int progress = 0;
        return quest && quests->IsQuestClaimAble(*quest, current, progress);
    };
    // Ends when the quest is unknown or not yet claimable, or when the widget cannot be tapped.
    while (isDone() && Try("QuestWidget")) {
    }
}

void SensiblePlayer::BuyUpgrades() const {
    const Ref<UpgradeDataMng> prices = FindObjectOfType<UpgradeDataMng>();
    const auto price = [&](const Upgrade& upgrade) {
        return prices->GetAttributeUpgradeCost((Save()._userAttributeLevel.*upgrade.level).Value(), upgrade.type)
            .ToDouble();
    };
    // Weighs a row for the choice only; whether it can be paid for is judged by the bare price. HP
    // at 100 weighs 100 and HP_REGEN at 40 weighs 80, so HP_REGEN is bought first.
    const auto weighed = [&](const Upgrade& upgrade) {
        const bool isAskedFor = GameQuestManager::FromAttributeToQuestType(upgrade.type) == QuestKind();
        return price(upgrade) * (isAskedFor ? kReluctanceForAQuest : upgrade.reluctance);
    };
    auto open = kUpgrades | std::views::filter([](const Upgrade& upgrade) { return upgrade.fromStage <= Stage(); });
    // Prices are read anew in every round, because a purchase changes the level they depend on.
    for (int taps = 0; taps < kTapsInARow; ++taps) {
        const Upgrade& best = *std::ranges::min_element(open, {}, weighed);
        // When the chosen upgrade is too dear the chore stops and the coins are saved for it, even
        // if another row could be paid for.
        if (price(best) > Held(Coin))
            return;
        // If the Buy button cannot be reached, the tab is opened and the next round tries again.
        // With neither in reach the chore gives up.
        if (!Try(fmt::format("Upgrade_{}/Buy", NameOf(best.type))) && !Try("AttributeTab"))
            return;
    }
}

void SensiblePlayer::RecruitTroops() const {
    // Half of the shards are left for the hero, unless a quest wants them.
    const double kept = QuestKind() == Quest::Enhanced_Troop ? 0 : Held(Hero_share) / 2;
    // The tab is tried last, so it is opened only when there is something to spend and no quest
    // for the hero's level.
    if (Held(Hero_share) < 1 || QuestKind() == Quest::LevelUpHero_toLvl || !Try("TroopTab"))
        return;
    // `kept` is fixed before the loop: from 40 held, buying stops at 20 or below. Worked out anew
    // each round, half of the rest would never be reached.
    for (int taps = 0; taps < kTapsInARow && Held(Hero_share) > kept && Try("Buy"); ++taps) {
    }
    Try("AttributeTab");
}

void SensiblePlayer::ClaimRewards() {
    Try("PlayTimeButton");
    GoHome();
    if (Open("PathButton"))
        Try("PathClaimAll");
    GoHome();
    if (Open("QuestsButton")) {
        for (int taps = 0; taps < kTapsInARow && Try("Claim"); ++taps) {
        }
    }
    GoHome();
    // IsDue stands before Open and notes the time at once, so a button that cannot be tapped is
    // not tried again until the period is over.
    if (IsDue("login", kErrandSeconds * 5) && Open("LoginButton")) {
        // All seven days are tried in turn; one that cannot be tapped costs nothing, as Try then
        // returns without a wait.
        for (int day = 1; day <= 7; ++day)
            Try(fmt::format("LoginDay{}", day));
    }
    GoHome();
    // No run lasts as long as this period, so the chore comes up once for each player object.
    if (IsDue("store", std::numeric_limits<double>::max()) && Open("GemsButton"))
        Try("Package_Welcome/Buy");
    GoHome();
}

void SensiblePlayer::Summon() {
    if (Stage() >= 20 && Held(Rune_Summon_Stone) >= kSummonPrice && IsHome())
        Summon(Rune);
    // A summon that the quest asks for needs only 500 and returns, so the larger one below is not
    // made in the same turn.
    for (const auto& [quest, kind] :
         {std::pair(Quest::Summon_Skill, Skill), {Quest::Summon_Equipment, HeroItem}, {Quest::Summon_Dragon, Dragon}}) {
        if (QuestKind() == quest && Held(Cash) >= kSummonPrice)
            return Summon(kind);
    }
    // Enough stays in the purse for the next quest.
    if (Stage() >= 5 && Held(Cash) >= kBigSummonPrice + kSummonPrice)
        Summon(std::array{HeroItem, Dragon, Skill}[AsIndex(_summons++ % 3)]);
}

void SensiblePlayer::Summon(GameItemType kind) const {
    if (!Open("SummonButton"))
        return;
    const bool isRich = Held(kind == Rune ? Rune_Summon_Stone : Cash) >= kBigSummonPrice;
    Try(fmt::format("{}Card/Details/Offers/{}", NameOf(kind), isRich ? "Fifteen" : "Five"), 2);
    GoHome();
    if (kind == HeroItem)
        GrowGear();
    else
        FillSlots(kind);
}

void SensiblePlayer::FillSlots(GameItemType kind) const {
    // Runes take two taps. If the second fails, the hero screen is already open, hence GoHome on
    // the way out.
    if (!(kind == Rune ? Open("HeroButton") && Open("RuneTab") : Open(kind == Skill ? "MagicButton" : "DragonButton")))
        return GoHome();
    if (Try("UpgradeAll", 1))
        Try("UpgradeDone", 0.5);

    // From the rarest down, each takes a free slot or that of the commonest item in one.
    const std::vector<std::string> owned = Owned(kind);
    int slot = 0;
    const auto isInSlot = [&](const std::string& id) { return Save()._troopData.IsItemEqiped(id, slot, kind); };
    // Goes from the rarest item to the commonest, while any_of searches from the commonest up to
    // the item. With a, b, c, d owned, a and c in the only two slots, d replaces a, c is skipped,
    // and b ends the loop because nothing commoner is in a slot.
    for (auto item = owned.end(); item != owned.begin();) {
        if (isInSlot(*--item))
            continue;
        const bool canReplace = std::any_of(owned.begin(), item, isInSlot);
        // isInSlot shares `slot` between calls, so the slot of the item that any_of stopped at is
        // saved before the check below uses it again.
        const int weakest = slot;
        if ((!canReplace && !Save()._troopData.GetAvailableHeroSlot(kind)) || !Try("Cell_" + *item) || !Try("Equip"))
            break;
        // Equip alone may not have placed the item, so a slot is then picked by hand. Slots count
        // from 0 and their names from 1: slot 2 is Slot3.
        if (!isInSlot(*item))
            Try(fmt::format("Slots/Slot{}", weakest + 1));
    }
    GoHome();
}

void SensiblePlayer::GrowHero() const {
    if (!Open("HeroButton"))
        return;
    if (Held(Star_stone) >= FindObjectOfType<PlayerAttribute>()->GetRequireToUpStar(Save()._heroData._star.Value() + 1))
        Try("AwakenHero");
    for (int taps = 0; taps < kTapsInARow && Try("LevelUpHero"); ++taps) {
    }
    if (Save()._heroData._potionPoint.Value() > 0 && Try("PotionTab")) {
        // The sum, unlike `||`, tries all three potions in every round, so the points are spread
        // among them. The loop ends when none can be tapped.
        while (Try("Potion_ATK/Drink") + Try("Potion_HP/Drink") + Try("Potion_DRAGON_ATK/Drink") > 0) {
        }
    }
    GoHome();
}

void SensiblePlayer::GrowGear() const {
    if (Open("HeroButton") && Open("GearTab")) {
        if (Try("UpgradeAll", 1))
            Try("UpgradeDone", 0.5);
        Try("AutoEquip");
        // Read after AutoEquip, so that the cell tapped is that of the sword now worn.
        const std::string sword = Save()._heroData.GetHeroEquipmentSlot(HeroItemType::WEAPON_Sword)._equipID.Value();
        if (QuestKind() == Quest::StarUpItem_xTimes && Try("Cell_" + sword))
            Try("Awaken");
    }
    GoHome();
}

void SensiblePlayer::AwakenDragon() const {
    if (QuestKind() != Quest::StarUpDrago_xTimes || !Open("DragonButton"))
        return;
    const std::vector<std::string> dragons = Owned(Dragon);
    // Rarest first, since Owned sorts the other way. A dragon that cannot be awakened passes the
    // turn to the next.
    for (const std::string& id : dragons | std::views::reverse) {
        if (Try("Cell_" + id) && Try("Awaken"))
            break;
    }
    GoHome();
}

void SensiblePlayer::RunDungeon() const {
    // A dungeon that is not open yet counts as having no keys. At stage 11, with 2 keys for coins,
    // 3 for cash and 5 for shards, the cash dungeon is chosen.
    const auto keys = [](const Dungeon& dungeon) { return dungeon.fromStage <= Stage() ? Held(dungeon.key) : 0; };
    const Dungeon& fullest = *std::ranges::max_element(kDungeons, {}, keys);
    if (keys(fullest) >= 1 && Open("DungeonButton"))
        Try(fmt::format("{}/Details/Ways/Enter", fullest.panel), 2);
}

void SensiblePlayer::Raid() const {
    if (Held(Dragon_Raid_Key) >= 1 && Open("RaidButton"))
        Try("EnterRaid", 2);
}

bool SensiblePlayer::Try(std::string_view target, double pause) const {
    // The press goes to a point read from the layout, so the layout is brought up to date first.
    LayoutController::UpdateAll();
    for (const Ref<GameObject>& object : ScreenReader().Matches(target)) {
        // Several objects can match a name; those that cannot be reached or tapped are passed
        // over. The order matters, as IsTappable judges the object where BringIntoReach has left
        // it.
        if (!ScriptedPlayer::BringIntoReach(*object) || !ScreenReader().IsTappable(*object))
            continue;
        _hands.Press(ScreenReader::CenterOf(*object));
        _hands.Wait(pause);
        return true;
    }
    return false;
}

bool SensiblePlayer::IsDue(std::string_view chore, double period) {
    // A chore not asked about before is due at once. The map keeps only the view of the name, so
    // callers must pass text that outlives the player, such as a literal.
    const auto [last, isFirst] = _lastDone.try_emplace(chore, Time::Now());
    if (!isFirst && Time::Now() - last->second < period)
        return false;
    // The time is noted when the chore is granted, whether or not it then succeeds.
    last->second = Time::Now();
    return true;
}

MasterData& SensiblePlayer::Save() {
    return FindObjectOfType<PlayerProfile>()->MasterData();
}

double SensiblePlayer::Held(CurrencyType currency) {
    return Save()._currencyData.GetCurrencyByType(currency).Value().ToDouble();
}

int SensiblePlayer::Stage() {
    return Save().HeigestState().Value();
}

QuestTriggerType SensiblePlayer::QuestKind() {
    return Save()._questData.CurrentSequentialQuest.QuestType;
}

std::vector<std::string> SensiblePlayer::Owned(GameItemType kind) {
    const Ref<TroopDataMng> catalogue = FindObjectOfType<TroopDataMng>();
    std::vector<std::string> owned;
    const auto collect = [&](const auto& configs) {
        for (const auto& config : configs) {
            if (Save()._troopData.IsUnlocked(config->ID(), kind))
                owned.push_back(config->ID());
        }
    };
    if (kind == Skill)
        collect(catalogue->_skillConfig);
    else if (kind == Dragon)
        collect(catalogue->_dragonData);
    else
        collect(catalogue->_runeItemData);
    // FillSlots and AwakenDragon rely on this order. Items of equal rarity keep the catalogue's
    // order.
    std::ranges::stable_sort(owned, {},
                             [&](const std::string& id) { return catalogue->GetGeneralData(id, kind)->Rarity(); });
    return owned;
}

} // namespace fh
