#pragma once

#include "engine/ui/Selectable.h"

namespace fh {

class Label;

/// Which characters a field accepts.
enum class InputContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };
constexpr std::string_view EnumNames(InputContentType) {
    return "Standard IntegerNumber DecimalNumber Alphanumeric Password";
}

/// Which on-screen keyboard suits a field, on a device that has one.
enum class KeyboardType { Default, NumberPad, DecimalPad, EmailAddress, Url };
constexpr std::string_view EnumNames(KeyboardType) {
    return "Default NumberPad DecimalPad EmailAddress Url";
}

/// One line of text that the player edits at its end. It is shown as typed, never as markup.
class InputField : public Selectable, public ITextHandler {
public:
    static void Describe(Type<InputField>& type);

    InputField() { SetTransition(Transition::None); }

    const std::string& GetText() const { return _text; }
    /// Reports only a change.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    Ref<Label> GetLabel() const { return _label; }
    void SetLabel(Ref<Label> label);
    InputContentType GetContentType() const { return _contentType; }
    void SetContentType(InputContentType contentType);
    KeyboardType GetKeyboardType() const { return _keyboardType; }
    void SetKeyboardType(KeyboardType keyboardType) { _keyboardType = keyboardType; }

    bool IsFocused() const { return _focused; }
    void Focus();

    void OnLoaded() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnText(std::string_view utf8) override;
    void OnKey(EditKey key) override;
    void OnFocusLost() override;

    Signal<std::string> onValueChanged;
    Signal<std::string> onEndEdit;
    /// The edit was ended with the enter key.
    Signal<> onSubmit;

private:
    bool Accepts(std::string_view character) const;
    void ShowText();

    std::string _text;
    /// In characters; 0 for none.
    int _characterLimit = 0;
    InputContentType _contentType = InputContentType::Standard;
    KeyboardType _keyboardType = KeyboardType::Default;
    Ref<Label> _label;
    Ref<GameObject> _placeholder;
    Ref<GameObject> _whenFocused;
    /// A child of the label, kept at the end of the text.
    Ref<RectTransform> _caret;
    /// Shows how many characters there are of the limit, so that the field does not stop taking them unannounced.
    Ref<Label> _counter;
    bool _focused = false;
};

} // namespace fh
