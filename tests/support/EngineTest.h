#pragma once

#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fh {

/// A fresh engine for each test, with a fixed seed and clock and the log kept in memory.
/// An exception that reaches the frame loop fails the test unless it is taken with `TakeExceptions`.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Lays tests/fixtures/<name> over the game's content.
    static void UseFixture(std::string_view name);
    /// Builds an `<Object>` into the scene.
    static Ref<GameObject> Spawn(std::string_view xml);

    static void Step(int frames = 1);
    static void Pass(double seconds);
    /// Steps until `condition` holds; false when it still does not after `seconds`.
    static bool PassUntil(const std::function<bool()>& condition, double seconds = 10);
    /// As `PassUntil`, then for as many real seconds more at the game's own pace, for what waits on work on another
    /// thread, such as a server's, which a busy machine slows.
    static bool PassUntilPatiently(const std::function<bool()>& condition, double seconds = 10);

    /// An empty folder that is removed after the test.
    const std::filesystem::path& TempFolder();

    /// Lowers the limit of open files to what is open, and fills the gaps below it, so that the next open fails for
    /// too many files. The sanitizers need file handles of their own to check a call, so they cannot run with it.
    static void UseUpFileHandles();
    static constexpr bool kSanitized = __has_feature(address_sanitizer);
    /// Takes away what lets the superuser read any file, so that a file's permissions hold for this process too.
    static void DropFileOverrides();

    /// How many lines of the log contain `text`.
    int Logged(std::string_view text) const;
    std::vector<std::string> TakeExceptions();

private:
    std::vector<std::string> _log;
    std::vector<std::string> _exceptions;
    std::filesystem::path _tempFolder;
};

} // namespace fh
