// The processes an X11 test starts (the X server, the program): started with
// their output in a log file, ended for sure.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace x11test {

// posix_spawn with the given extra environment (NAME=value entries replace
// the inherited ones) and output to logPath.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
            const std::string& logPath, int keepFd = -1);

// Ends a child: SIGTERM, then SIGKILL when it has not gone within a second.
void EndChild(pid_t& pid);

std::string ReadFile(const std::string& path);

} // namespace x11test
