#pragma once

#include "platform/Platform.h"

namespace fh {

/// The pages the game can send the player to. Their addresses are build settings.
enum class WebPage { Store, Developer };

/// Opens one of the configured pages in the player's browser.
class AddressOpener : public Object {
public:
    static std::shared_ptr<AddressOpener> CreateDefault();
    virtual ~AddressOpener() = default;

    /// Does nothing for a page without an http or https address.
    void Open(WebPage page);

protected:
    virtual void Launch(const std::string& address) = 0;
};

} // namespace fh
