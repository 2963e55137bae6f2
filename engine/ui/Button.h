#pragma once

#include "engine/ui/Selectable.h"

namespace fh {

/// A control that is clicked.
class Button : public Selectable {
public:
    static void Describe(Type<Button>& type);

    /// Acts as a click does: nothing unless it is active and interactable.
    void Click();
    void OnPointerClick(const PointerEvent& event) override;

    /// Runs after the calls that the template binds, which `Clear` leaves alone.
    Signal<> onClick;

private:
    std::vector<MethodCall> _calls;
};

} // namespace fh
