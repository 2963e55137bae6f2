/*
 * Gives each test a reset engine and drives its frames by hand at a fixed 60 per second. The
 * constructor sends the log into memory and the destructor turns exceptions still listed there
 * into failures. The waiting helpers all advance the game through Step. The last helpers change
 * limits of the process itself and are meant for a child process.
 */
#include "tests/support/EngineTest.h"

#include "engine/assets/Content.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Templates.h"

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace fh {
namespace {

constexpr int kFramesPerSecond = 60;

} // namespace

EngineTest::EngineTest() {
    FrameLoop::Reset();
    Random::Seed(1);
    WallClock::Set(DateTime(2027, 1, 4, 9));
    const bool echo = std::getenv("FARVANHOLD_TEST_LOG") != nullptr;
    // The sink holds a pointer to this object, so the destructor must take it out again.
    Log::SetSink([this, echo](LogLevel level, std::string_view text) {
        _log.emplace_back(text);
        if (level == LogLevel::Exception)
            _exceptions.emplace_back(text);
        if (echo)
            fmt::print(stderr, "{}\n", text);
    });
}

EngineTest::~EngineTest() {
    // Comes before the sink is removed, so that an exception logged while the engine is torn down
    // still fails the test.
    FrameLoop::Reset();
    Log::SetSink({});
    for (const std::string& exception : _exceptions)
        ADD_FAILURE() << "An exception reached the frame loop: " << exception;
    if (!_tempFolder.empty())
        std::filesystem::remove_all(_tempFolder);
}

void EngineTest::UseFixture(std::string_view name) {
    Content::AddOverlay(Content::SharedFolder() / "fixtures" / name);
}

Ref<GameObject> EngineTest::Spawn(std::string_view xml) {
    return Templates::Spawn(xml);
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        FrameLoop::Step(1.0f / kFramesPerSecond);
}

void EngineTest::Pass(double seconds) {
    // Rounds to whole frames: 0.51 seconds are 30.6 frames and become 31.
    Step(Saturate(std::round(seconds * kFramesPerSecond)));
}

bool EngineTest::PassUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is asked before each step, so one that already holds costs no frame.
    for (int frame = 0; frame < seconds * kFramesPerSecond && !condition(); ++frame)
        Step();
    // Asks once more, for the last step's effect. The condition therefore runs again after it has
    // held and must bear that.
    return condition();
}

bool EngineTest::PassUntilPatiently(const std::function<bool()>& condition, double seconds) {
    if (PassUntil(condition, seconds))
        return true;
    const auto frame = std::chrono::duration<double>(1.0 / kFramesPerSecond);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        // Sleeping a frame's length before each step gives the other thread real time to work.
        std::this_thread::sleep_for(frame);
        Step();
        if (condition())
            return true;
    }
    return false;
}

const std::filesystem::path& EngineTest::TempFolder() {
    if (_tempFolder.empty()) {
        // mkdtemp writes the chosen name over the X's, so it needs a string of its own to change.
        std::string pattern = std::filesystem::temp_directory_path() / "farvanhold-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        _tempFolder = pattern;
    }
    return _tempFolder;
}

void EngineTest::UseUpFileHandles() {
    int highest = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        highest = std::max(highest, std::stoi(entry.path().filename().string()));
    // The limit is one above the highest number a new handle may get: with 7 as the highest open,
    // only gaps from 0 to 6 can still be filled.
    const rlimit limit{static_cast<rlim_t>(highest), static_cast<rlim_t>(highest)};
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    while (open("/dev/null", O_RDONLY) >= 0) {
    }
    ASSERT_EQ(errno, EMFILE);
}

void EngineTest::DropFileOverrides() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 of this interface spreads the capabilities over two blocks of 32 bits.
    std::array<__user_cap_data_struct, 2> capabilities{};
    ASSERT_EQ(syscall(SYS_capget, &header, capabilities.data()), 0);
    for (__user_cap_data_struct& set : capabilities)
        set.effective = 0;
    ASSERT_EQ(syscall(SYS_capset, &header, capabilities.data()), 0);
}

int EngineTest::Logged(std::string_view text) const {
    return static_cast<int>(std::count_if(
        _log.begin(), _log.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

std::vector<std::string> EngineTest::TakeExceptions() {
    // Leaves the list empty, so the destructor finds nothing to report.
    return std::exchange(_exceptions, {});
}

} // namespace fh
