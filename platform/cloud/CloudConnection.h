#pragma once

#include "engine/core/Task.h"
#include "platform/Platform.h"
#include "platform/cloud/CloudProtocol.h"
#include "platform/net/Reply.h"

namespace fh {

/// The way to the cloud store that the options name: a file opened in this process, or a server. Requests are carried
/// out in order, off the main thread, and each is answered on a later frame.
class CloudConnection {
public:
    static std::shared_ptr<CloudConnection> CreateDefault();
    virtual ~CloudConnection() = default;

    /// The file or the URL as it was given; empty for the data folder's own store.
    static std::string Location();

    /// Whether requests can be made at all. A server that is down now may be up for the next one.
    virtual Task<Reply> Open() = 0;
    virtual Task<Reply> Send(CloudProtocol::Request request) = 0;
};

} // namespace fh
