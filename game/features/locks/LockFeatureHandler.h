#pragma once

#include "framework/core/ZORBehaviour.h"

namespace fh {

class GameQuestManager;
class Label;
class PlayerProfile;

/// The value of the player's that opens a lock.
enum class LockByType { None, LockByStage, LockByQuest, LockByHeroLvl };
constexpr std::string_view EnumNames(LockByType) {
    return "None LockByStage LockByQuest LockByHeroLvl";
}

/// What a lock does to its element: nothing, hide it, or switch its control off.
enum class LockActionType { None, Hide_Object, Enabled };
constexpr std::string_view EnumNames(LockActionType) {
    return "None Hide_Object Enabled";
}

/// One lock. Each of its objects is optional.
struct LockFeatureConfig {
    static void Describe(Type<LockFeatureConfig>& type);

    LockByType _lockType = LockByType::None;
    /// The lock opens once the value is at least this.
    int _lockValue = 0;
    LockActionType _lockAction = LockActionType::None;
    Ref<GameObject> _main;
    Ref<GameObject> _lockedLayer;
    /// Says what opens the lock.
    Ref<Label> _txt;
};

/// Keeps an element locked until the player has come far enough. Once open, it stays open.
class LockFeatureHandler : public ZORBehaviour {
public:
    static void Describe(Type<LockFeatureHandler>& type);

    void ValueChanged(int value);

    /// True once the element is unlocked.
    bool IsInlocked = false;

private:
    void OnDependenciesReady() override;

    const Cell<int>& ComparedValue() const;
    std::string ConditionText() const;
    void ApplyToElement(GameObject& element) const;

    Ref<PlayerProfile> _userData;
    /// Waited for, so that the current quest exists before the first check.
    Ref<GameQuestManager> _questMng;
    LockFeatureConfig _setupData;
    /// Switched on at the unlock.
    std::vector<Ref<GameObject>> _enableList;
};

} // namespace fh
