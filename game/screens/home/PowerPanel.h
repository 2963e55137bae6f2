#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/data/EntityAttributeType.h"

namespace fh {

class PlayerAttribute;
class Toggle;

/// Shows one of the hero's final stats in the label of its object, or without a stat his power.
class HeroStatLabel : public ZORBehaviour {
public:
    static void Describe(Type<HeroStatLabel>& type);

private:
    void OnDependenciesReady() override;

    void Refresh() const;

    Ref<PlayerAttribute> _playerAttribute;
    std::optional<EntityAttributeType> _stat;
    /// Follows the number.
    std::string _unit;
};

/// The card of the hero's power. Whoever opens it wants more of it, so it also brings up the coin upgrades.
class PowerPanel : public Component {
public:
    static void Describe(Type<PowerPanel>& type);

private:
    void OnEnable() override;

    Ref<Toggle> _upgradeTab;
};

} // namespace fh
