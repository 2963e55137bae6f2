#pragma once

#include "engine/ui/Selectable.h"

namespace fh {

class Label;

/// A choice of one text from a list that opens over everything else.
class Dropdown : public Selectable {
public:
    static void Describe(Type<Dropdown>& type);

    Dropdown() { SetTransition(Transition::None); }

    const std::vector<std::string>& GetOptions() const { return _options; }
    void SetOptions(std::vector<std::string> options);

    /// The index of the chosen option.
    int GetValue() const { return _value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    Ref<Label> GetCaption() const { return _caption; }
    void SetCaption(Ref<Label> caption);
    /// The inactive list that is cloned on opening. It holds one row with a `Toggle`, and `itemText` is that row's
    /// label.
    void SetTemplate(Ref<RectTransform> list, Ref<Label> itemText);
    Ref<RectTransform> GetTemplate() const { return _template; }

    void Show();
    void Hide();

    void OnLoaded() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;

    Signal<int> onValueChanged;

private:
    void ShowCaption();
    void FillList(RectTransform& list);

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Label> _caption;
    Ref<RectTransform> _template;
    Ref<Label> _itemText;
    /// Covers the canvas while the list is open, and holds the list.
    Ref<GameObject> _blocker;
};

} // namespace fh
