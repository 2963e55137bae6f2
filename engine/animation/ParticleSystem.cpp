/*
 * Records particles as a birth time and a seed, and rebuilds their whole flight from these when
 * drawing. LateUpdate advances the system's clock, drops expired births and emits what the burst
 * and rate call for. Draw then replays each seed's random choices and computes position, turn,
 * size and colour directly from the age. Play, Stop, Clear and the playback speed go through one
 * cached list of systems, while enabling and disabling act on the single system.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/animation/Ramp.h"
#include "engine/assets/ContentCheck.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/world/WorldBatch.h"

#include <numbers>

namespace fh {
namespace {

// For each system; births beyond it are dropped, not postponed.
constexpr std::size_t kMaxParticles = 400;
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

const RegisterType<ParticleSystem, Drawable> kParticleSystem("ParticleSystem");

/// A direction up to `degrees` away from +z.
Vec3 WithinCone(Random& random, float degrees) {
    // An even spread of heights covers the cap of the sphere evenly, where an even spread of
    // angles would crowd the middle. For 90 degrees the height runs from 1 to 0, for 180 from 1 to
    // -1.
    const float height = glm::mix(1.0f, std::cos(glm::radians(degrees)), random.Value());
    const float around = random.Value() * kFullTurn;
    return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(0.0f, 1 - height * height)), height};
}

// Swaps y and z, so a cone about +z becomes one about +y.
Vec3 Upright(Vec3 direction) {
    return {direction.x, direction.z, direction.y};
}

glm::mat3 Rotation(float radians, Vec3 axis) {
    return glm::mat3_cast(glm::angleAxis(radians, axis));
}

} // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Field("_mesh", &ParticleSystem::_mesh);
    type.Field("_facing", &ParticleSystem::_facing);
    type.Field("_additive", &ParticleSystem::_additive);
    type.Field("_duration", &ParticleSystem::_duration);
    type.Field("_delay", &ParticleSystem::_delay);
    type.Field("_loop", &ParticleSystem::_loop);
    type.Field("_playOnEnable", &ParticleSystem::_playOnEnable);
    type.Field("_burst", &ParticleSystem::_burst);
    type.Field("_rate", &ParticleSystem::_rate);
    type.Field("_worldSpace", &ParticleSystem::_worldSpace);
    type.Field("_shape", &ParticleSystem::_shape);
    type.Field("_radius", &ParticleSystem::_radius);
    type.Field("_angle", &ParticleSystem::_angle);
    type.Field("_box", &ParticleSystem::_box);
    type.Field("_life", &ParticleSystem::_life);
    type.Field("_speed", &ParticleSystem::_speed);
    type.Field("_size", &ParticleSystem::_size);
    type.Field("_roll", &ParticleSystem::_roll);
    type.Field("_spin", &ParticleSystem::_spin);
    type.Field("_gravity", &ParticleSystem::_gravity);
    type.Field("_drag", &ParticleSystem::_drag);
    type.Field("_orbit", &ParticleSystem::_orbit);
    type.Field("_stretch", &ParticleSystem::_stretch);
    type.Field("_sizes", &ParticleSystem::_sizes);
    type.Field("_colors", &ParticleSystem::_colors);
    type.Field("_playbackSpeed", &ParticleSystem::_playbackSpeed);
    type.Method("Play", &ParticleSystem::Play);
    type.Method("Stop", &ParticleSystem::Stop);
}

template <class Action>
void ParticleSystem::ForFamily(Action action) {
    // Gathered at the first call and then kept, so systems added below later are not reached.
    // Empty references are skipped.
    if (!_family)
        _family = GetComponentsInChildren<ParticleSystem>(true);
    for (const Ref<ParticleSystem>& system : *_family) {
        if (system)
            action(*system);
    }
}

void ParticleSystem::Play() {
    ForFamily([](ParticleSystem& system) { system.Restart(); });
}

void ParticleSystem::Stop() {
    ForFamily([](ParticleSystem& system) { system._emitting = false; });
}

void ParticleSystem::Clear() {
    ForFamily([](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::SetPlaybackSpeed(float speed) {
    ForFamily([speed](ParticleSystem& system) { system._playbackSpeed = speed; });
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    // Restarts this system alone, since the others have their own setting for this.
    if (_playOnEnable)
        Restart();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    _emitting = false;
    _particles.clear();
}

void ParticleSystem::LateUpdate() {
    if (!IsPlaying())
        return;
    const float seconds = Time::Delta() * _playbackSpeed;
    _clock += seconds;
    // The last value of _life, which is the longest only because Validate requires them in rising
    // order.
    const float longestLife = SampleRamp(_life, 1, 0.0f);
    // Births are in time order, so checking the front is enough. A particle with a shorter life
    // may stay queued for a while; DrawParticle leaves it out. Dropping comes before emitting to
    // make room under the limit.
    while (!_particles.empty() && _clock - _particles.front().birth >= longestLife)
        _particles.pop_front();
    if (_emitting)
        EmitDue(seconds);
}

void ParticleSystem::Validate(ContentCheck& check) const {
    check.Require(_mesh || (_burst == 0 && _rate == 0), "a particle system that emits needs a _mesh");
    check.Require(_duration > 0, "a particle system needs a _duration above 0");
    check.Require(!_life.empty() && std::ranges::is_sorted(_life), "_life goes from the least to the most");
}

// The clock runs on, because the ages of particles still in flight are measured against it.
void ParticleSystem::Restart() {
    _roundTime = -_delay;
    _owed = 0;
    _emitting = true;
    _burstDue = true;
}

void ParticleSystem::Emit(int count) {
    // The matrix is fetched only when it will be used; otherwise drawing takes the emitter's
    // current one.
    const Mat4 origin = _worldSpace && count > 0 ? GetTransform().WorldMatrix() : Mat4(1);
    for (; count > 0 && _particles.size() < kMaxParticles; --count)
        _particles.push_back({_clock, Random::Cosmetic().Next(), origin});
}

void ParticleSystem::EmitDue(float seconds) {
    _roundTime += seconds;
    if (_roundTime < 0)
        return;
    if (std::exchange(_burstDue, false))
        Emit(_burst);
    // When the delay ends within a frame, only the part after it counts: from -0.01, a step of
    // 0.03 pays for 0.02 seconds.
    _owed += _rate * std::min(seconds, _roundTime);
    const int whole = Saturate(_owed);
    // The remainder carries over, so low rates work at short frames: 10 a second adds just 0.2 in
    // 0.02 seconds.
    _owed -= static_cast<float>(whole);
    Emit(whole);

    if (_roundTime < _duration)
        return;
    // The next round starts at 0, not at the delay, so only the first round waits. Its burst comes
    // with the next update.
    _roundTime = 0;
    _emitting = _loop;
    _burstDue = _loop;
}

void ParticleSystem::Draw(WorldBatch& batch) const {
    if (!_mesh)
        return;
    for (const Particle& particle : _particles)
        DrawParticle(batch, particle);
}

std::pair<Vec3, Vec3> ParticleSystem::StartAndDirection(Random& random) const {
    const float around = random.Value() * kFullTurn;
    const Vec3 level(std::cos(around), 0, std::sin(around));
    // The root spreads starts evenly over a disc: a value of 0.25 gives half the radius, which
    // encloses a quarter of the area.
    const float reach = _radius * std::sqrt(random.Value());
    switch (_shape) {
    case EmitterShape::Sphere:
    case EmitterShape::Dome: {
        const Vec3 outward = Upright(WithinCone(random, _shape == EmitterShape::Dome ? 90 : 180));
        return {outward * reach, outward};
    }
    case EmitterShape::Cone:
        // The disc stands upright, across the object's forward.
        return {Upright(level) * reach, WithinCone(random, _angle)};
    case EmitterShape::Fountain:
        return {level * reach, Upright(WithinCone(random, _angle))};
    case EmitterShape::Ring:
        return {level * _radius, level};
    case EmitterShape::Box:
        break;
    }
    // Centred on the emitter. Braces draw x, y and z in that order, which keeps a seed's result
    // fixed.
    return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * _box, kUp};
}

void ParticleSystem::DrawParticle(WorldBatch& batch, const Particle& particle) const {
    // Starting from the same seed gives the same choices in every frame. They must be drawn in a
    // fixed order that does not depend on the age, or particles would jump about in flight.
    Random random(particle.seed);
    const auto age = static_cast<float>(_clock - particle.birth);
    const float share = age / PickFrom(_life, random);
    // Written this way round so that 0 / 0, from a life of 0 at birth, is left out too.
    if (!(share < 1))
        return;

    const Mat4& emitter = _worldSpace ? particle.origin : GetTransform().WorldMatrix();
    // Measured along x alone, so the emitter's scale is taken to be uniform.
    const float emitterScale = glm::length(Vec3(emitter[0]));
    const auto [start, direction] = StartAndDirection(random);
    const Vec3 launch = direction * PickFrom(_speed, random);
    const float slowing = std::exp(-_drag * age);
    // Distance covered per unit of launch speed while drag slows it: with a drag of 2, one second
    // gives about 0.43 instead of 1. Without drag the formula would divide by zero.
    const float travel = _drag > 0 ? (1 - slowing) / _drag : age;
    const glm::mat3 toWorld = glm::mat3(emitter) * Rotation(glm::radians(_orbit) * age, kUp);
    // The speed gained by falling, straight down in the world however the emitter is turned.
    // Position uses half of it times the age: gravity 10 gives 20 after 2 seconds, and a drop of
    // 20.
    const Vec3 fall = kUp * -_gravity * emitterScale * age;
    const Vec3 position = Vec3(emitter[3]) + toWorld * (start + launch * travel) + fall * age / 2.0f;

    float roll = glm::radians(PickFrom(_roll, random));
    roll += glm::radians(PickFrom(_spin, random)) * age;
    glm::mat3 axes = batch.ViewerAxes();
    switch (_facing) {
    case ParticleFacing::Camera:
        break;
    case ParticleFacing::Velocity: {
        // The velocity as the viewer sees it, sideways in x and upward in y; depth plays no part.
        const Vec3 seen = glm::transpose(axes) * (toWorld * launch * slowing + fall);
        // The angle that turns the mesh's y onto that direction: flight to the right gives -90
        // degrees. It adds to the roll, which stays as an offset.
        roll += std::atan2(-seen.x, seen.y);
        break;
    }
    case ParticleFacing::Ground:
        axes = Rotation(kFullTurn / 4, kRight);
        break;
    case ParticleFacing::Tumble:
        // Both the axis and the starting angle come from the seed, so they hold for the particle's
        // life while _spin turns it.
        axes = Rotation(roll + random.Value() * kFullTurn, WithinCone(random, 180));
        break;
    case ParticleFacing::Emitter:
        // Takes the emitter's scale out, because the size below brings it in again.
        axes = toWorld / emitterScale;
        break;
    }
    axes *= Rotation(roll, kForward) * (PickFrom(_size, random) * SampleRamp(_sizes, share, 1.0f) * emitterScale);
    // After the roll, this column is the mesh's own y, so the stretch follows the turned mesh.
    axes[1] *= _stretch;

    Mat4 placement(axes);
    placement[3] = Vec4(position, 1);
    batch.Add(*_mesh, placement, {.tint = SampleRamp(_colors, share, Color{}), .additive = _additive});
}

} // namespace fh
