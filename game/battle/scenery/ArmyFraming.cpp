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
/// How tall a fighter stands, and how far the widest of them reaches from its post, in world units.
constexpr float kFighterHeight = 2.2f;
constexpr float kFighterGirth = 0.8f;
constexpr float kBoxSeconds = 0.35f;
/// While a mode's army is still being stood up, behind the cover that brings the mode in.
constexpr double kCutSeconds = 0.75;
/// Height over width of the screens for which the two pitches are given.
constexpr float kUsualTallness = 16.0f / 9;
constexpr float kTallestTallness = 20.0f / 9;
/// How much larger the fight must stand in the other of the two fields before the picture moves over to it, so that it
/// does not go back and forth.
constexpr float kFieldSwitch = 1.15f;

/// The field the fight may take, from -1 to 1 across the picture each way.
struct Field {
    Vec2 size;
    Vec2 middle;
};

Field FieldOf(const ArmyFrame& frame, float fill, bool belowSides) {
    const Vec2 canvas = Screen::CanvasSize();
    const float fieldBottom = -1 + 2 * frame._controls.y / canvas.y;
    const float fieldTop = 1 - 2 * (belowSides ? frame._sidesReach : frame._controls.x) / canvas.y;
    const float sides = belowSides ? 0 : frame._sides;
    return {.size = Vec2(2 - 4 * sides / canvas.x, std::max(fieldTop - fieldBottom, 0.0f)) * fill,
            .middle = Vec2(0, (fieldTop + fieldBottom) / 2)};
}

/// Half the width of the view at unit distance that fits a fight of this span into the field both ways.
float HalfView(Vec2 span, const Field& field) {
    if (field.size.x <= 0 || field.size.y <= 0)
        return std::numeric_limits<float>::max();
    const Vec2 canvas = Screen::CanvasSize();
    return std::max(span.x / field.size.x, canvas.x / canvas.y * span.y / field.size.y);
}

} // namespace

void ArmyFrame::Describe(Type<ArmyFrame>& type) {
    type.Field("_mode", &ArmyFrame::_mode);
    type.Field("_fieldOfView", &ArmyFrame::_fieldOfView);
    type.Field("_controls", &ArmyFrame::_controls);
    type.Field("_sides", &ArmyFrame::_sides);
    type.Field("_sidesReach", &ArmyFrame::_sidesReach);
    type.Field("_reach", &ArmyFrame::_reach);
    type.Field("_bossSize", &ArmyFrame::_bossSize);
    type.Field("_pitch", &ArmyFrame::_pitch);
}

void ArmyFraming::Describe(Type<ArmyFraming>& type) {
    type.Field("_frame", &ArmyFraming::_frame);
    type.Field("_frames", &ArmyFraming::_frames);
    type.Field("_degreesPerSecond", &ArmyFraming::_degreesPerSecond);
    type.Field("_steadiness", &ArmyFraming::_steadiness);
    type.Field("_fill", &ArmyFraming::_fill);
    type.Field("_camera", &ArmyFraming::_camera);
}

void ArmyFraming::Start() {
    Broker::Subscribe<BattleStaredEvent>(this, [this](const BattleStaredEvent& event) {
        if (event._mode != _mode || _cutUntil < 0)
            _cutUntil = Time::Now(Clock::Real) + kCutSeconds;
        _mode = event._mode;
    });
}

void ArmyFraming::LateUpdate() {
    HoldStill();
    Fit(Frame());
    Tilt(Frame());
}

const ArmyFrame& ArmyFraming::Frame() const {
    const auto found = std::ranges::find(_frames, _mode, &ArmyFrame::_mode);
    return found == _frames.end() ? _frame : *found;
}

std::pair<Vec3, Vec3> ArmyFraming::FightBox(const ArmyFrame& frame) const {
    Vec3 least(std::numeric_limits<float>::max());
    Vec3 most(std::numeric_limits<float>::lowest());
    const auto take = [&](Vec3 point, float girth, float height) {
        least = glm::min(least, point - Vec3(girth, 0, girth));
        most = glm::max(most, point + Vec3(girth, height, girth));
    };
    for (const CharacterBase* fighter : Sides::Members(GlobalConfig::PLAYER_TAG)) {
        // Summoned fighters come and go too quickly for the camera to follow.
        if (fighter->IsAlive() && !fighter->IsSummon())
            take(fighter->GetTransform().GetPosition(), kFighterGirth, kFighterHeight);
    }
    if (least.x > most.x) {
        const Ref<FollowCamera> rig = _camera->GetComponent<FollowCamera>();
        const Ref<Transform> hero = rig ? rig->GetFollow() : nullptr;
        take(hero ? hero->GetPosition() : Vec3(0), kFighterGirth, kFighterHeight);
    }
    // The army faces +z and leaves room ahead for the enemy; those that have come that near are in the fight, and a
    // boss always is.
    const float front = most.z + frame._reach;
    for (const CharacterBase* enemy : Sides::Members(GlobalConfig::ENEMY_TAG)) {
        const Vec3 place = enemy->GetTransform().GetPosition();
        if (enemy->IsAlive() && (place.z <= front || enemy->IsBoss()))
            take(place, enemy->IsBoss() ? frame._bossSize.x : kFighterGirth,
                 enemy->IsBoss() ? frame._bossSize.y : kFighterHeight);
    }
    most.z = std::max(most.z, front);
    return {least, most};
}

std::pair<Vec3, Vec3> ArmyFraming::SteadyFightBox(const ArmyFrame& frame) {
    const std::pair<Vec3, Vec3> box = FightBox(frame);
    if (!_box || IsCutting()) {
        _box = box;
        return *_box;
    }
    // Most of the way in a second, so that the picture follows the fight without following every step.
    const float kept = std::exp(-Time::Delta() / kBoxSeconds);
    _box->first = glm::mix(box.first, _box->first, kept);
    _box->second = glm::mix(box.second, _box->second, kept);
    return *_box;
}

void ArmyFraming::Fit(const ArmyFrame& frame) {
    // Where the corners of the box fall on a screen at unit distance: a wider view only scales this.
    const auto [least, most] = SteadyFightBox(frame);
    const Transform& eye = _camera->GetTransform();
    const Quat toView = glm::inverse(eye.GetRotation());
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point((corner & 1) ? most.x : least.x, (corner & 2) ? most.y : least.y,
                         (corner & 4) ? most.z : least.z);
        const Vec3 seen = toView * (point - eye.GetPosition());
        if (seen.z <= 0)
            continue;
        low = glm::min(low, Vec2(seen) / seen.z);
        high = glm::max(high, Vec2(seen) / seen.z);
    }
    if (low.x > high.x)
        return;

    const Vec2 span = high - low;
    const Field field = FieldOf(frame, _fill, IsBelowSides(frame, span));
    const Vec2 canvas = Screen::CanvasSize();
    const float aspect = canvas.x / canvas.y;

    // Half the width of the view at unit distance, large enough that the box fits both ways.
    const float half = HalfView(span, field);
    const float wanted = std::clamp(glm::degrees(2 * std::atan(half)), frame._fieldOfView.x, frame._fieldOfView.y);
    const float now = _camera->GetFieldOfView();
    const float step = _degreesPerSecond * Time::Delta();
    const float fieldOfView = IsCutting() ? wanted : std::clamp(wanted, now - step, now + step);
    _camera->SetFieldOfView(fieldOfView);

    // The picture moves over with the view, so that the middle of the box stays in the middle of the field.
    const float halfWidth = std::tan(glm::radians(fieldOfView) / 2);
    const Vec2 halves(halfWidth, halfWidth / aspect);
    _camera->SetLensShift(field.middle - (low + high) / 2.0f / halves);
}

bool ArmyFraming::IsBelowSides(const ArmyFrame& frame, Vec2 span) {
    if (frame._sidesReach <= 0)
        return _belowSides = false;
    // A fight wider than the field between the columns stands larger in the whole width below them, when the screen
    // is tall enough to leave room there.
    const float between = HalfView(span, FieldOf(frame, _fill, false));
    const float below = HalfView(span, FieldOf(frame, _fill, true));
    // A fight that even the widest view cannot fit there, as while a boss walks in from afar, stays between the columns
    // rather than going back and forth with it.
    if (glm::degrees(2 * std::atan(below)) > frame._fieldOfView.y)
        return _belowSides = false;
    // Moved over at once while the mode is being stood up; later only for a clearly larger picture.
    const float switchAt = IsCutting() ? 1 : kFieldSwitch;
    if (_belowSides ? between * switchAt < below : below * switchAt < between)
        _belowSides = !_belowSides;
    return _belowSides;
}

bool ArmyFraming::IsCutting() const {
    return _cutUntil < 0 || Time::Now(Clock::Real) < _cutUntil;
}

void ArmyFraming::Tilt(const ArmyFrame& frame) {
    const Ref<FollowCamera> rig = _camera->GetComponent<FollowCamera>();
    if (!rig)
        return;
    if (!_offset)
        _offset = rig->GetOffset();
    if (frame._pitch.x <= 0)
        return rig->SetOffset(*_offset);
    // The rig places the camera by it from the next frame on.
    const Vec2 ground(_offset->x, _offset->z);
    const Vec2 bearing = glm::length(ground) > 0 ? glm::normalize(ground) : Vec2(1, 0);
    const float length = glm::length(*_offset);
    const Vec2 canvas = Screen::CanvasSize();
    const float tallness = Clamp01((canvas.y / canvas.x - kUsualTallness) / (kTallestTallness - kUsualTallness));
    const float pitch = glm::radians(glm::mix(frame._pitch.x, frame._pitch.y, tallness));
    const Vec2 across = bearing * length * std::cos(pitch);
    rig->SetOffset({across.x, length * std::sin(pitch), across.y});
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
