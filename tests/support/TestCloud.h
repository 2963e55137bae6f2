#pragma once

#include "cloud/CloudServer.h"
#include "cloud/CloudStore.h"

#include <gtest/gtest.h>

namespace fh {

/// How the devices of a test reach their cloud: the file itself, or a server over HTTP on that file or on PostgreSQL.
enum class CloudAccess { InProcess, Http, Postgres };

inline const auto kEveryCloudAccess = testing::Values(CloudAccess::InProcess, CloudAccess::Http, CloudAccess::Postgres);

inline void PrintTo(CloudAccess access, std::ostream* out) {
    *out << (access == CloudAccess::Http ? "Http" : access == CloudAccess::Postgres ? "Postgres" : "InProcess");
}

/// A database of its own on the tests' PostgreSQL cluster, dropped at the end.
class TestPostgres {
public:
    TestPostgres();
    ~TestPostgres();

    /// Where the cluster is: every test that names "Postgres" runs with it.
    static std::string Cluster();

    const std::string& Connection() const { return _connection; }

private:
    std::string _name;
    std::string _connection;
};

/// Writes a key and a certificate for 127.0.0.1, signed by that key, into one file.
void WriteCertificate(const std::filesystem::path& file);

/// A cloud store in `folder` for devices to share, with a server on loopback if they are to reach it over HTTP.
struct TestCloud {
    TestCloud(const std::filesystem::path& folder, CloudAccess access, CloudStoreOptions options = {},
              const CloudServerOptions& serverOptions = {})
        : file(folder / "store.db"),
          database(access == CloudAccess::Postgres ? std::optional<TestPostgres>(std::in_place) : std::nullopt),
          store(database ? database->Connection() : file.string(), std::move(options)) {
        location = access == CloudAccess::InProcess ? file.string() : server.emplace(store, serverOptions).Address();
    }

    std::filesystem::path file;
    std::optional<TestPostgres> database;
    CloudStore store;
    std::optional<CloudServer> server;
    /// What a device gives as its cloud.
    std::string location;
};

} // namespace fh
