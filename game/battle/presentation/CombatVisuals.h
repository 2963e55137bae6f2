#pragma once

#include "engine/Engine.h"

namespace fh {

/// Takes another object's heading and keeps its own tilt.
class BindingTransform : public Component {
public:
    static void Describe(Type<BindingTransform>& type);

    void FixedUpdate() override;

private:
    Ref<Transform> _target;
};

/// Plays pooled effects at the events of an attack animation.
class CombatAnimEventToVFX : public Component {
public:
    static void Describe(Type<CombatAnimEventToVFX>& type);

    void OnCombatToVFXEvent(int index);

private:
    std::vector<Ref<GameObject>> _vfdPrefList;
    Ref<Transform> _spawPos;
};

} // namespace fh
