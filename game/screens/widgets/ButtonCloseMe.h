#pragma once

#include "framework/core/ZORBehaviour.h"

namespace fh {

class Button;

/// Makes the button of its object close whichever screen is on top.
class ButtonCloseMe : public ZORBehaviour {
public:
    void ZORStart() override;
    void ZOROnDestroy() override;

private:
    Ref<Button> closeButton;
};

} // namespace fh
