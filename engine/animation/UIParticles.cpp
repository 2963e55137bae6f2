/*
 * Emits sprites and draws them from a formula instead of moving them each frame. A particle keeps
 * just its birth, seed and origin; `Paint` derives the rest from its age, so the path does not
 * depend on frame length. `LateUpdate` retires old particles, then turns burst and rate into the
 * number due, which `Emit` adds.
 */
#include "engine/animation/UIParticles.h"

#include "engine/animation/Ramp.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Sprite.h"

namespace fh {
namespace {

constexpr std::size_t kMaxParticles = 200;

const RegisterType<UIParticles, Graphic> kUIParticles("UIParticles");

Vec2 MiddleOf(Transform& transform) {
    const RectTransform* rect = transform.AsRect();
    return rect ? rect->GetWorldRect().Center() : Vec2(transform.GetPosition());
}

} // namespace

void UIParticles::Describe(Type<UIParticles>& type) {
    type.Field("_sprite", &UIParticles::_sprite);
    type.Field("_emitter", &UIParticles::_emitter);
    type.Field("_attractor", &UIParticles::_attractor);
    type.Field("_additive", &UIParticles::_additive);
    type.Field("_duration", &UIParticles::_duration);
    type.Field("_loop", &UIParticles::_loop);
    type.Field("_playOnEnable", &UIParticles::_playOnEnable);
    type.Field("_burst", &UIParticles::_burst);
    type.Field("_rate", &UIParticles::_rate);
    type.Field("_rateSeconds", &UIParticles::_rateSeconds);
    type.Field("_area", &UIParticles::_area);
    type.Field("_spread", &UIParticles::_spread);
    type.Field("_life", &UIParticles::_life);
    type.Field("_speed", &UIParticles::_speed);
    type.Field("_size", &UIParticles::_size);
    type.Field("_spin", &UIParticles::_spin);
    type.Field("_gravity", &UIParticles::_gravity);
    type.Field("_drag", &UIParticles::_drag);
    type.Field("_sizes", &UIParticles::_sizes);
    type.Field("_colors", &UIParticles::_colors);
    type.Method("Play", &UIParticles::Play);
    type.Method("Stop", &UIParticles::Stop);
}

void UIParticles::Play() {
    _elapsed = 0;
    // The burst is owed like the rest and leaves with the next `LateUpdate`, even if the duration
    // is 0.
    _owed = static_cast<float>(_burst);
    _emitting = true;
}

void UIParticles::Paint(Painter& painter) const {
    if (!_sprite)
        return;
    for (const Particle& particle : _particles)
        PaintParticle(painter, particle);
}

void UIParticles::OnEnable() {
    if (_playOnEnable)
        Play();
}

void UIParticles::OnDisable() {
    _emitting = false;
    _particles.clear();
}

void UIParticles::LateUpdate() {
    // Share 1 reads the longest life of the range, and the front is the oldest. Particles with
    // shorter lives stay a while, but `PaintParticle` skips them.
    while (!_particles.empty() && Time::Now() - _particles.front().birth >= SampleRamp(_life, 1, 0.0f))
        _particles.pop_front();
    if (!_emitting)
        return;
    // A long frame counts only up to the end: 0.25 seconds against a duration of 0.1 earns for
    // 0.1.
    const float seconds = _loop ? Time::Delta() : std::min(Time::Delta(), _duration - _elapsed);
    _elapsed += Time::Delta();
    _emitting = _loop || _elapsed < _duration;
    _owed += _rate * seconds / _rateSeconds;
    // The rounding remainder is carried, even when negative: 2.6 owed emits 3 and leaves -0.4.
    const int due = Saturate(std::round(_owed));
    _owed -= static_cast<float>(due);
    Emit(due);
}

void UIParticles::Emit(int count) {
    // Those over the cap are dropped, not postponed, as `LateUpdate` has already written them off.
    for (; count > 0 && _particles.size() < kMaxParticles; --count)
        _particles.push_back({Time::Now(), Random::Cosmetic().Next(), EmitterPoint()});
}

Vec2 UIParticles::EmitterPoint() const {
    Transform& emitter = _emitter ? *_emitter : GetTransform();
    return emitter.AsRect() || _emitterOnCanvas ? MiddleOf(emitter) : Canvas::WorldToCanvas(emitter.GetPosition());
}

void UIParticles::PaintParticle(Painter& painter, const Particle& particle) const {
    // The same seed gives the same numbers at each paint, as long as the draws keep their order
    // and count; one made under a condition would shift those after it.
    Random random(particle.seed);
    const auto age = static_cast<float>(Time::Now() - particle.birth);
    const float share = age / PickFrom(_life, random);
    if (!(share < 1))
        return;

    const float heading = glm::radians(random.Range(-_spread, _spread));
    // Distance at speed 1 under exponential slowing, which nears 1 / `_drag`: with a drag of 6 and
    // an age of 0.38 it is about 0.15. Zero drag needs its own case, as it would divide by zero.
    const float travel = _drag > 0 ? (1 - std::exp(-_drag * age)) / _drag : age;
    Vec2 place = particle.origin + (Vec2{random.Value(), random.Value()} - 0.5f) * _area;
    place += Vec2(std::sin(heading), std::cos(heading)) * PickFrom(_speed, random) * travel;
    place.y -= _gravity * age * age / 2;
    // The cube holds the pull back: an eighth of the way at half life, all of it at the end.
    if (_attractor)
        place = glm::mix(place, MiddleOf(*_attractor), share * share * share);

    const Vec2 center(GetTransform().InverseTransformPoint(Vec3(place, 0)));
    const Vec2 half(PickFrom(_size, random) * SampleRamp(_sizes, share, 1.0f) / 2);
    painter.DrawSprite({center - half, center + half}, *_sprite,
                       {.color = GetColor() * SampleRamp(_colors, share, Color{}),
                        .rotation = PickFrom(_spin, random) * age,
                        .additive = _additive});
}

} // namespace fh
