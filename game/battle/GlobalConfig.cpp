#include "game/battle/GlobalConfig.h"

#include "engine/core/Reset.h"

namespace fh {

namespace {

/// The chosen speed, which the end of a pause restores.
/// Process-wide like `BattleSpeed`: the player's choice holds from one battle and scene to the next.
float _battleSpeed = 1;

const OnReset kReset([] {
    _battleSpeed = 1;
    GlobalConfig::BattleSpeed = Cell<float>(1);
});

constexpr std::array kAttributeNames = {
    "HP",           "HP",          "HP Regen",     "Defend",         "Attack",        "Move Speed", "Attack Spd",
    "Crit Rate",    "Crit Damage", "Attack Range", "Skill Cooldown", "Dragon Attack", "Dragon HP",  "Dragon HP Regen",
    "Skill Damage", "Accurate",    "Dodge"};

} // namespace

Cell<float> GlobalConfig::BattleSpeed(1);

void GlobalConfig::SetBattleSpeed(float value) {
    _battleSpeed = value;
    if (BattleSpeed.Value() != 0)
        BattleSpeed.Set(value);
}

void GlobalConfig::SetPauseBattle(bool paused) {
    BattleSpeed.Set(paused ? 0 : _battleSpeed);
}

Ref<GameObject> GlobalConfig::InstanceObject(const GameObject& source, Ref<Transform> parent) {
    return Instantiate(source, parent);
}

std::string GlobalConfig::FromAttributeTypeToName(EntityAttributeType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kAttributeNames.size() ? kAttributeNames[index] : "";
}

} // namespace fh
