#include "game/battle/combatants/TroopComponent.h"

namespace fh {
namespace {

const RegisterType<TroopTypeConfig, ZORBehaviour> kTroopTypeConfig("TroopTypeConfig");
const RegisterType<TroopComponent, ZORBehaviour> kTroopComponent("TroopComponent");

} // namespace

void TroopPowerConfig::Describe(Type<TroopPowerConfig>& type) {
    type.Field("_type", &TroopPowerConfig::_type);
    type.Field("_power", &TroopPowerConfig::_power);
}

void TroopPowerDict::Describe(Type<TroopPowerDict>& type) {
    type.Field("_Currenttype", &TroopPowerDict::_Currenttype);
    type.Field("_config", &TroopPowerDict::_config);
}

void TroopTypeConfig::Describe(Type<TroopTypeConfig>& type) {
    type.Field("_config", &TroopTypeConfig::_config);
}

void TroopTypeConfig::OnDependenciesReady() {
    LocalContext().Register<TroopTypeConfig>(this);
}

void TroopComponent::Describe(Type<TroopComponent>& type) {
    type.Inject("_troopTypeConfig", &TroopComponent::_troopTypeConfig);
    type.Field("_troppType", &TroopComponent::_troppType);
    type.Field("_BonusPowerByTroopType", &TroopComponent::_BonusPowerByTroopType);
}

void TroopComponent::OnDependenciesReady() {
    const std::vector<TroopPowerDict>& table = _troopTypeConfig->CONFIG();
    const auto row = std::ranges::find(table, _troppType, &TroopPowerDict::_Currenttype);
    if (row == table.end())
        return;
    for (const TroopPowerConfig& entry : row->_config)
        _PowerConfig[entry._type] = entry._power;
}

BigDouble TroopComponent::AppliedPower(Ref<IGameEntity> maker, BigDouble damage) const {
    const float* factor = _PowerConfig.Find(maker ? maker->GetTroopType() : TroopType::NONE);
    return factor ? damage + damage * *factor : damage;
}

} // namespace fh
