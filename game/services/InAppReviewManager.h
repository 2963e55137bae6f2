#pragma once

#include "framework/core/ZORBehaviour.h"

namespace fh {

/// Asks the player for a rating, until one request has gone through on this device.
class InAppReviewManager : public ZORBehaviour {
public:
    void TryRequestReview();

    void OnDependenciesReady() override;

private:
    Task<> RequestReview();

    std::string _playReviewInfo;
    bool _isShowing = false;
};

} // namespace fh
