/*
 * Edits one line of UTF-8 text at its end. OnText and OnKey turn input into a new string for
 * SetText, which stores it, refreshes the display and then reports it. ShowText derives the
 * visible parts from the text, the focus flag, the content type and the limit, so it has to run
 * after a change to one of these.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"

namespace fh {

namespace {

const RegisterType<InputField, Selectable> kInputField("InputField");

bool StartsCharacter(char byte) {
    // In UTF-8 each byte after a character's first has the form 10xxxxxx, so é, stored as C3 A9,
    // counts once.
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

int CountCharacters(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

std::string_view FirstCharacter(std::string_view text) {
    // The search starts at the second byte, so the text must not be empty. At least one byte is
    // returned, which keeps the loop in OnText moving.
    return {text.begin(), std::find_if(text.begin() + 1, text.end(), StartsCharacter)};
}

std::string WithoutLastCharacter(std::string text) {
    while (!text.empty() && !StartsCharacter(text.back()))
        text.pop_back();
    if (!text.empty())
        text.pop_back();
    return text;
}

} // namespace

void InputField::Describe(Type<InputField>& type) {
    type.Field("text", &InputField::_text);
    type.Field("characterLimit", &InputField::_characterLimit);
    type.Field("contentType", &InputField::_contentType);
    type.Field("keyboardType", &InputField::_keyboardType);
    type.Field("label", &InputField::_label);
    type.Field("placeholder", &InputField::_placeholder);
    type.Field("whenFocused", &InputField::_whenFocused);
    type.Field("caret", &InputField::_caret);
    type.Field("counter", &InputField::_counter);
}

// Neither the limit nor the content type is tested here; OnText does that for typed characters, so
// code may set a longer text.
void InputField::SetText(std::string text) {
    if (text == _text)
        return;
    SetTextWithoutNotify(text);
    onValueChanged.Invoke(text);
}

void InputField::SetTextWithoutNotify(std::string text) {
    _text = std::move(text);
    ShowText();
}

void InputField::SetLabel(Ref<Label> label) {
    _label = label;
    ShowText();
}

void InputField::SetContentType(InputContentType contentType) {
    _contentType = contentType;
    ShowText();
}

void InputField::Focus() {
    EventSystem::SetFocus(this);
    // Set after the call, so that an OnFocusLost reaching this same field during it cannot leave
    // the flag off.
    _focused = true;
    ShowText();
}

void InputField::OnLoaded() {
    Selectable::OnLoaded();
    ShowText();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Without the test, disabling one field would take the keyboard from another.
    if (_focused)
        EventSystem::SetFocus(nullptr);
}

void InputField::OnPointerClick(const PointerEvent&) {
    if (CanInteract())
        Focus();
}

void InputField::OnText(std::string_view utf8) {
    while (!utf8.empty()) {
        const std::string_view character = FirstCharacter(utf8);
        utf8.remove_prefix(character.size());
        // A refused character is skipped and the rest still considered: 12a3 typed into an empty
        // IntegerNumber field gives 123, with one report for each digit.
        if (Accepts(character))
            SetText(_text + std::string(character));
    }
}

void InputField::OnKey(EditKey key) {
    if (key == EditKey::Backspace)
        return SetText(WithoutLastCharacter(_text));
    EventSystem::SetFocus(nullptr);
    onSubmit.Invoke();
}

void InputField::OnFocusLost() {
    // Cleared first, because ShowText reads it to hide the caret and bring back the placeholder of
    // an empty field.
    _focused = false;
    ShowText();
    onEndEdit.Invoke(std::string(_text));
}

bool InputField::Accepts(std::string_view character) const {
    const auto first = static_cast<unsigned char>(character.front());
    if (first < ' ' || (_characterLimit > 0 && CountCharacters(_text) >= _characterLimit))
        return false;
    const bool digit = first >= '0' && first <= '9';
    // A minus is taken only as the first character, so a number field can hold a lone minus while
    // it is being typed.
    const bool sign = first == '-' && _text.empty();
    switch (_contentType) {
    case InputContentType::IntegerNumber:
        return digit || sign;
    case InputContentType::DecimalNumber:
        return digit || sign || (first == '.' && _text.find('.') == std::string::npos);
    case InputContentType::Alphanumeric:
        return digit || (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
    default:
        return true;
    }
}

void InputField::ShowText() {
    if (_placeholder)
        _placeholder->SetActive(_text.empty() && !_focused);
    if (_whenFocused)
        _whenFocused->SetActive(_focused);
    if (_counter) {
        _counter->SetActive(_characterLimit > 0);
        _counter->SetText(fmt::format("{}/{}", CountCharacters(_text), _characterLimit));
    }
    if (!_label)
        return;
    const bool secret = _contentType == InputContentType::Password;
    _label->SetRichText(false);
    _label->SetText(secret ? std::string(static_cast<std::size_t>(CountCharacters(_text)), '*') : _text);
    if (!_caret)
        return;
    _caret->SetActive(_focused);
    // The label must already hold the new text, since GetEndOfText measures it. Only x moves.
    if (_focused)
        _caret->SetLocalPosition({_label->GetEndOfText().x, _caret->GetLocalPosition().y, 0});
}

} // namespace fh
