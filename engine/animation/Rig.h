#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/GameObject.h"

namespace fh {

/// Poses the objects below a root from clips. It notes each object's rest pose when a clip first names it.
class Rig {
public:
    /// Goes over to `clip`, which may be empty, from whatever pose is shown.
    void Begin(Transform& root, Ref<AnimationClip> clip);
    /// Shows the clip at the share `at` of its length; below 1, `blend` mixes in the pose that `Begin` found.
    void Pose(float at, float blend = 1);
    /// Puts everything back to rest.
    void Rest();
    /// The same, and looks the objects up afresh from then on.
    void Release();

    /// Makes the calls of `clip` that lie in [from, to), shares that count on through the passes of a loop.
    static void RaiseEvents(Ref<GameObject> receiver, const AnimationClip& clip, float from, float to);

private:
    struct Bone {
        std::string name;
        Ref<Transform> transform;
        PoseOffset rest;
        bool restActive = true;
        const AnimationTrack* track = nullptr;
        /// The channels that may be away from rest.
        unsigned moved = 0;
        PoseOffset from;
        PoseOffset shown;
    };

    Bone& BoneNamed(Transform& root, const std::string& name);
    static void NoteRest(Bone& bone, unsigned channels);
    static void Show(Bone& bone, unsigned channels, const PoseOffset& offset, bool active);

    std::vector<Bone> _bones;
};

} // namespace fh
