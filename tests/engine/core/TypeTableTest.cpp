#include "engine/core/Json.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace fh {
namespace {

/// A record that takes its time to describe, so that other threads ask for its table meanwhile.
struct Ledger {
    static void Describe(Type<Ledger>& type) {
        type.Field("owner", &Ledger::owner);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        type.Field("balance", &Ledger::balance);
    }

    std::string owner;
    int balance = 0;
};

TEST(TypeTable, IsWholeForEveryThreadFromTheFirstCall) {
    constexpr std::size_t kThreads = 8;
    std::vector<std::string> written(kThreads);
    {
        std::vector<std::jthread> threads;
        for (std::size_t index = 0; index < kThreads; ++index)
            threads.emplace_back([&written, index] { written[index] = ToJson(Ledger{"Ada", 3}); });
    }
    EXPECT_THAT(written, testing::Each(R"({"owner":"Ada","balance":3})"));
}

} // namespace
} // namespace fh
