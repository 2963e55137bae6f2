#pragma once

#include "engine/Engine.h"

namespace fh {

class Toggle;

/// Makes the toggle on its object a tab, which tells its id when it is selected.
class TabGeneralUI : public Component {
public:
    static void Describe(Type<TabGeneralUI>& type);

    const std::string& TapID() const { return _tabID; }
    void Subcribe(Owner owner, Signal<std::string>::Callback callback);
    /// Does nothing before the tab's first frame.
    void Select(bool selected);

    void Start() override;

private:
    void OnSelected(bool selected);

    std::string _tabID;
    bool _autoSetGroup = false;
    /// The page this tab shows, if any.
    Ref<GameObject> _tabObject;
    Signal<std::string> SelectedAction;
    Ref<Toggle> _toggle;
};

/// One page of a group of tabs.
struct TabDataConfig {
    static void Describe(Type<TabDataConfig>& type);

    std::string _id;
    Ref<GameObject> _go;
};

/// Shows the page of whichever of its tabs is selected.
class TabGroupGeneral : public Component {
public:
    static void Describe(Type<TabGroupGeneral>& type);

    /// False when no tab has that id.
    bool SelectTap(const std::string& id);

    void Start() override;

private:
    void OnTabSeleted(const std::string& id);

    std::vector<TabDataConfig> _allTabConfig;
    std::vector<Ref<TabGeneralUI>> _tabButton;
};

} // namespace fh
