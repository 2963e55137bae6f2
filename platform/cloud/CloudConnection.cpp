#include "platform/cloud/CloudConnection.h"

#include "cloud/CloudApi.h"
#include "cloud/CloudStore.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/BuildSettings.h"
#include "platform/storage/Files.h"

namespace fh {

namespace {

class InProcessConnection : public CloudConnection {
public:
    explicit InProcessConnection(std::filesystem::path file) : _store(std::make_shared<LazyStore>()) {
        _store->file = std::move(file);
    }

    Task<Reply> Open() override {
        return _queue.Send([store = _store] {
            store->Opened();
            return Reply{Status::kOk};
        });
    }

    Task<Reply> Send(CloudProtocol::Request request) override {
        return _queue.Send([store = _store, request] { return AnswerCloudRequest(store->Opened(), request); });
    }

private:
    /// Opened on the queue's thread, since that touches the disk.
    struct LazyStore {
        CloudStore& Opened() { return store ? *store : store.emplace(file); }

        std::filesystem::path file;
        std::optional<CloudStore> store;
    };

    std::shared_ptr<LazyStore> _store;
    RequestQueue _queue{RequestQueue::Destination::ThisProcess};
};

class HttpConnection : public CloudConnection {
public:
    explicit HttpConnection(std::string address) : _address(std::move(address)) {
        if (_address.ends_with('/'))
            _address.pop_back();
    }

    Task<Reply> Open() override {
        co_await NextFrame();
        co_return Reply{Status::kOk};
    }

    Task<Reply> Send(CloudProtocol::Request request) override {
        const HttpRequest http{.address =
                                   fmt::format("{}{}{}", _address, CloudProtocol::kPathPrefix, request.operation),
                               .json = std::move(request.body),
                               .bearerToken = std::move(request.token),
                               .trustedCertificates = Platform::Get<BuildSettings>().trustedCertificates};
        return _queue.Send([http] { return http.Perform(); });
    }

private:
    std::string _address;
    RequestQueue _queue{RequestQueue::Destination::Network};
};

/// The store of a game without a cloud server, reached through the locked folder like every file of the data folder.
/// SQLite follows a link by itself, by name: one that leads out of the folder is set aside, as the game does with any
/// file's, and the store begins anew in the folder.
std::filesystem::path StoreInTheDataFolder() {
    constexpr std::string_view kStore = "cloud.db";
    Files& files = Platform::Get<Files>();
    if (files.LeadsOut(kStore)) {
        try {
            const std::string unused = files.SetAside(kStore);
            Log::Warning("{} is a link that leads out of the data folder, and is kept as {}",
                         files.PathOf(kStore).string(), unused);
        } catch (const FileError& error) {
            Log::Error("{} leads out of the data folder and cannot be set aside: {}", files.PathOf(kStore).string(),
                       error.what());
        }
    }
    return files.PathThroughHandle(kStore);
}

} // namespace

std::shared_ptr<CloudConnection> CloudConnection::CreateDefault() {
    const std::string location = Location();
    if (HttpRequest::IsWebAddress(location))
        return std::make_shared<HttpConnection>(location);
    if (location.empty())
        return std::make_shared<InProcessConnection>(StoreInTheDataFolder());
    return std::make_shared<InProcessConnection>(std::filesystem::absolute(location));
}

std::string CloudConnection::Location() {
    const std::string& option = Platform::Options().cloud;
    return option.empty() ? Platform::Get<BuildSettings>().cloudAddress : option;
}

} // namespace fh
