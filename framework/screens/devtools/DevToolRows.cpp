/*
 * Connects each row of the developer tools to the option behind it. Widget events pass the user's
 * input on to the option, while option values are written to the widget without notification so
 * that they do not come back as input. Rows differ in when they read the option: toggles and
 * dropdowns on each update, enums when enabled, and input fields and sliders once, shortly after
 * the start.
 */
#include "framework/screens/devtools/DevToolRows.h"

#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace fh {
namespace {

// Backgrounds for a toggle row whose value equals its default, and for one whose value differs.
constexpr Color kAtDefault{0, 0, 0, 0.5f};
constexpr Color kChanged{1, 0.57f, 0, 1};

const RegisterType<DevToolOptionItem, ZORBehaviour> kDevToolOptionItem("DevToolOptionItem");
const RegisterType<DevToolOptionButton, DevToolOptionItem> kDevToolOptionButton("DevToolOptionButton");
const RegisterType<DevToolOptionToggle, DevToolOptionItem> kDevToolOptionToggle("DevToolOptionToggle");
const RegisterType<DevToolOptionDropdown, DevToolOptionItem> kDevToolOptionDropdown("DevToolOptionDropdown");
const RegisterType<DevToolOptionEnum, DevToolOptionItem> kDevToolOptionEnum("DevToolOptionEnum");
const RegisterType<DevToolOptionInput, DevToolOptionItem> kDevToolOptionInput("DevToolOptionInput");
const RegisterType<DevToolOptionSlider, DevToolOptionItem> kDevToolOptionSlider("DevToolOptionSlider");

/// Shows `label` without reporting it. False when it is shown already, or is none of the options.
bool Select(Dropdown& dropdown, const std::string& label) {
    const std::vector<std::string>& labels = dropdown.GetOptions();
    // A label that is not found yields the number of options. Among "Low", "Mid" and "High",
    // "High" gives 2, while "Ultra" gives 3 and is turned down below, leaving the dropdown as it
    // was. Of duplicate labels the first is taken.
    const auto index = static_cast<int>(std::ranges::find(labels, label) - labels.begin());
    if (index == std::ssize(labels) || index == dropdown.GetValue())
        return false;
    dropdown.SetValueWithoutNotify(index);
    return true;
}

} // namespace

void DevToolOptionItem::Describe(Type<DevToolOptionItem>& type) {
    type.Field("NameText", &DevToolOptionItem::NameText);
}

void DevToolOptionItem::SetName(const std::string& name) {
    // An empty name keeps the current one, which is then applied again to both the label and the
    // object.
    if (!name.empty())
        Name = name;
    NameText->SetText(Name);
    GetObject().SetName(Name);
}

void DevToolOptionButton::Describe(Type<DevToolOptionButton>& type) {
    type.Field("OptionButton", &DevToolOptionButton::OptionButton);
}

void DevToolOptionButton::OnDependenciesReady() {
    // The option is read when the button is pressed, not when the handler is added, so it has to
    // be assigned by the first press.
    OptionButton->onClick.Add(this, [this] { DevToolsButton->Press(); });
}

void DevToolOptionToggle::Describe(Type<DevToolOptionToggle>& type) {
    type.Field("OptionToggle", &DevToolOptionToggle::OptionToggle);
    type.Field("_BG", &DevToolOptionToggle::_BG);
}

void DevToolOptionToggle::OnDependenciesReady() {
    // Falls back to the image on the row's own object when the template names none.
    if (!_BG)
        _BG = GetComponent<Image>();
    OptionToggle->onValueChanged.Add(this, [this](bool on) { DevToolsToggle->Change(on); });
}

void DevToolOptionToggle::ZORUpdate() {
    if (!DevToolsToggle->IsLive())
        return;
    const bool value = DevToolsToggle->Value();
    // Polling picks up changes made outside the row. A notifying setter would send each of them
    // back through `Change`.
    OptionToggle->SetIsOnWithoutNotify(value);
    // With the indicator off, the background keeps whatever colour it has.
    if (DevToolsToggle->AlertIndicatorEnabled)
        _BG->SetColor(value == DevToolsToggle->DefaultValue ? kAtDefault : kChanged);
}

void DevToolOptionDropdown::Describe(Type<DevToolOptionDropdown>& type) {
    type.Field("Dropdown", &DevToolOptionDropdown::Dropdown);
}

void DevToolOptionDropdown::OnDependenciesReady() {
    // The options go in first because `Select` searches them for the current value.
    Dropdown->SetOptions(DevToolsDropdown->OptionValues);
    Dropdown->onValueChanged.Add(
        this, [this](int index) { DevToolsDropdown->Change(Dropdown->GetOptions().at(AsIndex(index))); });
    // Shows the current value at once instead of waiting for the next update.
    ZORUpdate();
}

void DevToolOptionDropdown::ZORUpdate() {
    // `Select` is true only when the option's value had moved away from what the dropdown shows.
    // The silent update skips `onValueChanged`, so `Change` is called by hand; on the next update
    // the two agree and nothing more happens.
    if (DevToolsDropdown->IsLive() && Select(*Dropdown, DevToolsDropdown->Value()))
        DevToolsDropdown->Change(DevToolsDropdown->Value());
}

void DevToolOptionEnum::Describe(Type<DevToolOptionEnum>& type) {
    type.Field("Dropdown", &DevToolOptionEnum::Dropdown);
}

void DevToolOptionEnum::OnDependenciesReady() {
    Dropdown->SetOptions(ReflectionUtils::GetEnumNames(*DevToolsEnum->EnumType));
    // The setter takes the enumerator's name, not its number, so the index is turned back into its
    // label.
    Dropdown->onValueChanged.Add(
        this, [this](int index) { DevToolsEnum->Setter(Dropdown->GetOptions().at(AsIndex(index))); });
}

void DevToolOptionEnum::ZOROnEnable() {
    // A value changed elsewhere shows up the next time the row is enabled. The result of `Select`
    // is not needed, since the value has just come from the option itself.
    if (DevToolsEnum->IsLive())
        Select(*Dropdown, DevToolsEnum->Getter());
}

void DevToolOptionInput::Describe(Type<DevToolOptionInput>& type) {
    type.Field("InputField", &DevToolOptionInput::InputField);
}

void DevToolOptionInput::ZORStart() {
    // The value is read when the delayed call runs, not at the start itself. The handler is added
    // after the text is filled in and listens for the end of editing, so single keystrokes do not
    // reach the option.
    After(this, 0, [this] {
        InputField->SetTextWithoutNotify(DevToolsInput->Value());
        InputField->onEndEdit.Add(this, [this](const std::string& text) { DevToolsInput->Change(text); });
    });
}

void DevToolOptionSlider::Describe(Type<DevToolOptionSlider>& type) {
    type.Field("SliderInput", &DevToolOptionSlider::SliderInput);
    type.Field("MinValueText", &DevToolOptionSlider::MinValueText);
    type.Field("MaxValueText", &DevToolOptionSlider::MaxValueText);
    type.Field("CurrentValue", &DevToolOptionSlider::CurrentValue);
}

void DevToolOptionSlider::ZORStart() {
    MinValueText->SetText(Text::FromFloat(devToolsSlider->MinValue));
    MaxValueText->SetText(Text::FromFloat(devToolsSlider->MaxValue));
    // The range and whole-number mode are set before the value, so the value meets the final
    // limits.
    SliderInput->SetMinValue(devToolsSlider->MinValue);
    SliderInput->SetMaxValue(devToolsSlider->MaxValue);
    SliderInput->SetWholeNumbers(devToolsSlider->IsInt());
    After(this, 0, [this] {
        SliderInput->SetValueWithoutNotify(devToolsSlider->Value());
        ShowValue();
        // Added last, so that none of the set-up above is reported to the option as a change by
        // the user.
        SliderInput->onValueChanged.Add(this, [this](float value) {
            devToolsSlider->Change(value);
            ShowValue();
        });
    });
}

void DevToolOptionSlider::ShowValue() const {
    // Reads the slider rather than the option, so the text agrees with the handle on screen.
    CurrentValue->SetText(Text::FromFloat(SliderInput->GetValue()));
}

} // namespace fh
