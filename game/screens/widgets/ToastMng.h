#pragma once

#include "framework/core/Singleton.h"

#include <deque>
#include <optional>

namespace fh {

class Label;

/// Pops up a short message, or the change of the hero's power as it is announced. The toasts hide themselves.
///
/// One toast is on show at a time, where it covers no control and no caption; the others wait their turn, and all of
/// them wait while a lesson runs. A change of power that comes while one shows takes its place at once.
class ToastMng : public Singleton<ToastMng> {
public:
    static void Describe(Type<ToastMng>& type);

    void Show(std::string msg, Color c);
    void ShowPowerChanged(std::string msg, Color c);

    bool DontDestroyOnLoad() const override { return false; }

private:
    struct Toast {
        bool power = false;
        std::string text;
        Color color;
    };

    void ZORAwake() override;
    void Update() override;

    /// Shows the toast where it is in nobody's way; false, and nothing shown, when there is no such place yet.
    bool TryToShow(const Toast& toast);
    /// Puts the root, at its full size, where it is in nobody's way; false when there is no such place.
    bool Place(GameObject& root);
    /// Moves the toast on show out of the way of what has come since, or takes it away to wait for a place.
    void KeepOutOfTheWay();
    void TakeAway(GameObject& root);
    void Offer(Toast toast);
    void PopIn(GameObject& root, float seconds);

    Ref<Label> _text;
    Ref<Label> _powerTxt;
    Ref<GameObject> _rootTxt;
    Ref<GameObject> _powerRoot;
    std::deque<Toast> _waiting;
    std::optional<Toast> _showing;
    /// Game seconds until the next look for a free place.
    float _untilLook = 0;
};

} // namespace fh
