#pragma once

#include <string>

namespace fh {

/// The index of one of the panel's roots.
enum class DevToolsPage { Resources = 0, PageGeneral = 2, PageGraphics = 3 };

/// Marks a described member as an option of the developer panel:
///
///     type.Field("_speed", &Cart::_speed).With(DevToolsSliderAttribute{{"Cart", "Speed"}, 1, 0, 10, true});
struct DevToolsAttribute {
    std::string OptionSetName;
    std::string OptionName;
    DevToolsPage Page = DevToolsPage::PageGeneral;
    /// The text names a member of the object, whose value is the name.
    bool EvaluateOptionSetName = false;
    bool EvaluateOptionName = false;
};

/// For a method without arguments.
struct DevToolsButtonAttribute : DevToolsAttribute {};

/// For a bool.
struct DevToolsToggleAttribute : DevToolsAttribute {
    bool AlertIndicatorEnabled = false;
};

/// For a float or an int. The default is the member's value when the option is made, whatever `DefaultValue` says.
struct DevToolsSliderAttribute : DevToolsAttribute {
    float DefaultValue = 0;
    float MinValue = 0;
    float MaxValue = 1;
    bool SaveCurrentValue = true;
};

/// For a text or a 16-bit integer.
struct DevToolsInputAttribute : DevToolsAttribute {
    std::string DefaultValue;
};

/// For a text.
struct DevToolsDropdownAttribute : DevToolsAttribute {
    /// The member that lists the labels.
    std::string DropdownValues;
    /// A method to call on a change, with the label or without arguments.
    std::string CallbackName;
};

/// For a property of an enumeration.
struct DevToolsEnumAttribute : DevToolsAttribute {};

} // namespace fh
