/*
 * Ties the look of one element to a single number in the player's save. When the dependencies are
 * ready, the handler picks that number's cell by lock type, subscribes to it and writes the unlock
 * text once. Each reported value then goes through ValueChanged, which decides whether the lock
 * opens and applies the result to the configured objects.
 */
#include "game/features/locks/LockFeatureHandler.h"

#include "engine/assets/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "game/features/quests/GameQuestManager.h"
#include "game/persistence/PlayerProfile.h"

#include <fmt/format.h>

namespace fh {
namespace {

const RegisterType<LockFeatureHandler, ZORBehaviour> kLockFeatureHandler("LockFeatureHandler");

} // namespace

void LockFeatureConfig::Describe(Type<LockFeatureConfig>& type) {
    type.Field("_lockType", &LockFeatureConfig::_lockType);
    type.Field("_lockValue", &LockFeatureConfig::_lockValue);
    type.Field("_lockAction", &LockFeatureConfig::_lockAction);
    type.Field("_main", &LockFeatureConfig::_main);
    type.Field("_lockedLayer", &LockFeatureConfig::_lockedLayer);
    type.Field("_txt", &LockFeatureConfig::_txt);
}

void LockFeatureHandler::Describe(Type<LockFeatureHandler>& type) {
    type.Inject("_userData", &LockFeatureHandler::_userData);
    type.Inject("_questMng", &LockFeatureHandler::_questMng);
    type.Field("_setupData", &LockFeatureHandler::_setupData);
    type.Field("_enableList", &LockFeatureHandler::_enableList);
}

void LockFeatureHandler::OnDependenciesReady() {
    // A lock of type None never subscribes, so its objects keep their authored state and
    // IsInlocked stays false.
    if (_setupData._lockType == LockByType::None)
        return;
    ComparedValue().Subscribe(this, [this](int value) { ValueChanged(value); });
    if (_setupData._txt)
        _setupData._txt->SetText(ConditionText());
}

const Cell<int>& LockFeatureHandler::ComparedValue() const {
    const MasterData& save = _userData->MasterData();
    switch (_setupData._lockType) {
    case LockByType::LockByQuest:
        return save._questData.CurrentSequentialQuest.QuestID;
    case LockByType::LockByHeroLvl:
        return save._heroData._level;
    // In practice this is LockByStage, since None has already returned in OnDependenciesReady.
    default:
        return save.HeigestState();
    }
}

std::string LockFeatureHandler::ConditionText() const {
    const int value = _setupData._lockValue;
    switch (_setupData._lockType) {
    case LockByType::LockByQuest:
        return fmt::format("{} {}", Localization::Find("Common/UnlockAtQuest").value_or("Unlock At Quest "), value);
    case LockByType::LockByHeroLvl:
        return fmt::format("Unlock at hero level {}", value);
    // A _lockValue of 9 is therefore worded as stage 10, while ValueChanged still compares with 9.
    default:
        // The player counts stages from 1.
        return fmt::format("{} {}", Localization::Find("Common/UnlockAtStage").value_or("Unlock At Stage "), value + 1);
    }
}

void LockFeatureHandler::ValueChanged(int value) {
    // The flag is a latch: with a _lockValue of 5, a 4 keeps the lock shut, a 5 opens it, and a
    // later 3 is ignored here.
    if (IsInlocked)
        return;
    IsInlocked = value >= _setupData._lockValue;
    if (IsInlocked) {
        for (const Ref<GameObject>& element : _enableList)
            element->SetActive(true);
    }
    if (_setupData._lockedLayer)
        _setupData._lockedLayer->SetActive(!IsInlocked);
    if (_setupData._main)
        ApplyToElement(*_setupData._main);
}

// Reads IsInlocked, so ValueChanged has to update the flag first. Hide_Object toggles the whole
// object, while Enabled leaves it visible and toggles each Selectable on it; with None the element
// is left alone.
void LockFeatureHandler::ApplyToElement(GameObject& element) const {
    if (_setupData._lockAction == LockActionType::Hide_Object)
        element.SetActive(IsInlocked);
    if (_setupData._lockAction != LockActionType::Enabled)
        return;
    for (const Ref<Selectable>& control : element.GetComponents<Selectable>())
        control->SetInteractable(IsInlocked);
}

} // namespace fh
