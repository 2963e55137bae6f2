#pragma once

#include "engine/animation/Tween.h"
#include "framework/screens/devtools/DevToolRows.h"

namespace fh {

/// A titled group of rows.
class DevToolOptionSet : public ZORBehaviour {
public:
    static void Describe(Type<DevToolOptionSet>& type);

    /// The title is the name up to its first point. An empty name keeps the old one.
    void SetName(const std::string& name);
    void AddOption(Ref<DevToolOptionItem> row) { Options.push_back(row); }
    void RemoveOption(std::string_view name);
    Ref<DevToolOptionItem> GetOption(std::string_view name) const;

    std::string Name = "NO_KEY";
    Ref<Transform> OptionsTransform;
    std::vector<Ref<DevToolOptionItem>> Options;

private:
    Ref<Label> NameText;
};

/// The developer panel; its template is "DevTools". The game never shows it.
class DevToolsUi : public ZORBehaviour {
public:
    /// Process-wide because the input debugger heeds the panel's switch without a handle to the panel.
    static inline bool DevToolsEnabled = false;

    static void Describe(Type<DevToolsUi>& type);

    void AddButtonOption(std::shared_ptr<DevToolsButtonInternal> option);
    void AddToggleOption(std::shared_ptr<DevToolsToggleInternal> option);
    void AddDropdownOption(std::shared_ptr<DevToolsDropdownInternal> option);
    void AddEnumOption(std::shared_ptr<DevToolsEnumInternal> option);
    void AddInputOption(std::shared_ptr<DevToolsInputInternal> option);
    void AddSliderOption(std::shared_ptr<DevToolsSliderInternal> option);
    /// The set goes too when it is left empty, or when no option is named.
    void RemoveOption(std::string_view setName, std::string_view optionName = {});

    Ref<DevToolOptionSet> GetOptionSet(std::string_view name) const;
    Ref<DevToolOptionSet> GetOrCreateOptionSet(const std::string& name, DevToolsPage page);
    Ref<DevToolOptionSet> AddOptionSet(const std::string& name, DevToolsPage page);

    /// Shows a line that fades away.
    void SetInfoMessage(std::string text);

private:
    template <class Row, class Option>
    void AddRow(const Row& prototype, std::shared_ptr<Option> Row::*slot, std::shared_ptr<Option> option);

    fh::Tween Tween;
    Ref<Label> InfoMessage;
    Ref<DevToolOptionSet> OptionSetPrototype;
    Ref<DevToolOptionToggle> OptionTogglePrototype;
    Ref<DevToolOptionButton> OptionButtonPrototype;
    Ref<DevToolOptionDropdown> OptionDropdownPrototype;
    Ref<DevToolOptionEnum> OptionEnumPrototype;
    Ref<DevToolOptionInput> OptionInputPrototype;
    Ref<DevToolOptionSlider> OptionSliderPrototype;
    /// By page.
    std::vector<Ref<Transform>> OptionSetRoots;
    std::vector<Ref<DevToolOptionSet>> AllOptionSets;
};

/// Marks the object that a developer switches the panel on from.
class DevToolsEnabler : public Component {};

} // namespace fh
