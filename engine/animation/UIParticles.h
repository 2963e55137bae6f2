#pragma once

#include "engine/ui/Graphic.h"

#include <deque>

namespace fh {

class Sprite;

/// Sprites that spring from a point of the interface or the world, and fall or fly to an attractor.
class UIParticles : public Graphic {
public:
    UIParticles() : Graphic(false) {}

    static void Describe(Type<UIParticles>& type);

    Ref<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { _sprite = sprite; }
    float GetRate() const { return _rate; }
    void SetRate(float rate) { _rate = rate; }
    /// Its own object when empty. One that is not part of an interface stands for a point of the 3D world, unless
    /// `SetEmitterOnCanvas` says that its position is a canvas point.
    void SetEmitter(Ref<Transform> emitter) { _emitter = emitter; }
    void SetEmitterOnCanvas(bool onCanvas) { _emitterOnCanvas = onCanvas; }
    Ref<Transform> GetAttractor() const { return _attractor; }
    /// Every particle ends its life there.
    void SetAttractor(Ref<Transform> attractor) { _attractor = attractor; }

    void Play();
    /// Emits no more; particles in flight stay.
    void Stop() { _emitting = false; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Paint(Painter& painter) const override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Particle {
        double birth = 0;
        std::uint64_t seed = 0;
        /// A canvas point.
        Vec2 origin{0};
    };

    void Emit(int count);
    Vec2 EmitterPoint() const;
    void PaintParticle(Painter& painter, const Particle& particle) const;

    Ref<Sprite> _sprite;
    Ref<Transform> _emitter;
    bool _emitterOnCanvas = false;
    Ref<Transform> _attractor;
    bool _additive = false;

    /// Seconds of emission.
    float _duration = 0.1f;
    bool _loop = false;
    bool _playOnEnable = false;
    int _burst = 0;
    /// Particles in each `_rateSeconds`.
    float _rate = 0;
    float _rateSeconds = 1;

    /// The size of the box they start in.
    Vec2 _area{0};
    /// How far from straight up they may set out, in degrees.
    float _spread = 180;
    // One value, or the least and the most; canvas units, seconds and degrees.
    std::vector<float> _life{0.38f};
    std::vector<float> _speed{500, 1100};
    std::vector<float> _size{56};
    std::vector<float> _spin{0};
    float _gravity = 0;
    float _drag = 6;
    // Evenly spaced over a particle's life.
    std::vector<float> _sizes{0.5f, 1.1f, 1, 1, 0.7f};
    std::vector<Color> _colors{Color{}};

    float _elapsed = 0;
    float _owed = 0;
    bool _emitting = false;
    std::deque<Particle> _particles;
};

} // namespace fh
