#pragma once

#include "framework/core/ZORBehaviour.h"

namespace fh {

/// Tells the player that an advertisement that was asked for could not be shown.
class AdsFailedNotice : public ZORBehaviour {
private:
    void ZORAwake() override;
};

} // namespace fh
