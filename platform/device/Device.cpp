#include "platform/device/Device.h"

#include "engine/core/Text.h"

#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>

namespace fh {

namespace {

NetworkReachability ReachabilityOf(const ifaddrs& interface) {
    const bool connected = (interface.ifa_flags & IFF_RUNNING) && !(interface.ifa_flags & IFF_LOOPBACK);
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

SystemLanguage Device::Language() const {
    using enum SystemLanguage;
    // The game's own codes for its languages are understood as well.
    static const std::map<std::string, SystemLanguage> kLanguages{
        {"en", English}, {"vi", Vietnamese}, {"vn", Vietnamese}, {"th", Thai},       {"ko", Korean},
        {"kr", Korean},  {"ja", Japanese},   {"jp", Japanese},   {"id", Indonesian},
    };
    const std::string& locale = Platform::Options().language;
    const auto found = kLanguages.find(Text::ToLower(locale.substr(0, locale.find_first_of("_-.@"))));
    return found == kLanguages.end() ? Other : found->second;
}

NetworkReachability Device::Reachability() const {
    if (Platform::Options().headless)
        return NetworkReachability::ViaLocalNetwork;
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
