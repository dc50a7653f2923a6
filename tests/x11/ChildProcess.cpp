/*
 * Starts and stops the program under test for the X11 tests. Spawn copies the current environment,
 * drops any variable that extraEnv sets again and appends extraEnv. It then runs argv[0] with
 * stdin from /dev/null and stdout and stderr appended to a log. EndChild sends SIGTERM, waits up
 * to a second, then sends SIGKILL and reaps the child. ReadFile returns a file's text.
 */
#include "tests/x11/ChildProcess.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

// POSIX declares environ without any header.
extern char** environ;

namespace x11test {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
constexpr auto kPollInterval = 10ms;

} // namespace

pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
            const std::string& logPath, int keepFd)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        // Names are matched as a "NAME=" prefix, so extraEnv "A=2" drops an inherited "A=1".
        const bool replaced = std::any_of(extraEnv.begin(), extraEnv.end(),
                                          [&](const std::string& x) { return x.rfind(name + "=", 0) == 0; });
        if (!replaced)
            env.push_back(entry);
    }
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    // These pointers point into argv and env, which outlive the call.
    std::vector<char*> args, envp;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const auto& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    // stderr shares stdout's log file.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    (void)keepFd; // inherited: created without O_CLOEXEC
    pid_t pid = -1;
    // posix_spawn does no PATH search, so argv[0] must be a path.
    const int error = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(error));
    return pid;
}

// A pid of 0 or less is skipped. The pid is set to -1 afterwards, so a second call does nothing.
void EndChild(pid_t& pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    const auto deadline = Clock::now() + 1s;
    int status = 0;
    // WNOHANG returns 0 while the child is still running.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            // A blocking wait reaps the killed child, so no zombie is left.
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    pid = -1;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace x11test
