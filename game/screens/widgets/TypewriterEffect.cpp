/*
 * Shows ever longer beginnings of a text, one word more after each delay, started either by a call
 * or from the label's own text at the start.
 */
#include "game/screens/widgets/TypewriterEffect.h"

#include "engine/ui/Label.h"

namespace fh {

namespace {
const RegisterType<TypewriterEffect, Component> kTypewriterEffect("TypewriterEffect");
}

void TypewriterEffect::Describe(Type<TypewriterEffect>& type) {
    type.Field("textUI", &TypewriterEffect::textUI);
    type.Field("delay", &TypewriterEffect::delay);
    type.Field("isAutoPlay", &TypewriterEffect::isAutoPlay);
}

void TypewriterEffect::StartTyping(std::string fullText) {
    Reveal(std::move(fullText), _reveal.Restart());
}

void TypewriterEffect::Start() {
    if (isAutoPlay)
        StartTyping(textUI->GetText());
}

Task<> TypewriterEffect::Reveal(std::string fullText, CancellationToken token) {
    // The added space ends the last word too, so the loop finds it: "go on" is shown as "go " and
    // then "on" joins it.
    fullText += ' ';
    for (std::size_t end = fullText.find(' '); end != std::string::npos; end = fullText.find(' ', end + 1)) {
        textUI->SetText(fullText.substr(0, end + 1));
        // Seconds become milliseconds, rounded so that 0.05 gives 50 despite float error.
        co_await Delay(Saturate(std::round(delay * 1000)), token);
    }
}

} // namespace fh
