#pragma once

#include "platform/cloud/CloudProtocol.h"
#include "platform/net/Reply.h"

namespace fh {

class CloudStore;

/// Checks a request, and who sent it, and carries it out. The server and the in-process store both answer through
/// this, so they cannot differ. It never throws, and any thread may call it.
Reply AnswerCloudRequest(CloudStore& store, const CloudProtocol::Request& request);

} // namespace fh
