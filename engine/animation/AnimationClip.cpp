/*
 * Builds clips from markup and answers what a track shows at a given moment. The text of a track
 * becomes `Curve` objects, which `ReadTrack` evaluates at even steps into samples and then drops.
 * The clip's constructor settles the length over its whole lineage before it reads a track,
 * because the length decides how many samples there are. At play time `Sample` blends two
 * neighbouring samples, while switches keep their exact key times.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/AnimationFiles.h"
#include "engine/animation/Ease.h"
#include "engine/core/Text.h"

#include <fmt/format.h>

namespace fh {

namespace {

using namespace AnimationFiles;

constexpr float kSamplesPerSecond = 60;
constexpr int kFewestSteps = 40;
constexpr int kMostSteps = 240;

const RegisterAssets kClips(typeid(AnimationClip), [] {
    return List(typeid(AnimationClip), "Clip", [](const Lineage& lineage) -> std::unique_ptr<Object> {
        return std::make_unique<AnimationClip>(lineage);
    });
});

/// One channel of a track: numbers at shares of the clip.
class Curve {
public:
    struct Key {
        float value = 0;
        std::optional<float> at;
    };

    Curve(const Markup& track, std::string_view channel, float rest) : _rest(rest) {
        const Markup::Attribute* attribute = track.Find(channel);
        if (!attribute)
            return;
        for (const std::string_view word : Text::Split(attribute->value)) {
            const std::size_t mark = word.find('@');
            Key& key = keys.emplace_back(Key{ParseNumber(word.substr(0, mark), attribute->place)});
            if (mark != std::string_view::npos)
                key.at = ParseNumber(word.substr(mark + 1), attribute->place);
        }
        SpreadTimes();
        const auto earlier = [](const Key& a, const Key& b) { return a.at < b.at; };
        if (keys.empty() || keys.back().at > 1.0f || !std::is_sorted(keys.begin(), keys.end(), earlier))
            attribute->place.Fail(fmt::format("the times of \"{}\" must rise from 0 to 1", channel));
    }

    float At(float at, Ease ease) const {
        if (keys.empty())
            return _rest;
        const auto next = std::find_if(keys.begin(), keys.end(), [&](const Key& key) { return key.at > at; });
        if (next == keys.begin() || next == keys.end())
            return next == keys.begin() ? next->value : keys.back().value;
        // `next` is the first key later than `at`, so `last` is not later and the divisor stays
        // above 0, even among keys with equal times.
        const Key& last = *(next - 1);
        return glm::mix(last.value, next->value, Eased(ease, (at - *last.at) / (*next->at - *last.at)));
    }

    std::vector<Key> keys;

private:
    // Spaces untimed keys evenly between their timed neighbours. The ends are set first, so the
    // search below finds a timed key. Of four untimed keys, the second lands a third of the way
    // from 0 to 1, and the third halfway from there to 1, at two thirds.
    void SpreadTimes() {
        if (keys.empty())
            return;
        keys.front().at = keys.front().at.value_or(0);
        keys.back().at = keys.back().at.value_or(1);
        for (auto key = keys.begin() + 1; key != keys.end(); ++key) {
            const auto timed = std::find_if(key, keys.end(), [](const Key& later) { return later.at.has_value(); });
            if (key != timed)
                key->at = glm::mix(*(key - 1)->at, *timed->at, 1 / static_cast<float>(timed - key + 1));
        }
    }

    float _rest;
};

/// The three channels of a vector: "rx", "ry" and "rz" for the prefix "r".
struct VectorCurve {
    VectorCurve(const Markup& track, const std::string& prefix, float rest)
        : x(track, prefix + "x", rest), y(track, prefix + "y", rest), z(track, prefix + "z", rest) {}

    bool IsUsed() const { return !x.keys.empty() || !y.keys.empty() || !z.keys.empty(); }
    Vec3 At(float at, Ease ease) const { return {x.At(at, ease), y.At(at, ease), z.At(at, ease)}; }

    Curve x;
    Curve y;
    Curve z;
};

Ease ReadEase(const Markup& element) {
    const auto ease = element.Find("ease") ? ParseEnum<Ease>(element.Get("ease")) : Ease::InOutSine;
    if (!ease)
        element.place.Fail(fmt::format("there is no ease \"{}\"", element.Get("ease")));
    return *ease;
}

AnimationTrack ReadTrack(const Markup& element, float length) {
    AllowOnly(element, "target ease x y z rx ry rz s sx sy sz alpha active");
    const Ease ease = ReadEase(element);
    const VectorCurve position(element, "", 0);
    const VectorCurve rotation(element, "r", 0);
    const VectorCurve scale(element, "s", 1);
    // Multiplies with the scale per axis: an "s" of 2 and an "sx" of 3 give 6, 2, 2.
    const Curve evenScale(element, "s", 1);
    const Curve alpha(element, "alpha", 1);
    const Curve active(element, "active", 1);

    AnimationTrack track;
    track.channels = position.IsUsed() * AnimationTrack::Position | rotation.IsUsed() * AnimationTrack::Rotation |
                     (scale.IsUsed() || !evenScale.keys.empty()) * AnimationTrack::Scale |
                     !alpha.keys.empty() * AnimationTrack::Alpha | !active.keys.empty() * AnimationTrack::Active;
    // Tracks of one clip share its length and so this count, which `Combine` needs to pair samples
    // by index. The lower limit also gives `Sample` its two samples to blend.
    const int steps = std::clamp(Saturate(length * kSamplesPerSecond), kFewestSteps, kMostSteps);
    for (int step = 0; step <= steps; ++step) {
        const float at = static_cast<float>(step) / static_cast<float>(steps);
        // Angles are mixed as numbers before they become a quaternion, so a curve can run through
        // more than half a turn.
        track.samples.push_back({position.At(at, ease), FromEuler(rotation.At(at, ease)),
                                 scale.At(at, ease) * evenScale.At(at, ease), alpha.At(at, ease)});
    }
    for (const Curve::Key& key : active.keys)
        track.switches.push_back({*key.at, key.value != 0});
    return track;
}

void AddTracks(std::vector<AnimationTrack>& tracks, const Markup& element, float length) {
    AnimationTrack track = ReadTrack(element, length);
    const auto targets = Text::Split(element.Get("target"));
    if (targets.empty())
        element.place.Fail("<Track> needs a target");
    for (const std::string_view target : targets) {
        track.target = target;
        tracks.push_back(track);
    }
}

/// Lays `extra` over `track`, for an object that two tracks of one clip name.
void Combine(AnimationTrack& track, const AnimationTrack& extra) {
    // Channels that a track does not name hold rest values, which change nothing when added or
    // multiplied. Positions add up, so 1 and 2 give 3. Switches cannot be mixed, so those of
    // `extra` win if it has some.
    track.channels |= extra.channels;
    if (!extra.switches.empty())
        track.switches = extra.switches;
    for (std::size_t i = 0; i < track.samples.size(); ++i) {
        PoseOffset& sample = track.samples[i];
        const PoseOffset& other = extra.samples[i];
        sample = {sample.position + other.position, sample.rotation * other.rotation, sample.scale * other.scale,
                  sample.alpha * other.alpha};
    }
}

AnimationEvent ReadEvent(const Markup& element) {
    AllowOnly(element, "at call");
    const auto parts = Text::Split(element.Get("call"), "()");
    const float at = Number(element, "at", 0);
    if (parts.empty() || parts.size() > 2 || at < 0 || at > 1)
        element.place.Fail("<Event> needs a call, \"Method(argument)\", at a share of the clip from 0 to 1");
    return {at, std::string(parts[0]), parts.size() > 1 ? std::string(parts[1]) : ""};
}

} // namespace

PoseOffset PoseOffset::Blend(const PoseOffset& from, const PoseOffset& to, float share) {
    // A quaternion and its negative are the same rotation; flipping the sign on a negative dot
    // product takes the shorter way round.
    const float turn = glm::dot(from.rotation, to.rotation) < 0 ? -share : share;
    return {glm::mix(from.position, to.position, share),
            glm::normalize(from.rotation * (1 - share) + to.rotation * turn), glm::mix(from.scale, to.scale, share),
            glm::mix(from.alpha, to.alpha, share)};
}

// Needs `at` from 0 up and at least two samples. With 41 samples, 0.51 falls at place 20.4,
// between samples 20 and 21. At 1 the index is capped at 39 and the share is 1, which gives the
// last sample without reading past the end.
PoseOffset AnimationTrack::Sample(float at) const {
    const float place = at * static_cast<float>(samples.size() - 1);
    const std::size_t index = std::min(static_cast<std::size_t>(place), samples.size() - 2);
    return PoseOffset::Blend(samples[index], samples[index + 1], place - static_cast<float>(index));
}

// Needs at least one switch. The first key's value also holds before its time; after that the last
// key reached wins.
bool AnimationTrack::IsActiveAt(float at) const {
    bool active = switches.front().active;
    for (const Switch& key : switches) {
        if (key.at <= at)
            active = key.active;
    }
    return active;
}

AnimationClip::AnimationClip(const Lineage& lineage) {
    for (const Markup* source : lineage) {
        AllowOnly(*source, "name extends length loop");
        length = Number(*source, "length", length);
        loop = Number(*source, "loop", loop) != 0;
        if (length <= 0)
            source->place.Fail("a clip's length must be above 0");
    }
    for (const Markup* source : lineage) {
        std::vector<AnimationTrack> own;
        for (const Markup& element : source->children) {
            if (element.tag == "Track")
                AddTracks(own, element, length);
            else if (element.tag == "Event")
                events.push_back(ReadEvent(element));
            else
                element.place.Fail(fmt::format("expected <Track> or <Event>, not <{}>", element.tag));
        }
        // An heir's track replaces the inherited ones for its target, even in channels it does not
        // name. This loop must finish before the next, or the second of two own tracks for one
        // target would erase the first instead of combining with it.
        for (const AnimationTrack& track : own)
            std::erase_if(tracks, [&](const AnimationTrack& inherited) { return inherited.target == track.target; });
        for (const AnimationTrack& track : own) {
            const auto same = std::find_if(tracks.begin(), tracks.end(),
                                           [&](const AnimationTrack& other) { return other.target == track.target; });
            if (same == tracks.end())
                tracks.push_back(track);
            else
                Combine(*same, track);
        }
    }
}

} // namespace fh
