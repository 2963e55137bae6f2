/*
 * Forwards a component's queries to its object and passes changes of its ready and enabled flags
 * on to `Lifecycle`.
 */
#include "engine/scene/Lifecycle.h"

namespace fh {
namespace {

const RegisterType<Component> kComponent("Component");

} // namespace

void Component::SetReady(bool ready) {
    // Only the change from not ready to ready queues a start; repeating a value does nothing.
    if (std::exchange(_ready, ready) != ready && ready)
        Lifecycle::QueueStart(*this);
}

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::_enabled);
    type.Method("SetActive", &Component::SetActive);
    type.Method("SetEnabled", &Component::SetEnabled);
}

RectTransform& Component::GetRectTransform() const {
    return _object->GetRectTransform();
}

const std::string& Component::GetName() const {
    return _object->GetName();
}

void Component::SetActive(bool active) const {
    _object->SetActive(active);
}

bool Component::IsActiveSelf() const {
    return _object->IsActiveSelf();
}

bool Component::IsActiveInHierarchy() const {
    return _object->IsActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Before waking, only the flag is stored; there are no hooks to bring in line yet.
    if (_awake)
        Lifecycle::Sync(*this);
}

} // namespace fh
