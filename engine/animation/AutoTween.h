#pragma once

#include "engine/animation/Ease.h"
#include "engine/scene/GameObject.h"

namespace fh {

/// Plays a small movement whenever its object is shown, once or for ever: a popup's scale-in, a pulse, a bob, a spin.
/// `scale`, `move`, `rotate` and `alpha` give the pose away from rest; those left alone are not touched.
class AutoTween : public Component {
public:
    enum class Mode {
        /// From the pose to rest.
        Enter,
        /// From rest to the pose, where it stays.
        Leave,
        /// From rest to the pose, again and again.
        Loop,
        /// To the pose and back, again and again.
        Yoyo
    };
    friend constexpr std::string_view EnumNames(Mode) { return "Enter Leave Loop Yoyo"; }

    static void Describe(Type<AutoTween>& type);

    /// Starts over.
    void Play();

    void OnEnable() override { Play(); }
    void OnDisable() override { Apply(0); }
    void Update() override;

private:
    float Weight() const;
    void Apply(float weight);

    Mode _mode = Mode::Enter;
    Ease _ease = Ease::InOutSine;
    float _seconds = 0.3f;
    float _delay = 0;
    float _scale = 1;
    Vec3 _move{0};
    Vec3 _rotate{0};
    float _alpha = 1;

    float _time = 0;
    /// The share of the pose that is applied now.
    float _weight = 0;
    Vec3 _restScale{1};
    Quat _restRotation = kNoRotation;
    float _restAlpha = 1;
};

} // namespace fh
