#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/data/EntityAttribute.h"

namespace fh {

class PlayerProfile;
class UpgradeDataMng;

/// Holds a dragon's own stats and the bonus on top of them.
class DragonAttributeHelper : public ZORBehaviour {
public:
    static void Describe(Type<DragonAttributeHelper>& type);

    const EntityAttribute& BonusAttrbute() const { return _bonusAttribute; }

private:
    Ref<PlayerProfile> _userData;
    Ref<UpgradeDataMng> _upgradeManager;
    EntityAttribute _baseAttribute;
    EntityAttribute _bonusAttribute;
};

} // namespace fh
