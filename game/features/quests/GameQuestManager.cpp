/*
 * Joins the authored quest definitions with the player's saved progress. Deeds arrive through
 * direct calls or broker messages, are counted in the save by trigger type, and refresh the
 * counter of claimable daily quests. The sequential chain has one current quest, and claiming it
 * pays the reward and activates the next id; the daily set is a list of progress objects rebuilt
 * when the day changes. OnDependenciesReady has to load and number the definitions and set the
 * pointer to the save before any of this can run. Separate authoring methods extend the chain and
 * write it to a file.
 */
#include "game/features/quests/GameQuestManager.h"
#include "game/progression/QuestProgressEvent.h"

#include "engine/assets/ContentCheck.h"
#include "engine/assets/Localization.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "framework/screens/UIModalManager.h"
#include "framework/screens/devtools/DevToolsAttributes.h"
#include "game/features/quests/QuestDestinations.h"
#include "game/persistence/PlayerProfile.h"
#include "game/persistence/ServerTimeUpdated.h"
#include "game/progression/FeatureNotiService.h"
#include "game/services/AudioMng.h"
#include "game/services/ads/AdsTypes.h"
#include "platform/storage/Files.h"

namespace fh {
namespace {

const RegisterType<GameQuestManager, ZORBehaviour> kGameQuestManager("GameQuestManager");

constexpr std::string_view kAuthoredChainFile = "SequenQuest.bd";
constexpr int kAuthoringDelayMs = 2000;

// The places of the hero screen that quests lead to.
constexpr int kHeroTab = 0;
constexpr int kEquipmentTab = 1;
constexpr int kNoButton = 0;
constexpr int kLevelUpButton = 1;
constexpr int kAwakenButton = 2;

// The result points into the vector, so it must not be kept across a reload or an append, both of
// which can move the elements. An unknown id gives null, which callers use to detect the end of
// the chain.
const QuestConfig* FindById(const std::vector<QuestConfig>& quests, int id) {
    const auto quest = std::ranges::find(quests, id, &QuestConfig::Id);
    return quest == quests.end() ? nullptr : &*quest;
}

int CountClaimable(const DailyQuestData& daily) {
    return static_cast<int>(std::ranges::count_if(
        daily.Quest, [](const auto& quest) { return quest->State.Value() == QuestState::Claimable; }));
}

// The returned token has to match the one written in the quest's translated text, because
// GetQuestDescription replaces exactly this string.
std::string_view PlaceholderOf(QuestTriggerType type) {
    switch (type) {
    case QuestTriggerType::Win_Stage:
        return "@stageName";
    case QuestTriggerType::Win_Coin_Dungeon:
    case QuestTriggerType::Win_Cash_Dungeon:
    case QuestTriggerType::Win_Shared_Dungeon:
        return "@level";
    default:
        return "@value";
    }
}

} // namespace

void GameQuestManager::Describe(Type<GameQuestManager>& type) {
    type.Inject("_files", &GameQuestManager::_files);
    type.Field("_sequenceQuestConfig", &GameQuestManager::_sequenceQuestConfig);
    type.Field("_dailyQuestConfig", &GameQuestManager::_dailyQuestConfig);
    type.Field("_sequnenceQuestFile", &GameQuestManager::_sequnenceQuestFile);
    type.Field("_QuestDescConfig", &GameQuestManager::_QuestDescConfig);
    type.Inject("_userData", &GameQuestManager::_userData);
    type.Inject("serverTimeUpdated", &GameQuestManager::serverTimeUpdated);
    type.Inject("_FeatureNoti", &GameQuestManager::_FeatureNoti);
    type.Inject("_audio", &GameQuestManager::_audio);
    type.Field("_mainManager", &GameQuestManager::_mainManager);
    type.Field("fromState", &GameQuestManager::fromState);
    type.Field("toState", &GameQuestManager::toState);
    type.Method("CheatQuest", &GameQuestManager::CheatQuest)
        .With(DevToolsButtonAttribute{{"Quests", "Go to quest 46"}});
    type.Method("CheatQuest2", &GameQuestManager::CheatQuest2)
        .With(DevToolsButtonAttribute{{"Quests", "Go to quest 44"}});
    type.Method("CheatQuest3", &GameQuestManager::CheatQuest3)
        .With(DevToolsButtonAttribute{{"Quests", "Go to quest 50"}});
}

void GameQuestManager::OnDependenciesReady() {
    // Ids are assigned after loading because lookups and the step to the next quest rely on them
    // being consecutive from 0.
    LoadFromFile();
    NumberByPosition(_sequenceQuestConfig);
    NumberByPosition(_dailyQuestConfig);
    BuildRewards(_dailyQuestConfig);
    // Everything below goes through Quests(), which throws until this pointer is set.
    _playerQuest = &_userData->MasterData()._questData;

    // Not awaited, so resuming the chain and subscribing to messages do not wait for the server's
    // time.
    CheckDailyQuestAvailable();
    ResumeChain();
    Quests().UpdateQuestProgess(QuestTriggerType::Login, 1);
    Broker::Subscribe<MessageAdsShowed>(
        this, [this](const MessageAdsShowed&) { UpdateQuestProgress(QuestTriggerType::View_Ads, 1); });
    Broker::Subscribe<QuestProgressEvent>(
        this, [this](const QuestProgressEvent& deed) { UpdateQuestProgress(deed._type, deed._value); });
    // Registered last, after the chain has been resumed, so that whoever obtains the manager from
    // the context finds the current quest already settled.
    LocalContext().Register<GameQuestManager>(this);
}

void GameQuestManager::Validate(ContentCheck& check) const {
    const auto checkQuest = [&](const QuestConfig& quest) {
        const std::string trigger = NameOf(quest.QuestType);
        check.Require(quest.TriggerValueNeeded >= 1, "a quest of " + trigger + " has no target");
        check.Require(!quest.CompletedRewards.IsEmpty() || quest._rewardAmount > 0,
                      "a quest of " + trigger + " pays nothing");
        check.Require(!TextKeyOf(quest.QuestType).empty(), "no quest text for " + trigger);
    };
    // The chain is parsed afresh from its asset because _sequenceQuestConfig is filled only by
    // LoadFromFile, on which this check does not depend.
    std::ranges::for_each(_sequnenceQuestFile->Parse<std::vector<QuestConfig>>(), checkQuest);
    std::ranges::for_each(_dailyQuestConfig, checkQuest);
    for (const QuestTypeDesc& text : _QuestDescConfig)
        check.RequireTranslation(text._desc);
}

PlayerQuestData& GameQuestManager::Quests() const {
    if (!_playerQuest)
        ThrowNullReference("GameQuestManager before it is ready");
    return *_playerQuest;
}

const QuestConfig* GameQuestManager::GetSequenceQuest(int id) const {
    return FindById(_sequenceQuestConfig, id);
}

const QuestConfig* GameQuestManager::GetDailyQuest(int id) const {
    return FindById(_dailyQuestConfig, id);
}

// The deed is counted first, since it may turn daily quests claimable. The badge counter is then
// recounted from the whole set instead of being incremented, so repeated calls cannot make it
// drift.
void GameQuestManager::UpdateQuestProgress(QuestTriggerType type, int value) {
    Quests().UpdateQuestProgess(type, value);
    _FeatureNoti->GetSubcriber(FeatureType::DailyQuest).Set(CountClaimable(Quests().DailyQuest));
}

void GameQuestManager::UpdataUpgradeAttrbute(EntityAttributeType type, int value) {
    UpdateQuestProgress(FromAttributeToQuestType(type), value);
}

QuestTriggerType GameQuestManager::FromAttributeToQuestType(EntityAttributeType type) {
    switch (type) {
    // Both health attributes feed the same quest trigger.
    case EntityAttributeType::HP:
    case EntityAttributeType::Max_HP:
        return QuestTriggerType::Upgrade_HP;
    case EntityAttributeType::HP_REGEN:
        return QuestTriggerType::Upgrade_HP_Regen;
    case EntityAttributeType::ATK:
        return QuestTriggerType::Upgrade_Atk;
    case EntityAttributeType::CRITRATE:
        return QuestTriggerType::Upgrade_Crit;
    case EntityAttributeType::CRITDAME:
        return QuestTriggerType::Upgrade_Crit_Damage;
    case EntityAttributeType::DRAGON_ATK:
        return QuestTriggerType::Upgrade_Dragon_Atk;
    case EntityAttributeType::DRAGON_HP:
        return QuestTriggerType::Upgrade_Dragon_HP;
    case EntityAttributeType::DRAGON_HP_REGEN:
        return QuestTriggerType::Upgrade_Dragon_HP_Regen;
    default:
        return QuestTriggerType::Login;
    }
}

// Progress comes from one of three places, tried in this order: the highest stage in the save for
// Win_Stage, the lifetime tally for accumulating quests, or the quest's own counter.
// currentProgess is set on every path, also when the answer is false. With a target of 10, a
// progress of 9 returns false and 10 returns true.
bool GameQuestManager::IsQuestClaimAble(const QuestConfig& questConfig, const QuestProgress& progress,
                                        int& currentProgess) const {
    // Tested before IsAccumulate, so that flag has no effect on stage quests.
    if (questConfig.QuestType == QuestTriggerType::Win_Stage) {
        currentProgess = _userData->MasterData().HeigestState().Value();
    } else if (questConfig.IsAccumulate) {
        // A trigger that has never been counted has no entry and is read as 0.
        const int* tally = Quests().QuestDataProgress.Find(questConfig.QuestType);
        currentProgess = tally ? *tally : 0;
    } else {
        currentProgess = progress.Progress.Value();
    }
    return currentProgess >= questConfig.TriggerValueNeeded;
}

// Picks up the chain from the save at startup. An id of -1 leads to quest 0; a claimed quest 49
// leads to 50 if the chain now holds one. An unfinished quest is kept unless its trigger type no
// longer matches the definition.
void GameQuestManager::ResumeChain() {
    const QuestProgress& current = Quests().CurrentSequentialQuest;
    // A claimed quest was the last of the chain, which may have grown since.
    if (current.QuestID.Value() == -1 || current.State.Value() == QuestState::Claimed)
        return ActiveSequentialQuest(current.QuestID.Value() + 1);
    // The chain may have changed since the save was written, and hold another quest at its place: else the save
    // would count the old quest's deeds towards the new one's target.
    const QuestConfig* quest = GetSequenceQuest(current.QuestID.Value());
    if (quest && quest->QuestType != current.QuestType)
        ActiveSequentialQuest(current.QuestID.Value());
}

void GameQuestManager::ActiveSequentialQuest(int index) {
    const QuestConfig* quest = GetSequenceQuest(index);
    // Past the end, the saved quest is left as it is, still Claimed, which lets ResumeChain try
    // the following id again at the next start.
    if (!quest)
        return SequentialQuestAvailable.Set(false);
    // The save is switched before the message goes out, so listeners that read the current quest
    // find the new one.
    Quests().ActiveCurrentSequentialQuest(index, quest->QuestType);
    Broker::Publish(QuestStateUpdate{.idQuest = index, .questState = QuestState::Open, .questType = quest->QuestType});
}

void GameQuestManager::ClaimSequentialQuest() {
    const QuestProgress& current = Quests().CurrentSequentialQuest;
    // Guards against a second payout, for example after the last quest, which stays current once
    // claimed.
    if (current.State.Value() == QuestState::Claimed)
        return;
    // Copied to a local because activating the next quest changes the current one, while the
    // message and the step to id + 1 need the old id.
    const int id = current.QuestID.Value();
    const QuestConfig* quest = GetSequenceQuest(id);
    if (quest)
        ClaimQuest(*quest);
    current.State.Set(QuestState::Claimed);
    if (quest)
        Broker::Publish(QuestStateUpdate{
            .idQuest = id, .NextTutorialId = quest->NextTutorialId, .questState = QuestState::Claimed});
    // Must follow the change to Claimed: activation moves the same progress object on to the next
    // quest, and a later write would mark that one as claimed.
    ActiveSequentialQuest(id + 1);
    _audio->PlayUISound(UISound::CashSound);
}

void GameQuestManager::ClaimQuest(const QuestConfig& quest) {
    for (const auto& [currency, amount] : quest.CompletedRewards)
        _userData->MasterData()._currencyData.AddCurrency(currency, amount);
}

// The pointer is borrowed from the daily list, which StartNewDay clears, so use it at once and do
// not store it. Null means today's set has no such quest.
QuestProgress* GameQuestManager::FindDailyProgress(int questID) const {
    for (const auto& quest : Quests().DailyQuest.Quest) {
        if (quest->QuestID.Value() == questID)
            return quest.get();
    }
    return nullptr;
}

void GameQuestManager::ClaimDailyQuest(int questID) {
    const QuestProgress* progress = FindDailyProgress(questID);
    // An unknown id or a second claim ends here, before any reward, count or sound.
    if (!progress || progress->State.Value() == QuestState::Claimed)
        return;
    if (const QuestConfig* quest = GetDailyQuest(questID))
        ClaimQuest(*quest);
    progress->State.Set(QuestState::Claimed);
    // A claim is itself a deed that other quests can ask for.
    Quests().UpdateQuestProgess(QuestTriggerType::ClaimDailyQuest, 1);
    _audio->PlayUISound(UISound::CashSound);
}

void GameQuestManager::SetDailyQuestState(int questID, QuestState state) {
    const QuestProgress* progress = FindDailyProgress(questID);
    if (!progress)
        return;
    // Only the step from Open to Claimable counts as a completion, so setting Claimable again does
    // not count the same quest twice.
    if (state == QuestState::Claimable && progress->State.Value() == QuestState::Open)
        Quests().UpdateQuestProgess(QuestTriggerType::CompleteDailyQuest, 1);
    progress->State.Set(state);
}

Task<> GameQuestManager::CheckDailyQuestAvailable() {
    const auto answer = co_await serverTimeUpdated->GetServerTimeAsync();
    // If the server does not answer, the device clock decides which day it is.
    const int today = (answer.isFailed ? WallClock::Now() : answer.Time).DayOfYear();
    if (today != Quests().DailyQuest.DayOfYear)
        StartNewDay(today);
    // Comes after the possible rebuild, so the subscriptions attach to the progress objects of the
    // current set, and runs for a set restored from the save as well.
    InitNofitication(Quests().DailyQuest);
}

void GameQuestManager::StartNewDay(int dayOfYear) {
    // This is the one place that sees each new day exactly once, so the seven days without ads are counted here.
    MasterData& save = _userData->MasterData();
    if (save._currencyData.GetCurrencyByType(CurrencyType::No_ads_7day).Value() > 0)
        ++save._noAds7Day_count;

    DailyQuestData& daily = Quests().DailyQuest;
    // Storing the day is what keeps CheckDailyQuestAvailable from drawing another set until the
    // day number changes.
    daily.DayOfYear = dayOfYear;
    daily.point.Set(0);
    daily.chestClaimed = false;
    daily.Quest.clear();
    for (const QuestConfig& quest : _dailyQuestConfig) {
        const auto progress = std::make_shared<QuestProgress>();
        progress->QuestID.Set(quest.Id);
        progress->State.Set(QuestState::Open);
        progress->QuestType = quest.QuestType;
        // The target is copied into the progress object, so the save can judge progress without
        // looking up the definition.
        progress->ValueCondition = quest.TriggerValueNeeded;
        daily.Quest.push_back(progress);
    }
}

void GameQuestManager::InitNofitication(DailyQuestData& daily) {
    // While this is false, callbacks that arrive during subscription are ignored; the flag for the
    // whole set is worked out once after the loop.
    isInit = false;
    for (const auto& quest : daily.Quest) {
        // The callback holds a reference to the daily data, so that object must outlive the
        // subscription; the one passed by CheckDailyQuestAvailable belongs to the player's save.
        quest->State.Subscribe(this, [this, &daily](QuestState state) {
            if (isInit && (state == QuestState::Claimable || state == QuestState::Claimed))
                CheckNotificationForDailyQuest(daily);
        });
    }
    CheckNotificationForDailyQuest(daily);
    isInit = true;
}

void GameQuestManager::CheckNotificationForDailyQuest(DailyQuestData& daily) {
    daily.notification.Set(CountClaimable(daily) > 0);
}

void GameQuestManager::GoToMenuByQuestType(QuestTriggerType quesType) {
    using enum QuestTriggerType;
    switch (quesType) {
    case Summon_Equipment:
        return _mainManager->OpenSummonMenu(GameItemType::HeroItem);
    case Summon_Dragon:
        return _mainManager->OpenSummonMenu(GameItemType::Dragon);
    case Summon_Skill:
        return _mainManager->OpenSummonMenu(GameItemType::Skill);
    case Summon_Rune:
        return _mainManager->OpenSummonMenu(GameItemType::Rune);
    case Upgrade_Atk:
    case Upgrade_HP:
    case Upgrade_HP_Regen:
    case Upgrade_Crit:
    case Upgrade_Crit_Damage:
        // The topmost modal is closed first so that it does not stay over the power menu.
        UIModalManager::CloseTop();
        return _mainManager->OpenPowerMenu();
    case Win_Coin_Dungeon:
    case Win_Cash_Dungeon:
    case Win_Shared_Dungeon:
    case Fight_DungeonCoin_XTimes:
    case Fight_DungeonCash_XTimes:
    case Fight_DungeonShare_XTimes:
        return _mainManager->OpenDungeon();
    case StarUpDragon_toLvl:
    case StarUpDrago_xTimes:
        return _mainManager->openDragon(0);
    case LevelUpHero_toLvl:
        return _mainManager->OpenHeromenu(kHeroTab, kLevelUpButton);
    case StarUpHero_toLvl:
        return _mainManager->OpenHeromenu(kHeroTab, kAwakenButton);
    case StarUpItem_xTimes:
        return _mainManager->OpenHeromenu(kEquipmentTab, kNoButton);
    // Triggers without a screen of their own, such as Login or Kill_Enemy, leave the player where
    // they are.
    default:
        return;
    }
}

// An empty string means the type has no entry; Validate relies on this to report quests without
// text.
std::string GameQuestManager::TextKeyOf(QuestTriggerType type) const {
    const auto text = std::ranges::find(_QuestDescConfig, type, &QuestTypeDesc::_type);
    return text == _QuestDescConfig.end() ? std::string() : text->_desc;
}

std::string GameQuestManager::GetQuestDescription(QuestTriggerType questType, int requireValue) const {
    // The hero starts at level 1, and the quest counts level-ups.
    const int shown = questType == QuestTriggerType::LevelUpHero_toLvl ? requireValue + 1 : requireValue;
    // For LevelUpHero_toLvl a target of 9 is shown as 10; for other types a target of 9 is shown
    // as 9.
    return Text::ReplaceAll(Localization::Translate(TextKeyOf(questType)), PlaceholderOf(questType),
                            std::to_string(shown));
}

void GameQuestManager::LoadFromFile() {
    _sequenceQuestConfig = _sequnenceQuestFile->Parse<std::vector<QuestConfig>>();
}

void GameQuestManager::SaveTofile() {
    _files->Write(kAuthoredChainFile, ToJson(_sequenceQuestConfig));
}

Task<> GameQuestManager::SaveData() {
    co_await Delay(kAuthoringDelayMs);
    std::ranges::move(GenerateStageQuests(fromState, toState), std::back_inserter(_sequenceQuestConfig));
    // Numbering follows the append because generated quests carry no position of their own: added
    // to a chain of 40, the first one gets id 40.
    NumberByPosition(_sequenceQuestConfig);
    // Rewards are built before writing because loading the chain does not build them, and
    // ClaimQuest pays only what CompletedRewards lists.
    BuildRewards(_sequenceQuestConfig);
    SaveTofile();
}

void GameQuestManager::CheatQuest() {
    Quests().CurrentSequentialQuest.QuestID.Set(46);
}

void GameQuestManager::CheatQuest2() {
    Quests().CurrentSequentialQuest.QuestID.Set(44);
}

void GameQuestManager::CheatQuest3() {
    Quests().CurrentSequentialQuest.QuestID.Set(50);
}

} // namespace fh
