/*
 * Rows of the developer panel, one class for each kind of option. DevToolsUi::AddRow copies a row
 * prototype, stores the option in its public pointer, names it and switches it on. The row shares
 * ownership of its option, so the option can outlive the object it edits; IsLive tells whether
 * that object still exists.
 */
#pragma once

#include "framework/core/ZORBehaviour.h"
#include "framework/screens/devtools/DevToolsOptions.h"

namespace fh {

class Button;
class Dropdown;
class Image;
class InputField;
class Label;
class Slider;
class Toggle;

/// One row of the developer panel. It is given its option while inactive, and wakes with it.
class DevToolOptionItem : public ZORBehaviour {
public:
    static void Describe(Type<DevToolOptionItem>& type);

    /// An empty name keeps the old one.
    void SetName(const std::string& name);

    // The key by which DevToolOptionSet::GetOption finds the row, and so the text that removing an
    // option must match exactly.
    std::string Name = "NO_KEY";

private:
    Ref<Label> NameText;
};

class DevToolOptionButton : public DevToolOptionItem {
public:
    static void Describe(Type<DevToolOptionButton>& type);

    void OnDependenciesReady() override;

    // Public because AddRow fills it through a pointer to member. It is null until then, so
    // nothing that runs before activation may use it.
    std::shared_ptr<DevToolsButtonInternal> DevToolsButton;

private:
    Ref<Button> OptionButton;
};

class DevToolOptionToggle : public DevToolOptionItem {
public:
    static void Describe(Type<DevToolOptionToggle>& type);

    void OnDependenciesReady() override;
    void ZORUpdate() override;

    std::shared_ptr<DevToolsToggleInternal> DevToolsToggle;

private:
    Ref<Toggle> OptionToggle;
    Ref<Image> _BG;
};

class DevToolOptionDropdown : public DevToolOptionItem {
public:
    static void Describe(Type<DevToolOptionDropdown>& type);

    void OnDependenciesReady() override;
    void ZORUpdate() override;

    std::shared_ptr<DevToolsDropdownInternal> DevToolsDropdown;

private:
    // The type is qualified because the member takes the same name and hides it inside the class.
    Ref<fh::Dropdown> Dropdown;
};

class DevToolOptionEnum : public DevToolOptionItem {
public:
    static void Describe(Type<DevToolOptionEnum>& type);

    void OnDependenciesReady() override;
    void ZOROnEnable() override;

    std::shared_ptr<DevToolsEnumInternal> DevToolsEnum;

private:
    Ref<fh::Dropdown> Dropdown;
};

class DevToolOptionInput : public DevToolOptionItem {
public:
    static void Describe(Type<DevToolOptionInput>& type);

    void ZORStart() override;

    std::shared_ptr<DevToolsInputInternal> DevToolsInput;

private:
    Ref<fh::InputField> InputField;
};

class DevToolOptionSlider : public DevToolOptionItem {
public:
    static void Describe(Type<DevToolOptionSlider>& type);

    void ZORStart() override;

    // Carries the range as well as the value: MinValue, MaxValue and IsInt come from here.
    std::shared_ptr<DevToolsSliderInternal> devToolsSlider;

private:
    void ShowValue() const;

    Ref<Slider> SliderInput;
    Ref<Label> MinValueText;
    Ref<Label> MaxValueText;
    Ref<Label> CurrentValue;
};

} // namespace fh
