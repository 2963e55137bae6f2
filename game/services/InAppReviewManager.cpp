#include "game/services/InAppReviewManager.h"

#include "platform/device/ReviewFlow.h"
#include "platform/storage/Preferences.h"

namespace fh {

namespace {

const RegisterType<InAppReviewManager, ZORBehaviour> kInAppReviewManager("InAppReviewManager");

constexpr std::string_view kHasRatedKey = "HasRated";

} // namespace

void InAppReviewManager::OnDependenciesReady() {
    LocalContext().Register<InAppReviewManager>(this);
}

void InAppReviewManager::TryRequestReview() {
    if (_isShowing || Platform::Get<Preferences>().GetInt(kHasRatedKey) == 1)
        return;
    _isShowing = true;
    RequestReview().OnDone(this, [this] { _isShowing = false; });
}

Task<> InAppReviewManager::RequestReview() {
    const ReviewFlow::Offer offer = co_await Platform::Get<ReviewFlow>().Request();
    if (offer.error != ReviewError::NoError)
        co_return Log::Warning("---------------------Review flow request failed: {}", NameOf(offer.error));

    _playReviewInfo = offer.reviewInfo;
    const ReviewError error = co_await Platform::Get<ReviewFlow>().Launch(_playReviewInfo);
    if (error != ReviewError::NoError)
        co_return Log::Warning("----------------In-app review failed to launch: {}", NameOf(error));
    Log::Info("-------------------In-app review launched successfully.");
    Platform::Get<Preferences>().SetInt(kHasRatedKey, 1);
}

} // namespace fh
