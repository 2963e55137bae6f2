#pragma once

#include "engine/Engine.h"

namespace fh {

class Label;

/// Writes a text into a label word by word.
class TypewriterEffect : public Component {
public:
    static void Describe(Type<TypewriterEffect>& type);

    /// Replaces any reveal that is running.
    void StartTyping(std::string fullText);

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
