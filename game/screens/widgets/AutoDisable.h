#pragma once

#include "engine/Engine.h"

namespace fh {

/// Hides its object a while after each time it is shown.
class AutoDisable : public Component {
public:
    static void Describe(Type<AutoDisable>& type);

    void OnEnable() override { _timer = _duration; }
    void Update() override;

private:
    float _duration = 0;
    float _timer = 0;
};

} // namespace fh
