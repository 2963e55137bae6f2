/*
 * Reads the command line, opens the store, writes any settings into it and then, if an endpoint
 * was given, serves the store until SIGINT or SIGTERM arrives. With settings alone it ends as soon
 * as they are written. An exception thrown after parsing becomes one line on stderr and a failing
 * exit status.
 */
#include "cloud/CloudServer.h"
#include "cloud/CloudStore.h"
#include "engine/core/Log.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <csignal>

namespace {

using namespace fh;

// Splits at the last colon, since an IPv6 host has colons of its own: "[::1]:8080" gives the host
// "::1" and the port 8080. The options change only once the whole text has passed.
void ReadEndpoint(std::string_view text, CloudServerOptions& options) {
    const std::size_t colon = text.rfind(':');
    const char* end = text.data() + text.size();
    std::uint16_t port = 0;
    // The number must end exactly where the text does, so "host:", "host:80x" and "host:70000",
    // which overflows 16 bits, are all refused.
    if (colon == 0 || colon == std::string_view::npos ||
        std::from_chars(text.data() + colon + 1, end, port) != std::from_chars_result{end, std::errc{}})
        throw std::runtime_error("--listen takes HOST:PORT");
    options.host = text.substr(0, colon);
    std::erase_if(options.host, [](char letter) { return letter == '[' || letter == ']'; });
    options.port = port;
}

// Splits at the first equals sign, so a value may hold more of them: "A=b=c" stores "b=c" under
// "A". An empty value is accepted, an empty key is not.
void Apply(CloudStore& store, const std::string& setting) {
    const std::size_t equals = setting.find('=');
    if (equals == 0 || equals == std::string::npos)
        throw std::runtime_error("--set takes KEY=VALUE");
    store.SetSetting(setting.substr(0, equals), setting.substr(equals + 1));
}

void ServeUntilStopped(CloudStore& store, const CloudServerOptions& options) {
    // Blocked before the server's threads exist, so that only the wait below receives them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    const CloudServer server(store, options);
    const bool local = options.host.starts_with("127.") || options.host == "localhost" || options.host == "::1";
    if (!local && options.certificate.empty())
        Log::Warning("Without --cert and --key, passwords and saves cross the network unencrypted");
    fmt::print("Listening on {}\n", server.Address());
    // Output to a pipe is buffered, and the wait below would hold the address back from whoever
    // reads it.
    std::fflush(stdout);

    int received = 0;
    // A signal that came while the server was starting is still pending, so it ends this wait at
    // once.
    sigwait(&stops, &received);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Serves Farvanhold's cloud saves and leaderboard.", "farvanhold-cloud");
    std::string endpoint;
    std::string file;
    std::vector<std::string> settings;
    CloudServerOptions options;
    CloudStoreOptions storeOptions;
    int tokenDays = static_cast<int>(std::chrono::floor<std::chrono::days>(storeOptions.limits.tokenLifetime).count());
    app.set_version_flag("--version", "farvanhold-cloud " FARVANHOLD_VERSION);
    app.add_option("--listen", endpoint, "Where to serve; port 0 takes a free one")->type_name("HOST:PORT");
    app.add_option(
           "--db", file,
           "The store: a SQLite file, created if it is missing, or a PostgreSQL database as a postgresql:// URL "
           "or a libpq connection string, which several servers may share")
        ->type_name("FILE|URL")
        ->required();
    app.add_option("--set", settings, "Stores a remote setting, such as AllowInterAds=1")->type_name("KEY=VALUE");
    CLI::Option* certificate = app.add_option("--cert", options.certificate, "A PEM certificate chain, for HTTPS");
    CLI::Option* key = app.add_option("--key", options.privateKey, "Its PEM private key");
    app.add_option("--trusted-proxy", options.trustedProxies,
                   "A proxy whose X-Forwarded-For header names the client, such as 127.0.0.1")
        ->type_name("ADDRESS");
    app.add_option("--token-days", tokenDays, "How long a device stays signed in without using the cloud")
        ->capture_default_str()
        ->check(CLI::Range(1, 3650));
    certificate->type_name("FILE")->needs(key);
    key->type_name("FILE")->needs(certificate);
    // Returns from main on a bad argument, and also after --help or --version, before the store is
    // opened.
    CLI11_PARSE(app, argc, argv);

    try {
        // Checked before the store is opened, so that a mistyped endpoint does not create a
        // database file.
        if (!endpoint.empty())
            ReadEndpoint(endpoint, options);
        else if (settings.empty())
            throw std::runtime_error("Give --listen, --set or both");
        storeOptions.limits.tokenLifetime = std::chrono::days(tokenDays);
        CloudStore store(file, storeOptions);
        for (const std::string& setting : settings)
            Apply(store, setting);
        if (!endpoint.empty())
            ServeUntilStopped(store, options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "farvanhold-cloud: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
