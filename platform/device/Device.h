#pragma once

#include "platform/Platform.h"

namespace fh {

enum class NetworkReachability { NotReachable, ViaCarrierData, ViaLocalNetwork };

/// What the game can ask about the machine it runs on.
class Device : public Object {
public:
    static std::shared_ptr<Device> CreateDefault();
    virtual ~Device() = default;

    /// The language of the device's locale, as its code in lower case ("vi" of "vi_VN.UTF-8"), or empty.
    std::string Language() const;
    /// Looks at the network interfaces and contacts nobody. A headless run always has a local network.
    virtual NetworkReachability Reachability() const;
    /// Hands the memory that the process no longer uses back to the system.
    virtual void ReleaseFreeMemory();
};

} // namespace fh
