#include "game/battle/scenery/ArmyFraming.h"

#include "engine/core/Time.h"
#include "engine/world/Camera.h"
#include "game/battle/GlobalConfig.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/combatants/Sides.h"

namespace fh {

namespace {

const RegisterType<ArmyFraming, Component> kArmyFraming("ArmyFraming");

} // namespace

void ArmyFraming::Describe(Type<ArmyFraming>& type) {
    type.Field("_fighters", &ArmyFraming::_fighters);
    type.Field("_fieldOfView", &ArmyFraming::_fieldOfView);
    type.Field("_degreesPerSecond", &ArmyFraming::_degreesPerSecond);
    type.Field("_camera", &ArmyFraming::_camera);
}

void ArmyFraming::LateUpdate() {
    const auto& army = Sides::Members(GlobalConfig::PLAYER_TAG);
    // Summoned fighters come and go too quickly for the camera to follow.
    const auto count =
        std::count_if(army.begin(), army.end(), [](const CharacterBase* fighter) { return !fighter->IsSummon(); });
    const float share = Clamp01((static_cast<float>(count) - _fighters.x) / (_fighters.y - _fighters.x));
    const float now = _camera->GetFieldOfView();
    const float step = _degreesPerSecond * Time::Delta();
    _camera->SetFieldOfView(std::clamp(glm::mix(_fieldOfView.x, _fieldOfView.y, share), now - step, now + step));
}

} // namespace fh
