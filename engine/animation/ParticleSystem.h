#pragma once

#include "engine/model/Mesh.h"
#include "engine/world/Drawable.h"

#include <deque>

namespace fh {

/// Where particles start and which way they fly.
enum class EmitterShape {
    /// Anywhere within `_radius`, outward.
    Sphere,
    /// The upper half of that.
    Dome,
    /// Along the object's forward, up to `_angle` off it.
    Cone,
    /// Upward from a level disc, up to `_angle` off the vertical.
    Fountain,
    /// From the rim of a level circle, outward.
    Ring,
    /// Anywhere in `_box`, along the object's up.
    Box,
};
constexpr std::string_view EnumNames(EmitterShape) {
    return "Sphere Dome Cone Fountain Ring Box";
}

/// How a particle's mesh is turned.
enum class ParticleFacing {
    /// Its xy plane faces the camera.
    Camera,
    /// The same, with its y along the way it flies.
    Velocity,
    /// Its xy plane lies on the ground.
    Ground,
    /// About an axis of its own.
    Tumble,
    /// As the emitter.
    Emitter,
};
constexpr std::string_view EnumNames(ParticleFacing) {
    return "Camera Velocity Ground Tumble Emitter";
}

/// Throws small meshes. Only births are recorded as time passes; where a particle is by now is worked out when it is
/// drawn. Playing, stopping and the speed also reach the systems below it, so that several make one effect.
class ParticleSystem : public Drawable {
public:
    static void Describe(Type<ParticleSystem>& type);

    /// Starts from the beginning; particles in flight stay.
    void Play();
    /// Emits no more; particles in flight stay.
    void Stop();
    void Clear();
    /// While it emits or has particles.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    /// How long one round of the effect lasts, in seconds.
    float GetDuration() const { return _duration; }
    float GetPlaybackSpeed() const { return _playbackSpeed; }
    void SetPlaybackSpeed(float speed);
    void SetRate(float perSecond) { _rate = perSecond; }

    void Draw(WorldBatch& batch) const override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Validate(ContentCheck& check) const override;

private:
    struct Particle {
        double birth = 0;
        std::uint64_t seed = 0;
        /// The emitter's placement at the birth; used with `_worldSpace` only.
        Mat4 origin{1};
    };

    template <class Action>
    void ForFamily(Action action);
    void Restart();
    void Emit(int count);
    void EmitDue(float seconds);
    void DrawParticle(WorldBatch& batch, const Particle& particle) const;
    std::pair<Vec3, Vec3> StartAndDirection(class Random& random) const;

    Ref<Mesh> _mesh;
    ParticleFacing _facing = ParticleFacing::Camera;
    bool _additive = false;

    float _duration = 1;
    float _delay = 0;
    bool _loop = false;
    bool _playOnEnable = true;
    /// Particles at the start of each round, and a second during it.
    int _burst = 0;
    float _rate = 0;
    /// Particles stay where they were born when the emitter moves on.
    bool _worldSpace = false;

    EmitterShape _shape = EmitterShape::Sphere;
    float _radius = 0;
    float _angle = 20;
    Vec3 _box{1};

    // One value, or the least and the most.
    std::vector<float> _life{0.5f};
    std::vector<float> _speed{0};
    std::vector<float> _size{0.3f};
    /// Degrees at birth, and degrees a second.
    std::vector<float> _roll{0};
    std::vector<float> _spin{0};

    float _gravity = 0;
    float _drag = 0;
    /// Degrees a second about the emitter's up.
    float _orbit = 0;
    /// Lengthens the mesh along its y.
    float _stretch = 1;

    // Evenly spaced over a particle's life.
    std::vector<float> _sizes{1};
    std::vector<Color> _colors{Color{}};

    float _playbackSpeed = 1;
    double _clock = 0;
    float _roundTime = 0;
    float _owed = 0;
    bool _emitting = false;
    bool _burstDue = false;
    std::deque<Particle> _particles;
    std::optional<std::vector<Ref<ParticleSystem>>> _family;
};

} // namespace fh
