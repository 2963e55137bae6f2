/*
 * Shows what lies under the pointer, both in the world and in the interface. The DevToolsVisible
 * property switches it on and off as a toggle option of the developer panel. While it is visible,
 * ZORUpdate takes the pointer position each time, casts a ray on the layer chosen in the dropdown,
 * asks the event system for interface hits, and writes both answers to labels.
 */
#include "framework/screens/devtools/InputDebugger.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics.h"
#include "framework/core/utilities/GameObjectUtils.h"
#include "framework/screens/devtools/DevToolsUi.h"

namespace fh {
namespace {

constexpr float kRayLength = 1000;

const RegisterType<DebugStandaloneInputModule, Component> kDebugStandaloneInputModule("DebugStandaloneInputModule");
const RegisterType<InputDebugger, ZORBehaviour> kInputDebugger("InputDebugger");

/// The interface is flat, so the topmost hit is the nearest, at distance 0.
std::string DescribeInterfaceHit(Vec2 pointer) {
    const Ref<Camera> camera = Camera::Main();
    for (const Ref<GameObject>& hit : EventSystem::RaycastAll(pointer)) {
        // Hits on layers that the main camera does not draw are passed over. Without a main camera
        // the first hit counts.
        if (!camera || camera->Sees(hit->GetLayer()))
            return fmt::format("EventSystem: {} {}", hit->GetName(), 0);
    }
    return "EventSystem: NONE";
}

} // namespace

std::optional<Vec2> DebugStandaloneInputModule::GetCurrentLeftPointerData() {
    // No position while the event system is disabled, which makes ZORUpdate leave the labels as
    // they are.
    return EventSystem::Enabled().Value() ? std::optional(EventSystem::PointerPosition()) : std::nullopt;
}

void InputDebugger::Describe(Type<InputDebugger>& type) {
    type.Field("LayerDropdown", &InputDebugger::LayerDropdown);
    type.Field("LayerDropdownDisplay", &InputDebugger::LayerDropdownDisplay);
    type.Field("ObjectDisplay", &InputDebugger::ObjectDisplay);
    type.Field("UIObjectDisplay", &InputDebugger::UIObjectDisplay);
    // Described as a property, so a change from the panel goes through SetDevToolsVisible and also
    // shows or hides the children.
    Reflect(type)
        .Property("DevToolsVisible", &InputDebugger::DevToolsVisible, &InputDebugger::SetDevToolsVisible)
        .With(DevToolsToggleAttribute{{"Input", "Show what the pointer hits"}});
}

void InputDebugger::SetDevToolsVisible(bool visible) {
    _DevToolsVisible = visible;
    SetVisible(visible);
}

void InputDebugger::ZORStart() {
    // The options must be filled first, since SelectedLayer looks the name up among them.
    LayerDropdown->SetOptions(GameObjectUtils::ObjectLayers());
    LayerDropdownDisplay->SetText(SelectedLayer());
}

void InputDebugger::ZORUpdate() {
    // Stands before the pointer test, so the display also closes when there is no pointer. It
    // leaves _DevToolsVisible untouched.
    if (Visible && !DevToolsUi::DevToolsEnabled)
        SetVisible(false);
    const std::optional<Vec2> pointer = DebugStandaloneInputModule::GetCurrentLeftPointerData();
    if (!Visible || !pointer)
        return;
    // The dropdown is needed as well as the label, because the ray is limited to its selected
    // layer.
    if (ObjectDisplay && LayerDropdown)
        ObjectDisplay->SetText(DescribeWorldHit(*pointer));
    if (UIObjectDisplay)
        UIObjectDisplay->SetText(DescribeInterfaceHit(*pointer));
}

void InputDebugger::SetVisible(bool visible) {
    Visible = visible;
    // Switches the children and not this object, whose own update has to notice when the panel is
    // disabled.
    for (const Transform* child : GetTransform().Children())
        child->SetActive(visible);
}

std::string InputDebugger::SelectedLayer() const {
    // The dropdown's value is an index into its options; at() throws when it is outside them.
    return LayerDropdown->GetOptions().at(static_cast<std::size_t>(LayerDropdown->GetValue()));
}

std::string InputDebugger::DescribeWorldHit(Vec2 pointer) {
    std::optional<RaycastHit> hit;
    const Ref<Camera> camera = Camera::Main();
    if (camera) {
        const CameraRay ray = camera->ScreenPointToRay(pointer);
        ObjectCurrRaycastFrom = ray.origin;
        ObjectCurrRaycastTo = ray.origin + ray.direction * kRayLength;
        // The mask has a single bit set: layer 5 gives 1u << 5, which is 32.
        hit = Physics::Raycast(ray.origin, ray.direction, kRayLength,
                               1u << GameObjectUtils::NameToLayer(SelectedLayer()));
    }
    // Also covers a missing camera, so the camera can be used below without another check.
    if (!hit)
        return "Raycast: NONE";
    // Prints two distances: from the camera's position to the hit point, then along the ray from
    // its origin. They differ when the ray does not start at the camera's position.
    return fmt::format("Raycast: {} {} {}", hit->collider->GetName(),
                       glm::distance(camera->GetTransform().GetPosition(), hit->point), hit->distance);
}

} // namespace fh
