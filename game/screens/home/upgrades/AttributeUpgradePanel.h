#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/data/EntityAttributeType.h"
#include "game/data/QuestTriggerType.h"

namespace fh {

class Animator;
class AudioMng;
class GameQuestManager;
class HoldButton;
class Label;
class ParticleSystem;
class PlayerAttribute;
class PlayerProfile;
class UpgradeDataMng;
class ZORTrackingMng;
struct SequenceQuestChangeEvent;

/// Sells the levels of one attribute for coins, and points at itself while the current quest asks for them.
class AttributeUpgradePanel : public ZORBehaviour {
public:
    static void Describe(Type<AttributeUpgradePanel>& type);

    void OnCostChanged();
    /// Buys one level. The hold button fires only while the coins cover it.
    void OnEnchanced();

private:
    void OnDependenciesReady() override;
    void Validate(ContentCheck& check) const override;

    BigDouble NextCost() const;
    void ShowLevel(int level);
    void OnQuestChanged(const SequenceQuestChangeEvent& event);
    void OnTutorialChanged();
    bool IsCurrentQuestComplete() const;
    void ScrollToOwnGroup() const;
    void ShowHand() const;

    Ref<PlayerProfile> _userData;
    Ref<PlayerAttribute> _userAttr;
    Ref<GameQuestManager> _questMng;
    Ref<UpgradeDataMng> _upgradeMng;
    Ref<AudioMng> _audio;
    Ref<ZORTrackingMng> _tracking;
    Ref<GameQuestManager> QuestManager;
    Ref<Label> _lvl;
    Ref<Label> _value;
    Ref<Label> _attr;
    Ref<Label> _cost;
    EntityAttributeType _type{};
    Ref<ParticleSystem> _vfx;
    Ref<HoldButton> _enchancedBtn;
    Ref<GameObject> _hand;
    /// Translation keys. Only a dragon panel's title is authored.
    std::string AttributeTitle;
    std::string AttributeName;
    Cell<int> _level = Cell<int>::None();
    /// Known from the first quest message on.
    QuestTriggerType _questType{};
    bool _canUpgrade = false;
    bool _handShow = false;
    Ref<Animator> _fadeAnim;
};

} // namespace fh
