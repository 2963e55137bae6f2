#pragma once

#include "framework/screens/devtools/DevToolsOptions.h"

namespace fh {

class DevToolOptionSet;
class DevToolsUi;

/// Finds the marked members of objects, keeps their options, and stores the options' values in the preferences.
namespace DevToolsInternal {

using Options = std::vector<std::shared_ptr<DevToolsOption>>;

/// Records the marked members of the object's class and its bases.
void CacheDevToolsAttributes(const Object& object);
/// Makes an option of each recorded member, applies its stored value and offers it to the panel.
void SetupDevTools(Object& object);
/// Objects held in lists are set up by whoever makes them, so this registers nothing.
inline void SetupFieldsDevTools(Object& /*object*/) {}
void CleanUpDevTools(const Object& object);
Options OptionsOf(const Object& object);

void RegisterDevToolsUiInstance(Ref<DevToolsUi> panel);
/// Only inputs and sliders get a row by themselves; the others through the panel's own operations.
void AddOptionToDevToolsUi(const std::shared_ptr<DevToolsOption>& option);
Ref<DevToolOptionSet> GetOptionSet(std::string_view name, DevToolsPage page);

std::string GetPlayerPrefsKeyFromOptionName(std::string_view set, std::string_view option);
bool TryGetToggleOptionValue(std::string_view set, std::string_view option, bool& value);
bool TryGetSliderOptionValue(std::string_view set, std::string_view option, float& value);
bool TryGetInputOptionValue(std::string_view set, std::string_view option, std::string& value);
bool TryGetDropdownOptionValue(std::string_view set, std::string_view option, std::string& value);
void SetToggleOptionValue(std::string_view set, std::string_view option, bool value);
void SetSliderOptionValue(std::string_view set, std::string_view option, float value);
void SetInputOptionValue(std::string_view set, std::string_view option, std::string value);
void SetDropdownOptionValue(std::string_view set, std::string_view option, std::string value);
void DeleteOptionValue(std::string_view set, std::string_view option);
void SaveOptionValues();

} // namespace DevToolsInternal

} // namespace fh
