#pragma once

#include "engine/Engine.h"
#include "game/data/CurrencyType.h"

namespace fh {

/// What starts a chapter or activates a step; `_startValue` is the quest, stage, level or chapter meant.
enum class StartType {
    None,
    Auto,
    Quest_Completed,
    Quest_Start,
    Reach_Level,
    First_Play,
    After_Chapter,
    Finish_Dungeon_Rune,
    Finish_Dungeon_Share
};
constexpr std::string_view EnumNames(StartType) {
    return "None Auto Quest_Completed Quest_Start Reach_Level First_Play After_Chapter Finish_Dungeon_Rune "
           "Finish_Dungeon_Share";
}

/// What ends a step. No event ends a `None` or `Delay` step, so those end as soon as they are active.
enum class CompleteType { None, Quest_Completed, Quest_Start, Reach_Level, Click_On_Target, Click_On_Chat, Delay };
constexpr std::string_view EnumNames(CompleteType) {
    return "None Quest_Completed Quest_Start Reach_Level Click_On_Target Click_On_Chat Delay";
}

enum class StepAction { ShowChat, Click_On_Target, Click_On_Chat };
constexpr std::string_view EnumNames(StepAction) {
    return "ShowChat Click_On_Target Click_On_Chat";
}

/// One step of a lesson.
struct StepData {
    static void Describe(Type<StepData>& type);

    /// Real seconds before the step is set up.
    float _delayStart = 0.1f;
    StepAction _action = StepAction::ShowChat;
    bool _isShowChat = false;
    /// A translation key.
    std::string _chatContent;
    /// Where the chat goes, with `overidePosition`.
    Vec2 _charPos{0};
    bool isShowBlockBG = false;
    /// The `TutorialObject` that the hand points at, and the one that is lifted above the blocker.
    std::string _targetObject;
    std::string _highlightObject;
    StartType _startType = StartType::Auto;
    int _startValue = 0;
    CompleteType _completeType = CompleteType::None;
    int _completeValue = 0;
    int _handRotate = 0;
    bool isShowOk = false;
    /// Who speaks: 1 the hero, 0 the dragon.
    int CharacterTurn = 0;
    bool overidePosition = false;
};

/// One lesson.
struct ChapterData {
    static void Describe(Type<ChapterData>& type);

    /// Saves hold it: never rename a chapter.
    std::string _name;
    int _id = 0;
    int _priority = 0;
    StartType _startType = StartType::None;
    int _startValue = 0;
    bool _isPauseGame = false;
    float _delayStart = 0;
    /// A gift at the first step, to pay for what the lesson has the player buy.
    CurrencyType _addCurrencyType{};
    int _addCash = 0;
    std::vector<StepData> _steps;
};

/// A delay of the tutorial, which runs on real time.
Wait TutorialDelay(float seconds);

} // namespace fh
