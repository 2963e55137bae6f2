/*
 * Connects toggles to the pages they show. A change of a toggle reaches OnSelected of its tab,
 * which sends the tab's id to its subscribers and switches the tab's own page, if it has one.
 * TabGroupGeneral subscribes to its tabs in Start and switches its pages by comparing ids.
 * SelectTap enters the same path from code, by way of the toggle.
 */
#include "game/screens/home/Tabs.h"

#include "engine/ui/Toggle.h"

namespace fh {

namespace {

const RegisterType<TabGeneralUI, Component> kTabGeneralUI("TabGeneralUI");
const RegisterType<TabGroupGeneral, Component> kTabGroupGeneral("TabGroupGeneral");

} // namespace

void TabGeneralUI::Describe(Type<TabGeneralUI>& type) {
    type.Field("_tabID", &TabGeneralUI::_tabID);
    type.Field("_autoSetGroup", &TabGeneralUI::_autoSetGroup);
    type.Field("_tabObject", &TabGeneralUI::_tabObject);
}

void TabGeneralUI::Subcribe(Owner owner, Signal<std::string>::Callback callback) {
    SelectedAction.Add(owner, std::move(callback));
}

void TabGeneralUI::Select(bool selected) {
    if (_toggle)
        _toggle->SetIsOn(selected);
}

void TabGeneralUI::Start() {
    _toggle = GetComponent<Toggle>();
    _toggle->onValueChanged.Add(this, [this](bool selected) { OnSelected(selected); });
    const Ref<Transform> parent = GetTransform().GetParent();
    // A toggle that already has a group keeps it; otherwise the parent's group is taken, if the
    // parent has one.
    if (!_autoSetGroup || !parent || _toggle->GetGroup())
        return;
    if (const Ref<ToggleGroup> group = parent->GetComponent<ToggleGroup>())
        _toggle->SetGroup(group);
}

void TabGeneralUI::OnSelected(bool selected) {
    // Only a selection is announced. A tab that is switched off hides its own page, while the
    // group's pages wait for the next id.
    if (selected)
        SelectedAction.Invoke(_tabID);
    if (_tabObject)
        _tabObject->SetActive(selected);
}

void TabDataConfig::Describe(Type<TabDataConfig>& type) {
    type.Field("_id", &TabDataConfig::_id);
    type.Field("_go", &TabDataConfig::_go);
}

void TabGroupGeneral::Describe(Type<TabGroupGeneral>& type) {
    type.Field("_allTabConfig", &TabGroupGeneral::_allTabConfig);
    type.Field("_tabButton", &TabGroupGeneral::_tabButton);
    type.Method("SelectTap", &TabGroupGeneral::SelectTap);
}

bool TabGroupGeneral::SelectTap(const std::string& id) {
    const auto tab = std::ranges::find_if(_tabButton, [&](const auto& each) { return each->TapID() == id; });
    if (tab == _tabButton.end())
        return false;
    (*tab)->Select(true);
    // True means that the tab was found, even if it has not started and Select therefore did
    // nothing.
    return true;
}

void TabGroupGeneral::Start() {
    for (const Ref<TabGeneralUI>& tab : _tabButton)
        tab->Subcribe(this, [this](const std::string& id) { OnTabSeleted(id); });
}

void TabGroupGeneral::OnTabSeleted(const std::string& id) {
    // Pages that share an id appear together, and an id without a page hides them all.
    for (const TabDataConfig& page : _allTabConfig)
        page._go->SetActive(page._id == id);
}

} // namespace fh
