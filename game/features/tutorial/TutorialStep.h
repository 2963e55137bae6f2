#pragma once

#include "game/features/tutorial/ChapterData.h"

namespace fh {

class TutorialMng;
class TutorialObject;

/// Runs one step: shows its chat, hand and blocker until its event comes, and then takes them away.
class TutorialStep : public Object {
public:
    void Init(TutorialMng& manager, const StepData& data, std::function<void()> completed);
    Task<> TurnedOn();
    Task<> Setup();
    void Active();
    void Completed();

    void OntartGetClick() { CompleteOn(CompleteType::Click_On_Target); }
    void OntartGetSlected(bool /*isOn*/) { OntartGetClick(); }
    void OnChatClick() { CompleteOn(CompleteType::Click_On_Chat); }
    void OnReachLevel(int stage) { OnEvent(StartType::Reach_Level, CompleteType::Reach_Level, stage); }
    void OnQuestCompleted(int id) { OnEvent(StartType::Quest_Completed, CompleteType::Quest_Completed, id); }
    void OnQuestStarted(int id) { OnEvent(StartType::Quest_Start, CompleteType::Quest_Start, id); }

private:
    void OnEvent(StartType starts, CompleteType completes, int value);
    void CompleteOn(CompleteType type);
    void ShowChat(bool shown) const;
    void PointAtTarget();
    void LiftHighlight();
    void ReturnHighlight();
    Task<> FollowRestingPlace();
    void PlaceOverRestingPlace() const;
    bool CanBeCompleted() const;
    bool CanClickTarget() const;
    Task<> GiveUpWhenStuck();

    Ref<TutorialMng> _tutMng;
    StepData _data;
    std::function<void()> _completeCB;
    bool _isSetUp = false;
    bool _actived = false;
    bool _completed = false;
    /// What an event that came before the set-up asked for.
    bool _startIsDue = false;
    bool _completionIsDue = false;

    Ref<TutorialObject> _targetObject;
    Ref<TutorialObject> _highlightObject;
    Ref<Transform> _highlightParent;
    int _highlightIndex = 0;
    bool _isLifted = false;
    /// Its placement in that parent, which may move while the element is away.
    Vec2 _restingAnchorMin{0};
    Vec2 _restingAnchorMax{0};
    Vec2 _restingPosition{0};
    Vec2 _restingSize{0};
    Vec3 _restingScale{1};
    /// An empty stand-in at that placement, which the lifted element is kept over.
    Ref<GameObject> _restingPlace;

    ScopedSubscription _buttonClickDis;
    ScopedSubscription _click;
    ScopedSubscription _toggle;
};

} // namespace fh
