#pragma once

#include "framework/core/ZORBehaviour.h"

namespace fh {

/// Asks the player for a rating, until one request has gone through on this device.
class InAppReviewManager : public ZORBehaviour {
public:
    void TryRequestReview();
    /// While the store's rating card is asked for or on show.
    bool IsShowing() const { return _isShowing; }

    void OnDependenciesReady() override;

private:
    Task<> RequestReview();

    std::string _playReviewInfo;
    bool _isShowing = false;
};

} // namespace fh
