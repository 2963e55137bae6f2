/*
 * Plays house cards as the advertisements and lets a `Script` dictate outcomes. Initializing,
 * loading and showing each wait a frame before they answer. `FullScreenAd` builds on this: loading
 * makes an ad only when the network reports no error, and showing spends it, reports any reward
 * and then raises `closed`.
 */
#include "platform/ads/AdNetwork.h"

#include "platform/ads/HouseAdCard.h"

namespace fh {

std::shared_ptr<AdNetwork> AdNetwork::CreateDefault() {
    return std::make_shared<AdNetwork>();
}

Task<AdError> AdNetwork::Initialize() {
    co_await NextFrame();
    co_return script.initialization;
}

Task<AdError> AdNetwork::Load(std::string unit) {
    co_await NextFrame();
    co_return unit.empty() ? AdError::NoFill : script.load;
}

Task<AdEnding> AdNetwork::Show(std::string /*unit*/, AdFormat format) {
    co_await NextFrame();
    if (script.ending)
        co_return *script.ending;
    // `_card` outlives the call that set it, so a second show can tell that the first is still
    // running.
    if (!_card.IsDone())
        co_return AdEnding::Failed;
    try {
        _card = HouseAdCard::Play(format == AdFormat::Rewarded);
    } catch (...) {
        Log::Exception(std::current_exception());
        co_return AdEnding::Failed;
    }
    const bool watched = co_await Task<bool>(_card);
    // The card reports while it is being destroyed, which is no time for the game to open screens.
    co_await NextFrame();
    co_return watched ? AdEnding::Completed : AdEnding::Skipped;
}

Task<FullScreenAd::LoadResult> FullScreenAd::Load(std::string unit, AdFormat format) {
    const AdError error = co_await Platform::Get<AdNetwork>().Load(unit);
    co_return LoadResult{error == AdError::None ? std::make_shared<FullScreenAd>(unit, format) : nullptr, error};
}

void FullScreenAd::Show(std::function<void()> onReward) {
    // The ad must be owned by a `shared_ptr`; the coroutine's copy keeps it alive until `closed`
    // has been raised.
    Play(shared_from_this(), std::move(onReward));
}

Task<> FullScreenAd::Play(std::shared_ptr<FullScreenAd> ad, std::function<void()> onReward) {
    // A second show, or one after `Destroy`, brings no card and no reward but still raises
    // `closed`.
    if (std::exchange(ad->_spent, true))
        co_await NextFrame();
    else if (co_await Platform::Get<AdNetwork>().Show(ad->_unit, ad->_format) == AdEnding::Completed && onReward)
        onReward();
    ad->closed.Invoke();
}

} // namespace fh
