/*
 * Opens one of the game's web pages, whose addresses come from the build settings, by handing it
 * to the desktop's xdg-open.
 */
#include "platform/device/AddressOpener.h"

#include "engine/core/Log.h"
#include "platform/device/Launch.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/BuildSettings.h"

namespace fh {

namespace {

class DesktopOpener : public AddressOpener {
    void Launch(const std::string& address) override {
        if (!LaunchProgram({"xdg-open", address}))
            Log::Warning("There is no browser to open {}", address);
    }
};

} // namespace

std::shared_ptr<AddressOpener> AddressOpener::CreateDefault() {
    return std::make_shared<DesktopOpener>();
}

void AddressOpener::Open(WebPage page) {
    const BuildSettings& settings = Platform::Get<BuildSettings>();
    const std::string& address = page == WebPage::Store ? settings.storePageAddress : settings.developerPageAddress;
    // xdg-open also takes files and other schemes, so anything but a web address is dropped here,
    // silently, before Launch sees it.
    if (HttpRequest::IsWebAddress(address))
        Launch(address);
}

} // namespace fh
