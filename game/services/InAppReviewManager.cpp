/*
 * Asks the platform's review flow for an offer, launches it, and stores a flag once a launch has
 * succeeded, after which later calls return at once. TryRequestReview is the guard in front of the
 * coroutine RequestReview: it lets one request run at a time.
 */
#include "game/services/InAppReviewManager.h"

#include "platform/device/ReviewFlow.h"
#include "platform/storage/Preferences.h"

namespace fh {

namespace {

const RegisterType<InAppReviewManager, ZORBehaviour> kInAppReviewManager("InAppReviewManager");

constexpr std::string_view kHasRatedKey = "HasRated";

} // namespace

void InAppReviewManager::Describe(Type<InAppReviewManager>& type) {
    type.Inject("_preferences", &InAppReviewManager::_preferences);
    type.Inject("_reviewFlow", &InAppReviewManager::_reviewFlow);
}

void InAppReviewManager::OnDependenciesReady() {
    LocalContext().Register<InAppReviewManager>(this);
}

void InAppReviewManager::TryRequestReview() {
    if (_isShowing || _preferences->GetInt(kHasRatedKey) == 1)
        return;
    _isShowing = true;
    // Cleared here because RequestReview has several exits. A failed attempt leaves the stored key
    // unset, so a later call may try again.
    RequestReview().OnDone(this, [this] { _isShowing = false; });
}

Task<> InAppReviewManager::RequestReview() {
    const ReviewFlow::Offer offer = co_await _reviewFlow->Request();
    if (offer.error != ReviewError::NoError)
        co_return Log::Warning("---------------------Review flow request failed: {}", NameOf(offer.error));

    _playReviewInfo = offer.reviewInfo;
    const ReviewError error = co_await _reviewFlow->Launch(_playReviewInfo);
    if (error != ReviewError::NoError)
        co_return Log::Warning("----------------In-app review failed to launch: {}", NameOf(error));
    Log::Debug("-------------------In-app review launched successfully.");
    // Reached only when both steps gave NoError. It records a successful launch, not that a rating
    // was left.
    _preferences->SetInt(kHasRatedKey, 1);
}

} // namespace fh
