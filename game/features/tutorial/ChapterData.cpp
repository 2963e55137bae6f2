/*
 * Binds the members of steps and chapters to the names that describe them as data, and turns the
 * tutorial's delays from seconds into a wait on the real clock.
 */
#include "game/features/tutorial/ChapterData.h"

namespace fh {

void StepData::Describe(Type<StepData>& type) {
    type.Field("_delayStart", &StepData::_delayStart);
    type.Field("_action", &StepData::_action);
    type.Field("_isShowChat", &StepData::_isShowChat);
    type.Field("_chatContent", &StepData::_chatContent);
    type.Field("_charPos", &StepData::_charPos);
    type.Field("isShowBlockBG", &StepData::isShowBlockBG);
    type.Field("_targetObject", &StepData::_targetObject);
    type.Field("_highlightObject", &StepData::_highlightObject);
    type.Field("_startType", &StepData::_startType);
    type.Field("_startValue", &StepData::_startValue);
    type.Field("_completeType", &StepData::_completeType);
    // Compared only for events that carry a number, such as a quest or a level. A click ends its
    // step whatever stands here.
    type.Field("_completeValue", &StepData::_completeValue);
    type.Field("_handRotate", &StepData::_handRotate);
    type.Field("isShowOk", &StepData::isShowOk);
    type.Field("CharacterTurn", &StepData::CharacterTurn);
    type.Field("overidePosition", &StepData::overidePosition);
}

void ChapterData::Describe(Type<ChapterData>& type) {
    type.Field("_name", &ChapterData::_name);
    type.Field("_id", &ChapterData::_id);
    type.Field("_priority", &ChapterData::_priority);
    type.Field("_startType", &ChapterData::_startType);
    // The manager's lookups for Auto and First_Play pass no value and ignore this one; its other
    // lookups need an exact match.
    type.Field("_startValue", &ChapterData::_startValue);
    type.Field("_isPauseGame", &ChapterData::_isPauseGame);
    type.Field("_delayStart", &ChapterData::_delayStart);
    type.Field("_addCurrencyType", &ChapterData::_addCurrencyType);
    type.Field("_addCash", &ChapterData::_addCash);
    type.Field("_steps", &ChapterData::_steps);
}

Wait TutorialDelay(float seconds) {
    // The wait is in whole milliseconds: 0.1 becomes 100, and 0.0005 becomes 0, because the cast
    // drops the fraction.
    return Delay(static_cast<int>(seconds * 1000), Clock::Real);
}

} // namespace fh
