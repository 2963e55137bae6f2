#pragma once

#include "platform/cloud/server/CloudServer.h"
#include "platform/cloud/server/CloudStore.h"

#include <gtest/gtest.h>

namespace fh {

enum class CloudAccess { InProcess, Http };

inline const auto kEveryCloudAccess = testing::Values(CloudAccess::InProcess, CloudAccess::Http);

inline void PrintTo(CloudAccess access, std::ostream* out) {
    *out << (access == CloudAccess::Http ? "Http" : "InProcess");
}

/// A cloud store in `folder` for devices to share, with a server on loopback if they are to reach it over HTTP.
struct TestCloud {
    TestCloud(const std::filesystem::path& folder, CloudAccess access, CloudStoreOptions options = {},
              const CloudServerOptions& serverOptions = {})
        : file(folder / "store.db"), store(file, std::move(options)) {
        location = access == CloudAccess::Http ? server.emplace(store, serverOptions).Address() : file.string();
    }

    std::filesystem::path file;
    CloudStore store;
    std::optional<CloudServer> server;
    /// What a device gives as its cloud.
    std::string location;
};

} // namespace fh
