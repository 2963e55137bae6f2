/*
 * Turns a class known only at run time into a live service, for a dependency context that cannot
 * name the type. A fixed table pairs each injectable class with a function that calls `Get` for
 * it, and a lookup runs the matching one. Injection and `Get` therefore share one instance,
 * including one put there by `Replace`.
 */
#include "platform/Platform.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/PlacementAds.h"
#include "platform/cloud/CloudClient.h"
#include "platform/device/AddressOpener.h"
#include "platform/device/Analytics.h"
#include "platform/device/Device.h"
#include "platform/device/NotificationCenter.h"
#include "platform/device/ReviewFlow.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"

namespace fh::Platform {
namespace {

template <class Service>
Object* Make() {
    // The conversion to `Object*` must happen while the class is still known, since a `void*`
    // cannot be adjusted to a base.
    return &Get<Service>();
}

struct Offer {
    const std::type_info& type;
    Object* (*make)();
};

/// The services that game code has injected; each is made only when a behaviour first asks for it.
const Offer kOffers[] = {
    {typeid(AdNetwork), &Make<AdNetwork>},
    {typeid(AddressOpener), &Make<AddressOpener>},
    {typeid(Analytics), &Make<Analytics>},
    {typeid(CloudClient), &Make<CloudClient>},
    {typeid(Device), &Make<Device>},
    {typeid(Files), &Make<Files>},
    {typeid(HttpClient), &Make<HttpClient>},
    {typeid(NotificationCenter), &Make<NotificationCenter>},
    {typeid(PlacementAds), &Make<PlacementAds>},
    {typeid(Preferences), &Make<Preferences>},
    {typeid(ReviewFlow), &Make<ReviewFlow>},
};

} // namespace

Object* Provide(std::type_index service) {
    for (const Offer& offer : kOffers) {
        if (std::type_index(offer.type) == service)
            return offer.make();
    }
    // `AudioOutput`, for one, is no `Object` and gets null here even when it exists.
    return nullptr;
}

} // namespace fh::Platform
