/*
 * Picks the chapter that fits a trigger, runs it, and draws the chat, the hand and the blocker for
 * its steps. Changes in the save and quest events reach the running chapter first and may then
 * offer a new one. A chapter offered while another runs waits in a queue, which is read when the
 * running one completes. Scene elements register here by name, and steps look them up through
 * FindTutorialArrowTarget.
 */
#include "game/features/tutorial/TutorialMng.h"

#include "engine/assets/ContentCheck.h"
#include "engine/assets/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/battle/formation/MainCharacterSpawner.h"
#include "game/features/quests/SequenceQuestChangeEvent.h"
#include "game/features/tutorial/TutorialObject.h"
#include "game/features/tutorial/TutorialWidgets.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/TutorialChanged.h"
#include "game/services/ZORTrackingMng.h"
#include "platform/Platform.h"
#include "platform/storage/Preferences.h"

#include <algorithm>
#include <set>

namespace fh {
namespace {

// Twelve lookups with 0.1 seconds after each give an element about 1.2 seconds to appear.
constexpr int kTargetLookups = 12;
constexpr float kSecondsBetweenLookups = 0.1f;
constexpr int kDragonSpeaks = 0;
constexpr int kHeroSpeaks = 1;

const RegisterType<TutorialMng, Singleton<TutorialMng>> kTutorialMng("TutorialMng");

} // namespace

void TutorialMng::Describe(Type<TutorialMng>& type) {
    type.Inject("_preferences", &TutorialMng::_preferences);
    type.Inject("_userData", &TutorialMng::_userData);
    type.Inject("_tracking", &TutorialMng::_tracking);
    type.Inject("_heroSpawner", &TutorialMng::_heroSpawner);
    type.Field("_okBtn", &TutorialMng::_okBtn);
    type.Field("_chatObject", &TutorialMng::_chatObject);
    type.Field("_bg", &TutorialMng::_bg);
    type.Field("_hand", &TutorialMng::_hand);
    type.Field("_chatContent", &TutorialMng::_chatContent);
    type.Field("_focus", &TutorialMng::_focus);
    type.Field("_dragonImage", &TutorialMng::_dragonImage);
    type.Field("_heroImage", &TutorialMng::_heroImage);
    type.Field("_tutConfig", &TutorialMng::_tutConfig);
}

void TutorialMng::OnDependenciesReady() {
    _okBtn->onClick.Add(this, [this] { ChatClick(); });
    // The opening chapter is tried before the first-play one, so it wins when both could start.
    if (const ChapterData* opening = FindChapter(StartType::Auto); opening && !IsFinished(*opening))
        StartIfIdle(*opening);
    auto& preferences = *_preferences;
    if (preferences.GetInt(FirstPlay) == 0) {
        if (const ChapterData* first = FindChapter(StartType::First_Play))
            StartIfIdle(*first);
        // Set whether or not a chapter was found or started, so the first-play lookup is made once
        // for these preferences.
        preferences.SetInt(FirstPlay, 1);
    }
    WatchTriggers();
}

void TutorialMng::ZOROnDestroy() {
    // Cleared first, because it points into the list emptied next. Destroying a chapter that was
    // cut short also lifts its pause on the battle.
    _curentChatper = nullptr;
    _chapters.clear();
}

void TutorialMng::Validate(ContentCheck& check) const {
    std::set<std::string> names;
    for (const ChapterData& chapter : _tutConfig) {
        // Saves record finished chapters by name, so a second chapter with the same name would
        // count as done once the first had started. A chapter without steps would complete as soon
        // as it turned on.
        check.Require(names.insert(chapter._name).second && !chapter._steps.empty(),
                      fmt::format("the chapter {} needs steps and a name of its own", chapter._name));
        for (const StepData& step : chapter._steps) {
            if (step._isShowChat)
                check.RequireTranslation(step._chatContent);
            // The OK button is bound to ChatClick, and without it on screen the player has no way
            // to end such a step.
            check.Require(step._completeType != CompleteType::Click_On_Chat || (step._isShowChat && step.isShowOk),
                          fmt::format("a step of {} waits for an OK button that it does not show", chapter._name));
        }
    }
}

void TutorialMng::WatchTriggers() {
    MasterData& save = _userData->MasterData();
    save.HeigestState().Subscribe(this, [this](int stage) {
        // The running chapter hears the event before the new one is offered. If the event ends its
        // last step, the manager is idle by then and the offered chapter can start without
        // queueing.
        if (_curentChatper)
            _curentChatper->OnReachLevel(stage);
        Offer(FindChapter(StartType::Reach_Level, stage));
    });
    save.HeigestGameMode()[GameMode::MAGE_RUNE_MODE].Subscribe(
        this, [this](int level) { Offer(FindChapter(StartType::Finish_Dungeon_Rune, level)); });
    save.HeigestGameMode()[GameMode::HERO_SHARE_DUNGEON_MODE].Subscribe(
        this, [this](int level) { Offer(FindChapter(StartType::Finish_Dungeon_Share, level)); });
    Broker::Subscribe<SequenceQuestChangeEvent>(this, [this](const SequenceQuestChangeEvent& quest) {
        // A quest counts as completed once its reward can be claimed, and as started once it is
        // open. Other states are ignored.
        if (quest._state == QuestState::Claimable) {
            if (_curentChatper)
                _curentChatper->OnQuestCompleted(quest.id);
            Offer(FindChapter(StartType::Quest_Completed, quest.id));
        } else if (quest._state == QuestState::Open) {
            if (_curentChatper)
                _curentChatper->OnQuestStarted(quest.id);
            Offer(FindChapter(StartType::Quest_Start, quest.id));
        }
    });
}

// Returns the first chapter of the type, in the order of the list; a given value must match
// exactly, so stage 5 finds only a `_startValue` of 5. The queue keeps these pointers, so
// `_tutConfig` must not change while chapters wait.
const ChapterData* TutorialMng::FindChapter(StartType type, std::optional<int> value) const {
    const auto found = std::ranges::find_if(_tutConfig, [&](const ChapterData& chapter) {
        return chapter._startType == type && (!value || chapter._startValue == *value);
    });
    return found == _tutConfig.end() ? nullptr : &*found;
}

bool TutorialMng::IsFinished(const ChapterData& chapter) const {
    return _userData->MasterData()._tutData.IsTutDone(chapter._name);
}

// For the chapters tried at startup: one that meets a running chapter is dropped, where Offer
// would queue it.
void TutorialMng::StartIfIdle(const ChapterData& chapter) {
    if (IsActive())
        Log::Warning("The tutorial chapter {} is dropped: another is running", chapter._name);
    else
        StartTutChapter(chapter);
}

// Takes null, so that a lookup's result can be passed straight in.
void TutorialMng::Offer(const ChapterData* chapter) {
    if (!chapter || IsFinished(*chapter))
        return;
    if (!IsActive())
        return StartTutChapter(*chapter);
    Log::Warning("!!!!!Other tut is actived, should impelemt queue");
    // The same chapter may be queued twice. Starting it marks it finished, so the second entry is
    // skipped when its turn comes.
    _chapterQueue.push_back(chapter);
}

void TutorialMng::StartTutChapter(const ChapterData& chapter) {
    // Marked first: a chapter that completes at once must not be offered again by the queue.
    _userData->MasterData()._tutData.SetFinishTut(chapter._name);
    // Made current before Init, so that anything asking IsActive during the start sees this
    // chapter as running.
    _curentChatper = _chapters.emplace_back(std::make_unique<TutorialChaper>()).get();
    Broker::Publish(TutorialChanged{true});
    _curentChatper->Init(*this, chapter, [this](const ChapterData& completed) { OnChapterCompleted(completed); });
    _userData->SaveData();
}

void TutorialMng::OnChapterCompleted(const ChapterData& chapter) {
    _tracking->SendEvent("Tut_" + chapter._name, {{"chapter", chapter._name}});
    const ChapterData* next = FindChapter(StartType::After_Chapter, chapter._id);
    // The chapter that follows this one goes ahead of the queue, which then stays as it is for the
    // next completion. Otherwise finished entries are thrown away: with A done and B new in the
    // queue, A is dropped and B is offered. If the queue runs out, `next` is null or finished, and
    // Offer turns down both.
    while ((!next || IsFinished(*next)) && !_chapterQueue.empty()) {
        next = _chapterQueue.front();
        _chapterQueue.pop_front();
    }
    // Published before the next chapter starts; the other way round, listeners would hear false
    // last while a chapter was running.
    Broker::Publish(TutorialChanged{false});
    Offer(next);
}

void TutorialMng::ChatClick() {
    if (_curentChatper)
        _curentChatper->OnChatClick();
}

void TutorialMng::ShowChat(bool active, bool overidePos, Vec2 pos, const std::string& content, bool isHideOk,
                           int characterTurn) {
    _chatObject->SetActive(active);
    if (active) {
        // Without the override the chat stays where it was last put.
        if (overidePos)
            _chatObject->GetRectTransform().SetAnchoredPosition(pos);
        _chatContent->GetComponent<SpokenText>()->StartTyping(Localization::Translate(content));
    }
    _okBtn->SetActive(isHideOk);
    // A speaker other than 0 or 1 hides both pictures.
    _heroImage->SetActive(characterTurn == kHeroSpeaks);
    _dragonImage->SetActive(characterTurn == kDragonSpeaks);
}

// An active hand needs a target, since it is dereferenced; when hiding, the target is ignored and
// may be null.
void TutorialMng::ActiveHand(bool active, Ref<RectTransform> target, int rotationZ) {
    _handTarget = active ? target : nullptr;
    _hand->SetActive(active);
    if (!active)
        return;
    RectTransform& hand = _hand->GetRectTransform();
    // The centre of the target can serve as the position because the hand is anchored at the lower
    // left and pivots on its fingertip.
    hand.SetAnchoredPosition(GetWorldRect(*target).Center());
    hand.SetLocalRotation(FromEuler({0, 0, static_cast<float>(rotationZ)}));
}

void TutorialMng::AddTutorialArrowTarget(TutorialObject& target) {
    // The latest element to register under a name replaces the earlier one.
    _tutorialArrowTargets[target.TargetName] = &target;
}

void TutorialMng::RemoveTutorialArrowTarget(const TutorialObject& target) {
    // A rebuilt list registers its new cell before the old one is gone.
    const auto found = _tutorialArrowTargets.find(target.TargetName);
    // Only the element's own entry, or one whose element is gone, is erased. When a new cell has
    // taken over the name, the old cell's removal leaves it alone.
    if (found != _tutorialArrowTargets.end() && (!found->second || found->second.Get() == &target))
        _tutorialArrowTargets.erase(found);
}

// Looks at once and waits only after a miss, so a registered element costs no delay. The name is
// taken by value because it must last across the waits. The result is null when no lookup
// succeeds, and callers must check for it.
Task<Ref<TutorialObject>> TutorialMng::FindTutorialArrowTarget(std::string targetName) {
    for (int lookup = 0; lookup < kTargetLookups; ++lookup) {
        if (const auto found = _tutorialArrowTargets.find(targetName); found != _tutorialArrowTargets.end())
            co_return found->second;
        co_await TutorialDelay(kSecondsBetweenLookups);
    }
    co_return nullptr;
}

} // namespace fh
