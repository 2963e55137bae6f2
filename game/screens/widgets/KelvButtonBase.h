#pragma once

#include "engine/Engine.h"

namespace fh {

class Button;
class Image;
class Label;

/// Switches the button of its object between an inviting look and an unavailable one.
class KelvButtonBase : public Component {
public:
    static void Describe(Type<KelvButtonBase>& type);

    /// None until it has started.
    Ref<Button> MyButton() const { return _btn; }
    /// Sets the look, not whether the object is shown. A call before the start is not lost.
    void SetActive(bool active);

    void Start() override;

private:
    Ref<Image> _noti;
    Ref<Label> _text;
    Color _activeColor;
    Color _deactiveColor;
    Ref<Button> _btn;
    bool _enable = true;
};

} // namespace fh
