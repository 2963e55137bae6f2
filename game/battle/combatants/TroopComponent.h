#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/battle/combatants/IGameEntity.h"
#include "game/data/EntityAttribute.h"

namespace fh {

/// Hits from attackers of one type are multiplied by 1 + `_power`.
struct TroopPowerConfig {
    static void Describe(Type<TroopPowerConfig>& type);

    TroopType _type = TroopType::ARCHER;
    float _power = 0;
};

/// How one troop type fares against each attacker.
struct TroopPowerDict {
    static void Describe(Type<TroopPowerDict>& type);

    TroopType _Currenttype = TroopType::ARCHER;
    std::vector<TroopPowerConfig> _config;
};

/// The table of strengths and weaknesses between troop types.
class TroopTypeConfig : public ZORBehaviour {
public:
    static void Describe(Type<TroopTypeConfig>& type);

    const std::vector<TroopPowerDict>& CONFIG() const { return _config; }
    void OnDependenciesReady() override;

private:
    std::vector<TroopPowerDict> _config;
};

/// Gives a combatant a troop type, and with it that type's row of the table.
class TroopComponent : public ZORBehaviour {
public:
    static void Describe(Type<TroopComponent>& type);

    TroopType TROOPTYPE() const { return _troppType; }
    const EntityAttribute& BonusPowerByTroopType() const { return _BonusPowerByTroopType; }
    BigDouble AppliedPower(Ref<IGameEntity> maker, BigDouble damage) const;
    void OnDependenciesReady() override;

private:
    Ref<TroopTypeConfig> _troopTypeConfig;
    TroopType _troppType = TroopType::ARCHER;
    EntityAttribute _BonusPowerByTroopType;
    OrderedMap<TroopType, float> _PowerConfig;
};

} // namespace fh
