/*
 * Answers from the locale option, the system's list of network interfaces and the C library's
 * allocator, and keeps no state of its own.
 */
#include "platform/device/Device.h"

#include "engine/core/Text.h"

#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>

namespace fh {

namespace {

NetworkReachability ReachabilityOf(const ifaddrs& interface) {
    const bool connected = (interface.ifa_flags & IFF_RUNNING) && !(interface.ifa_flags & IFF_LOOPBACK);
    // An interface without an address has a null pointer here, and then counts as not reachable.
    const int family = interface.ifa_addr ? interface.ifa_addr->sa_family : AF_UNSPEC;
    if (!connected || (family != AF_INET && family != AF_INET6))
        return NetworkReachability::NotReachable;
    // The kernel names mobile broadband "ww…".
    return std::string_view(interface.ifa_name).starts_with("ww") ? NetworkReachability::ViaCarrierData
                                                                  : NetworkReachability::ViaLocalNetwork;
}

} // namespace

std::shared_ptr<Device> Device::CreateDefault() {
    return std::make_shared<Device>();
}

std::string Device::Language() const {
    const std::string& locale = Platform::Options().language;
    // Without a separator the search gives npos and the whole text stays: "vi" remains "vi", and
    // "C.UTF-8" becomes "c".
    return Text::ToLower(locale.substr(0, locale.find_first_of("_-.@")));
}

NetworkReachability Device::Reachability() const {
    if (Platform::Options().headless)
        return NetworkReachability::ViaLocalNetwork;
    // std::max relies on the order of the enumerators, from NotReachable up to ViaLocalNetwork;
    // another order would change which connection wins.
    NetworkReachability best = NetworkReachability::NotReachable;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return best;
    for (const ifaddrs* interface = interfaces; interface; interface = interface->ifa_next)
        best = std::max(best, ReachabilityOf(*interface));
    freeifaddrs(interfaces);
    return best;
}

void Device::ReleaseFreeMemory() {
    malloc_trim(0);
}

} // namespace fh
