#pragma once

#include "framework/core/ZORBehaviour.h"

namespace fh {

class Preferences;
class ReviewFlow;

/// Asks the player for a rating, until one request has gone through on this device.
class InAppReviewManager : public ZORBehaviour {
public:
    static void Describe(Type<InAppReviewManager>& type);

    void TryRequestReview();
    /// While the store's rating card is asked for or on show.
    bool IsShowing() const { return _isShowing; }

    void OnDependenciesReady() override;

private:
    Task<> RequestReview();

    Ref<Preferences> _preferences;
    Ref<ReviewFlow> _reviewFlow;
    std::string _playReviewInfo;
    bool _isShowing = false;
};

} // namespace fh
