/*
 * Builds and removes the visible part of the developer panel. An option enters through the Add
 * method of its kind, and AddRow finds or creates the set it belongs to, then puts a copied row
 * there. Sets stand in name order under the root of their page, and AllOptionSets is the list they
 * are looked up in. A set disappears with its last row.
 */
#include "framework/screens/devtools/DevToolsUi.h"

#include "engine/ui/Label.h"

namespace fh {
namespace {

constexpr float kMessageSeconds = 2;

const OnReset kReset([] { DevToolsUi::DevToolsEnabled = false; });
const RegisterType<DevToolOptionSet, ZORBehaviour> kDevToolOptionSet("DevToolOptionSet");
const RegisterType<DevToolsUi, ZORBehaviour> kDevToolsUi("DevToolsUi");
const RegisterType<DevToolsEnabler, Component> kDevToolsEnabler("DevToolsEnabler");

template <class T>
Ref<T> FindNamed(const std::vector<Ref<T>>& items, std::string_view name) {
    // Compares whole names and passes over references that are null. Among equal names the first
    // in the list wins.
    const auto found = std::ranges::find_if(items, [&](const Ref<T>& item) { return item && item->Name == name; });
    return found == items.end() ? nullptr : *found;
}

// Gives the place of the first set whose name sorts after the new one. With "Audio", "Cart" and
// "Video" present, "Input" gets 2; a name after all of them gets the number of children. Children
// that are no sets are skipped but still count as places. The comparison is by character code, so
// capitals come before small letters.
int GetSortedIndexOfTransform(const Transform& root, std::string_view name) {
    const auto later = std::ranges::find_if(root.Children(), [&](const Transform* child) {
        const Ref<DevToolOptionSet> set = child->GetComponent<DevToolOptionSet>();
        return set && set->Name > name;
    });
    return static_cast<int>(later - root.Children().begin());
}

} // namespace

void DevToolOptionSet::Describe(Type<DevToolOptionSet>& type) {
    type.Field("NameText", &DevToolOptionSet::NameText);
    type.Field("OptionsTransform", &DevToolOptionSet::OptionsTransform);
}

void DevToolOptionSet::SetName(const std::string& name) {
    if (!name.empty())
        Name = name;
    // "Cart.Left" shows as "Cart" while searches still need the full name. Without a point, find
    // gives npos and substr keeps everything.
    NameText->SetText(Name.substr(0, Name.find('.')));
    GetObject().SetName(Name);
}

void DevToolOptionSet::RemoveOption(std::string_view name) {
    if (const Ref<DevToolOptionItem> row = GetOption(name)) {
        // Leaves the list before the object is destroyed, so the list does not keep a reference to
        // a dead row and its emptiness can be trusted by DevToolsUi::RemoveOption.
        std::erase(Options, row);
        ZORDestroy(&row->GetObject());
    }
}

Ref<DevToolOptionItem> DevToolOptionSet::GetOption(std::string_view name) const {
    return FindNamed(Options, name);
}

void DevToolsUi::Describe(Type<DevToolsUi>& type) {
    type.Field("InfoMessage", &DevToolsUi::InfoMessage);
    type.Field("OptionSetPrototype", &DevToolsUi::OptionSetPrototype);
    type.Field("OptionTogglePrototype", &DevToolsUi::OptionTogglePrototype);
    type.Field("OptionButtonPrototype", &DevToolsUi::OptionButtonPrototype);
    type.Field("OptionDropdownPrototype", &DevToolsUi::OptionDropdownPrototype);
    type.Field("OptionEnumPrototype", &DevToolsUi::OptionEnumPrototype);
    type.Field("OptionInputPrototype", &DevToolsUi::OptionInputPrototype);
    type.Field("OptionSliderPrototype", &DevToolsUi::OptionSliderPrototype);
    type.Field("OptionSetRoots", &DevToolsUi::OptionSetRoots);
}

template <class Row, class Option>
void DevToolsUi::AddRow(const Row& prototype, std::shared_ptr<Option> Row::*slot, std::shared_ptr<Option> option) {
    const Ref<DevToolOptionSet> set = GetOrCreateOptionSet(option->OptionSetName, option->Page);
    const Ref<Row> row = Instantiate(prototype, set->OptionsTransform);
    (*row).*slot = option;
    row->SetName(option->OptionName);
    // Has to follow the assignment of the option: switched on earlier, the row would wake with a
    // null pointer.
    row->SetActive(true);
    set->AddOption(row);
}

void DevToolsUi::AddButtonOption(std::shared_ptr<DevToolsButtonInternal> option) {
    AddRow(*OptionButtonPrototype, &DevToolOptionButton::DevToolsButton, std::move(option));
}

void DevToolsUi::AddToggleOption(std::shared_ptr<DevToolsToggleInternal> option) {
    AddRow(*OptionTogglePrototype, &DevToolOptionToggle::DevToolsToggle, std::move(option));
}

void DevToolsUi::AddDropdownOption(std::shared_ptr<DevToolsDropdownInternal> option) {
    AddRow(*OptionDropdownPrototype, &DevToolOptionDropdown::DevToolsDropdown, std::move(option));
}

void DevToolsUi::AddEnumOption(std::shared_ptr<DevToolsEnumInternal> option) {
    AddRow(*OptionEnumPrototype, &DevToolOptionEnum::DevToolsEnum, std::move(option));
}

void DevToolsUi::AddInputOption(std::shared_ptr<DevToolsInputInternal> option) {
    AddRow(*OptionInputPrototype, &DevToolOptionInput::DevToolsInput, std::move(option));
}

void DevToolsUi::AddSliderOption(std::shared_ptr<DevToolsSliderInternal> option) {
    AddRow(*OptionSliderPrototype, &DevToolOptionSlider::devToolsSlider, std::move(option));
}

void DevToolsUi::RemoveOption(std::string_view setName, std::string_view optionName) {
    const Ref<DevToolOptionSet> set = GetOptionSet(setName);
    if (!set)
        return;
    set->RemoveOption(optionName);
    // Destroying the set's object ends the whole group, so it must leave AllOptionSets too; the
    // next option of that name then creates a new set.
    if (optionName.empty() || set->Options.empty()) {
        std::erase(AllOptionSets, set);
        ZORDestroy(&set->GetObject());
    }
}

Ref<DevToolOptionSet> DevToolsUi::GetOptionSet(std::string_view name) const {
    return FindNamed(AllOptionSets, name);
}

// The page matters when the set is created. An existing set is returned even if it stands on
// another page.
Ref<DevToolOptionSet> DevToolsUi::GetOrCreateOptionSet(const std::string& name, DevToolsPage page) {
    const Ref<DevToolOptionSet> set = GetOptionSet(name);
    return set ? set : AddOptionSet(name, page);
}

Ref<DevToolOptionSet> DevToolsUi::AddOptionSet(const std::string& name, DevToolsPage page) {
    // The page's number is the index, and at() throws if there is no such root. PageGraphics is 3,
    // so it needs a list of at least four roots.
    const Ref<Transform> root = OptionSetRoots.at(static_cast<std::size_t>(page));
    // Taken before the copy is made, because the copy would otherwise be among the children being
    // searched.
    const int index = GetSortedIndexOfTransform(*root, name);
    const Ref<DevToolOptionSet> set = Instantiate(*OptionSetPrototype, root);
    set->GetTransform().SetSiblingIndex(index);
    set->SetName(name);
    set->SetActive(true);
    return AllOptionSets.emplace_back(set);
}

void DevToolsUi::SetInfoMessage(std::string text) {
    InfoMessage->SetActive(true);
    InfoMessage->SetText(std::move(text));
    // Undoes the transparency that an earlier fade left on the label.
    InfoMessage->SetColor({});
    // Stops the previous fade, whose completion would hide the new text. For a second message 1.5
    // seconds after the first, that would be after half a second instead of two.
    Tween.Kill();
    Tween = Tweens::Fade(this, Ref<Graphic>(InfoMessage), 0, kMessageSeconds).OnComplete([this] {
        InfoMessage->SetActive(false);
    });
}

} // namespace fh
