#pragma once

#include "framework/core/ZORBehaviour.h"

namespace fh {

class Dropdown;
class Label;

/// Tells tools where the pointer is.
class DebugStandaloneInputModule : public Component {
public:
    /// In screen pixels; none while input is switched off.
    static std::optional<Vec2> GetCurrentLeftPointerData();
};

/// Shows what lies under the pointer, in the world and in the interface, while the developer tools are on.
class InputDebugger : public ZORBehaviour {
public:
    static void Describe(Type<InputDebugger>& type);

    bool DevToolsVisible() const { return _DevToolsVisible; }
    void SetDevToolsVisible(bool visible);

    void ZORStart() override;
    void ZORUpdate() override;

private:
    void SetVisible(bool visible);
    std::string SelectedLayer() const;
    std::string DescribeWorldHit(Vec2 pointer);

    Ref<Dropdown> LayerDropdown;
    Ref<Label> LayerDropdownDisplay;
    Ref<Label> ObjectDisplay;
    Ref<Label> UIObjectDisplay;
    bool Visible = false;
    Vec3 ObjectCurrRaycastFrom{0};
    Vec3 ObjectCurrRaycastTo{0};
    bool _DevToolsVisible = false;
};

} // namespace fh
