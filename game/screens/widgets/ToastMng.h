#pragma once

#include "framework/core/Singleton.h"

namespace fh {

class Label;

/// Pops up a short message, or the change of the hero's power. The toasts hide themselves.
class ToastMng : public Singleton<ToastMng> {
public:
    static void Describe(Type<ToastMng>& type);

    void Show(std::string msg, Color c);
    void ShowPowerChanged(std::string msg, Color c);

    bool DontDestroyOnLoad() const override { return false; }

private:
    void PopIn(GameObject& root, float seconds);

    Ref<Label> _text;
    Ref<Label> _powerTxt;
    Ref<GameObject> _rootTxt;
    Ref<GameObject> _powerRoot;
};

} // namespace fh
