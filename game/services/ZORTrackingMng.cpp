/*
 * Fans analytics events out to a list of plugins, which OnDependenciesReady fills and initialises
 * before the object registers itself and subscribes to ad messages, so events from either route
 * find the plugins ready.
 */
#include "game/services/ZORTrackingMng.h"

#include "game/services/BackendTracking.h"
#include "game/services/ads/AdsTypes.h"
#include "platform/device/Analytics.h"

namespace fh {

namespace {

const RegisterType<ZORTrackingMng, ZORBehaviour> kZORTrackingMng("ZORTrackingMng");

} // namespace

void ZORTrackingMng::Describe(Type<ZORTrackingMng>& type) {
    type.Inject("_analytics", &ZORTrackingMng::_analytics);
}

void ZORTrackingMng::OnDependenciesReady() {
    _trackingPlugins.push_back(std::make_unique<BackendTracking>(*_analytics));
    for (const auto& plugin : _trackingPlugins)
        plugin->Init();
    LocalContext().Register<ZORTrackingMng>(this);
    Broker::Subscribe<MessageAdsShowed>(this, [this](const MessageAdsShowed& message) {
        // A no-ads user's message comes without a play, so it is not counted. Reward_Summon goes
        // out as Ads_Showed_Reward_Summon.
        if (!message.isNoAdsUser)
            SendEvent("Ads_Showed_" + message._place, {{"placement", message._place}});
    });
}

void ZORTrackingMng::SendEvent(const std::string& name, const EventParameters& paramaters) {
    Log::Debug("Send Tracing: {}", name);
    for (const auto& plugin : _trackingPlugins)
        plugin->SendEvent(name, paramaters);
}

} // namespace fh
