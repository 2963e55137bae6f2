/*
 * Applies clip tracks as offsets from each object's rest pose. `Begin` binds tracks to bones and
 * keeps the pose last shown as the start of a blend; each `Pose` then writes the mixed result to
 * the transforms. Bones hold plain pointers into the clip's tracks, so the clip must stay alive
 * and unchanged until the next `Begin`, `Rest` or `Release`.
 */
#include "engine/animation/Rig.h"

#include "engine/animation/Opacity.h"
#include "engine/core/Log.h"

namespace fh {

namespace {

using Track = AnimationTrack;

void Raise(const GameObject& receiver, const AnimationEvent& event) {
    for (const Ref<Component>& component : receiver.GetComponents<Component>()) {
        if (component && component->GetType().FindMethod(event.method))
            Guarded([&] { MethodCall{component, event.method, event.argument}.Invoke(); });
    }
}

} // namespace

void Rig::Begin(Transform& root, Ref<AnimationClip> clip) {
    for (Bone& bone : _bones) {
        bone.track = nullptr;
        bone.from = bone.shown;
    }
    if (!clip)
        return;
    for (const Track& track : clip->tracks) {
        Bone& bone = BoneNamed(root, track.target);
        if (!bone.transform)
            continue;
        // Channels already moved are away from rest; noting them now would make an animated pose
        // the new rest.
        NoteRest(bone, track.channels & ~bone.moved);
        bone.track = &track;
        bone.moved |= track.channels;
    }
}

void Rig::Pose(float at, float blend) {
    // By index: switching an object runs its hooks, which may come back to this rig.
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        Bone& bone = _bones[i];
        if (bone.moved == 0 || !bone.transform)
            continue;
        const Track* track = bone.track;
        const unsigned channels = track ? track->channels : 0;
        const PoseOffset offset = track ? track->Sample(at) : PoseOffset{};
        // While blending, `moved` keeps the old clip's channels so that they fade too. At full
        // blend it shrinks to the track's own, but this call still shows the old set, which writes
        // dropped channels back to rest.
        const unsigned shown = std::exchange(bone.moved, blend < 1 ? bone.moved : channels);
        Show(bone, shown, blend < 1 ? PoseOffset::Blend(bone.from, offset, blend) : offset,
             channels & Track::Active ? track->IsActiveAt(at) : bone.restActive);
    }
}

void Rig::Rest() {
    for (Bone& bone : _bones)
        bone.track = nullptr;
    Pose(0);
}

void Rig::Release() {
    // Resting comes first, since the rest poses are lost with the bones.
    Rest();
    _bones.clear();
}

void Rig::RaiseEvents(Ref<GameObject> receiver, const AnimationClip& clip, float from, float to) {
    for (const AnimationEvent& event : clip.events) {
        // The first moment at or after `from` with the event's place in a pass: for 0.05 and [0.9,
        // 1.1), ceil(0.85) is 1, so it is due at 1.05 and raised.
        const float due = clip.loop ? event.at + std::ceil(from - event.at) : event.at;
        if (from <= due && due < to && receiver && receiver->IsActiveInHierarchy())
            Raise(*receiver, event);
    }
}

Rig::Bone& Rig::BoneNamed(Transform& root, const std::string& name) {
    for (Bone& bone : _bones) {
        if (bone.name == name)
            return bone;
    }
    // A name that is not found is kept with an empty transform, so it is searched for only once
    // until `Release`.
    return _bones.emplace_back(Bone{name, name == "." ? Ref<Transform>(&root) : root.FindDescendant(name)});
}

void Rig::NoteRest(Bone& bone, unsigned channels) {
    const Transform& transform = *bone.transform;
    if (channels & Track::Position)
        bone.rest.position = transform.GetLocalPosition();
    if (channels & Track::Rotation)
        bone.rest.rotation = transform.GetLocalRotation();
    if (channels & Track::Scale)
        bone.rest.scale = transform.GetLocalScale();
    if (channels & Track::Alpha)
        bone.rest.alpha = GetOpacity(transform.GetObject());
    if (channels & Track::Active)
        bone.restActive = transform.IsActiveSelf();
}

void Rig::Show(Bone& bone, unsigned channels, const PoseOffset& offset, bool active) {
    Transform& transform = *bone.transform;
    bone.shown = offset;
    if (channels & Track::Position)
        transform.SetLocalPosition(bone.rest.position + offset.position);
    if (channels & Track::Rotation)
        transform.SetLocalRotation(bone.rest.rotation * offset.rotation);
    if (channels & Track::Scale)
        transform.SetLocalScale(bone.rest.scale * offset.scale);
    if (channels & Track::Alpha)
        SetOpacity(transform.GetObject(), Clamp01(bone.rest.alpha * offset.alpha));
    // Goes last: hooks run by the switch may grow or clear `_bones`, leaving `bone` dangling.
    if (channels & Track::Active && transform.IsActiveSelf() != active)
        transform.SetActive(active);
}

} // namespace fh
