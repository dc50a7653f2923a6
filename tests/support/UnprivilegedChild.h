// Runs a piece of a test in a forked child as a user without privileges, so
// that what the kernel refuses a user is refused even when the tests run as
// root. Under root the child drops to "nobody", or to the user given; any
// other user stays who it is. Files the child must reach are handed to that
// user first.
#pragma once

#include "tests/support/SystemUsers.h"

#include <gtest/gtest.h>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace testsupport {

// Who the child runs as.
inline UserIds UnprivilegedUser()
{
    if (::geteuid() != 0)
        return {::geteuid(), ::getegid()};
    return SystemUser("nobody", 65534, 65534);
}

inline int FailedParts()
{
    const testing::TestResult* result = testing::UnitTest::GetInstance()->current_test_info()->result();
    int failed = 0;
    for (int i = 0; i < result->total_part_count(); ++i)
        failed += result->GetTestPartResult(i).failed() ? 1 : 0;
    return failed;
}

// Threads of this process. A child forked beside other threads may find a
// lock one of them held (the allocator's) locked for good.
inline int ThreadCount()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("Threads:", 0) == 0)
            return std::atoi(line.c_str() + 8);
    return 0;
}

// Runs body in a child as user and waits for it; only from a process without
// other threads, and as root unless user is the process's own. Its
// expectations are reported by the child; the result says whether every one
// of them held.
template <class Body>
testing::AssertionResult RunAsUser(const UserIds& user, Body&& body)
{
    if (const int threads = ThreadCount(); threads != 1)
        return testing::AssertionFailure() << "forking beside other threads (" << threads << ") is not safe";
    const int failedBefore = FailedParts();
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    if (child < 0)
        return testing::AssertionFailure() << "fork: " << std::strerror(errno);
    if (child == 0) {
        int code = 0;
        if (::geteuid() == 0 &&
            (::setgroups(user.groups.size(), user.groups.data()) != 0 || ::setgid(user.gid) != 0 ||
             ::setuid(user.uid) != 0)) {
            std::fprintf(stderr, "cannot drop to uid %d: %s\n", static_cast<int>(user.uid), std::strerror(errno));
            code = 2;
        } else {
            body();
            code = FailedParts() > failedBefore ? 1 : 0;
        }
        std::fflush(stdout);
        std::fflush(stderr);
        ::_exit(code);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return testing::AssertionSuccess();
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2)
        return testing::AssertionFailure() << "the child could not drop its privileges";
    if (WIFEXITED(status))
        return testing::AssertionFailure() << "an expectation failed in the unprivileged child";
    return testing::AssertionFailure() << "the unprivileged child ended by signal " << WTERMSIG(status);
}

template <class Body>
testing::AssertionResult RunAsUnprivilegedUser(Body&& body)
{
    return RunAsUser(UnprivilegedUser(), body);
}

// Hands a file or folder the parent made to the child's user.
inline bool GiveToUnprivilegedUser(const std::string& path)
{
    const UserIds user = UnprivilegedUser();
    return ::chown(path.c_str(), user.uid, user.gid) == 0;
}

} // namespace testsupport
