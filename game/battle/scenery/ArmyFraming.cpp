#include "game/battle/scenery/ArmyFraming.h"

#include "engine/core/Broker.h"
#include "engine/core/Time.h"
#include "engine/ui/Screen.h"
#include "engine/world/Camera.h"
#include "engine/world/FollowCamera.h"
#include "game/battle/BattleMessages.h"
#include "game/battle/GlobalConfig.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/combatants/Sides.h"
#include "game/battle/movement/NavMesh3DMove.h"

namespace fh {

namespace {

const RegisterType<ArmyFraming, Component> kArmyFraming("ArmyFraming");
/// World units.
constexpr float kFarthestStep = 6;
/// The canvas height for which the lens shifts are given.
constexpr float kDesignHeight = 1920;

} // namespace

void ArmyFrame::Describe(Type<ArmyFrame>& type) {
    type.Field("_mode", &ArmyFrame::_mode);
    type.Field("_fieldOfView", &ArmyFrame::_fieldOfView);
    type.Field("_fewLensShift", &ArmyFrame::_fewLensShift);
    type.Field("_manyLensShift", &ArmyFrame::_manyLensShift);
}

void ArmyFraming::Describe(Type<ArmyFraming>& type) {
    type.Field("_fighters", &ArmyFraming::_fighters);
    type.Field("_frame", &ArmyFraming::_frame);
    type.Field("_frames", &ArmyFraming::_frames);
    type.Field("_degreesPerSecond", &ArmyFraming::_degreesPerSecond);
    type.Field("_steadiness", &ArmyFraming::_steadiness);
    type.Field("_camera", &ArmyFraming::_camera);
}

void ArmyFraming::Start() {
    Broker::Subscribe<BattleStaredEvent>(this, [this](const BattleStaredEvent& event) {
        _cut = _cut || event._mode != _mode;
        _mode = event._mode;
    });
}

void ArmyFraming::LateUpdate() {
    const ArmyFrame& frame = Frame();
    const auto& army = Sides::Members(GlobalConfig::PLAYER_TAG);
    // Summoned fighters come and go too quickly for the camera to follow.
    const auto count =
        std::count_if(army.begin(), army.end(), [](const CharacterBase* fighter) { return !fighter->IsSummon(); });
    const float share = Clamp01((static_cast<float>(count) - _fighters.x) / (_fighters.y - _fighters.x));
    const float wanted = glm::mix(frame._fieldOfView.x, frame._fieldOfView.y, share);
    const float now = _camera->GetFieldOfView();
    const float step = _degreesPerSecond * Time::Delta();
    const float fieldOfView = std::exchange(_cut, false) ? wanted : std::clamp(wanted, now - step, now + step);
    _camera->SetFieldOfView(fieldOfView);
    // The picture moves over in step with the widening, so that nothing slides ahead of it.
    const Vec2 range = frame._fieldOfView;
    const float widened = range.y == range.x ? share : Clamp01((fieldOfView - range.x) / (range.y - range.x));
    _camera->SetLensShift(ForScreen(glm::mix(frame._fewLensShift, frame._manyLensShift, widened)));
    HoldStill();
}

const ArmyFrame& ArmyFraming::Frame() const {
    const auto found = std::ranges::find(_frames, _mode, &ArmyFrame::_mode);
    return found == _frames.end() ? _frame : *found;
}

Vec2 ArmyFraming::ForScreen(Vec2 lensShift) {
    // The controls keep to the top and the bottom of a taller screen, so the army goes down by half the height gained
    // and stays in the middle of the field between them.
    const float height = Screen::CanvasSize().y;
    const float fromTop = (1 - lensShift.y) / 2 * kDesignHeight + (height - kDesignHeight) / 2;
    return {lensShift.x, 1 - 2 * fromTop / height};
}

void ArmyFraming::HoldStill() {
    // Runs after the rig on the same object has placed the camera for this frame.
    const Ref<FollowCamera> rig = _camera->GetComponent<FollowCamera>();
    const Ref<Transform> hero = rig ? rig->GetFollow() : nullptr;
    const Ref<NavMesh3DMove> mover = hero ? hero->GetComponent<NavMesh3DMove>() : nullptr;
    if (!mover || !rig->GetFollowedPoint() || _steadiness <= 0)
        return;
    const Vec3 step = *rig->GetFollowedPoint() - mover->GetDefaltPos();
    // Far from its post, the hero has been put somewhere else, and the camera goes with it.
    if (glm::length(step) > kFarthestStep)
        return;
    Transform& camera = _camera->GetTransform();
    camera.SetPosition(camera.GetPosition() - step * _steadiness);
}

} // namespace fh
