#pragma once

#include "framework/core/Singleton.h"
#include "game/features/tutorial/TutorialChaper.h"

#include <deque>
#include <map>

namespace fh {

class Button;
class Label;
class MainCharacterSpawner;
class PlayerProfile;
class Preferences;
class ZORTrackingMng;

/// Runs the tutorial's chapters, one at a time and each once, and owns the overlay on which they show.
class TutorialMng : public Singleton<TutorialMng> {
public:
    static void Describe(Type<TutorialMng>& type);
    /// Whether there is a manager, and it is active.
    static bool IsRunning() { return IsNotNull() && Instance()->IsActive(); }

    /// It watches the save of its scene, and so must go with it.
    bool DontDestroyOnLoad() const override { return false; }

    /// Whether a chapter has started and not completed.
    bool IsActive() const { return _curentChatper && !_curentChatper->IsCompleted; }
    /// A chapter counts as finished from here on, so that one that is cut short never returns.
    void StartTutChapter(const ChapterData& chapter);
    void OnChapterCompleted(const ChapterData& chapter);
    void ChatClick();

    /// `isHideOk` shows the OK button.
    void ShowChat(bool active, bool overidePos, Vec2 pos, const std::string& content, bool isHideOk, int characterTurn);
    void ActiveHand(bool active, Ref<RectTransform> target, int rotationZ);
    void ActiveBg(bool active) { _bg->SetActive(active); }
    Ref<Transform> GetFocus() const { return _focus; }
    static Rect GetWorldRect(const RectTransform& element) { return element.GetWorldRect(); }

    void AddTutorialArrowTarget(TutorialObject& target);
    void RemoveTutorialArrowTarget(const TutorialObject& target);
    /// Gives an element that is about to appear a moment to do so.
    Task<Ref<TutorialObject>> FindTutorialArrowTarget(std::string targetName);

    PlayerProfile& UserData() const { return *_userData; }
    /// What the hand points at; none while it is hidden.
    Ref<RectTransform> HandTarget() const { return _handTarget; }

    std::vector<ChapterData> _tutConfig;

private:
    Ref<Preferences> _preferences;
    void OnDependenciesReady() override;
    void ZOROnDestroy() override;
    void Validate(ContentCheck& check) const override;

    void WatchTriggers();
    const ChapterData* FindChapter(StartType type, std::optional<int> value = {}) const;
    bool IsFinished(const ChapterData& chapter) const;
    void StartIfIdle(const ChapterData& chapter);
    void Offer(const ChapterData* chapter);

    static constexpr std::string_view FirstPlay = "_FirstPlay";

    Ref<PlayerProfile> _userData;
    Ref<ZORTrackingMng> _tracking;
    Ref<MainCharacterSpawner> _heroSpawner;
    Ref<Button> _okBtn;
    Ref<GameObject> _chatObject;
    Ref<GameObject> _bg;
    /// Anchored at the lower left, with its pivot on the fingertip.
    Ref<GameObject> _hand;
    Ref<Label> _chatContent;
    Ref<Transform> _focus;
    Ref<GameObject> _dragonImage;
    Ref<GameObject> _heroImage;

    std::map<std::string, Ref<TutorialObject>> _tutorialArrowTargets;
    Ref<RectTransform> _handTarget;
    /// Every chapter begun: the next one starts from within a call of the last, which must outlive it.
    std::vector<std::unique_ptr<TutorialChaper>> _chapters;
    TutorialChaper* _curentChatper = nullptr;
    std::deque<const ChapterData*> _chapterQueue;
};

} // namespace fh
