/*
 * Starts a program found through PATH, and leaves a detached thread to collect its exit status, so
 * that no zombie process remains.
 */
#include "platform/device/Launch.h"

#include "platform/Platform.h"

#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fh {

bool LaunchProgram(std::vector<std::string> command) {
    if (Platform::Options().headless)
        return false;
    std::vector<char*> arguments;
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    // The null ends the list for posix_spawnp; the other pointers lead into `command`, which must
    // stay unchanged until the call.
    arguments.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ) != 0)
        return false;
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace fh
