#pragma once

#include "engine/Engine.h"
#include "game/features/tutorial/TutorialWidgets.h"

namespace fh {

class Label;

/// Writes a text into a label word by word.
class TypewriterEffect : public Component, public SpokenText {
public:
    static void Describe(Type<TypewriterEffect>& type);

    void StartTyping(std::string fullText) override;

    void Start() override;

    Ref<Label> textUI;
    /// Seconds a word.
    float delay = 0.05f;
    bool isAutoPlay = false;

private:
    Task<> Reveal(std::string fullText, CancellationToken token);

    CancellationSource _reveal;
};

} // namespace fh
