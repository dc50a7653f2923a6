// Two saves of one profile at once, as two copies of the program may make:
// the profile ends as one of them, whole, and each says it saved. The first
// save is held at one of its calls that flush or cut a file while the second
// runs beside it, at each such call in turn.
#include "platform/safefile/AtomicFile.h"
#include "platform/safefile/FileBytes.h"

#include "tests/support/FileContents.h"
#include "tests/support/SystemCallFilter.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UnprivilegedChild.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <linux/seccomp.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using testsupport::NamesIn;
using testsupport::ReadBytes;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

namespace {

// Longer than any save here takes: a child still running then is stuck.
constexpr milliseconds kChildBound{30000};
// What the second save is given while the first is held: enough to finish,
// unless the first holds it back.
constexpr milliseconds kSecondSaveRuns{200};
// The most calls of a save held at, one case each.
constexpr int kMostCalls = 16;

// The calls after which a save's bytes may be on disk, or cut short.
const std::vector<long> kFlushesAndCuts = {SYS_fsync, SYS_fdatasync, SYS_ftruncate};

// The bytes as their runs of one byte, "1300 'b', 1047276 '\0'": the whole
// content of files made of a few runs, short enough to show when one is wrong.
std::string Runs(const std::string& bytes)
{
    std::string runs;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = bytes.find_first_not_of(bytes[at], at);
        const std::size_t length = (end == std::string::npos ? bytes.size() : end) - at;
        if (!runs.empty())
            runs += ", ";
        runs += std::to_string(length) + ' ' + (bytes[at] ? std::string{'\'', bytes[at], '\''} : std::string("'\\0'"));
        at += length;
    }
    return runs;
}

// Holds each of this process's calls that flush or cut a file until the
// process holding the returned listener lets it go on.
int HoldFlushesAndCuts()
{
    return testsupport::HoldSystemCalls(kFlushesAndCuts);
}

// The wait status of child once it ends within limit; nothing while it runs on.
std::optional<int> WaitUpTo(pid_t child, milliseconds limit)
{
    const auto until = Clock::now() + limit;
    for (;;) {
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child)
            return status;
        if (Clock::now() >= until)
            return std::nullopt;
        ::poll(nullptr, 0, 5);
    }
}

// Whether a child that ran a save ended saying it saved; one still running
// when the test's bound runs out is stuck, and is killed.
bool Saved(pid_t child, std::optional<int> status)
{
    if (!status)
        status = WaitUpTo(child, kChildBound);
    if (!status) {
        ADD_FAILURE() << "a save still runs after " << kChildBound.count() << " ms";
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        return false;
    }
    return WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

struct Race {
    int unsupported = 0;  // why the first save could not be held (errno), or 0
    bool met = false;     // the first save made the call held, the second ran
    bool firstSaved = false;
    bool secondSaved = false;
};

// Runs first in a child held at its holdAt-th call that flushes or cuts a
// file; while it is held there, runs second in a child of its own, gives it
// kSecondSaveRuns, then lets first go on. Each child says by its exit code
// whether it saved. This process is the one holding and letting go, so the
// program itself needs no hook to be held.
Race SaveBesideHeldSave(int holdAt, const std::function<bool()>& first, const std::function<bool()>& second)
{
    Race race;
    int sockets[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, sockets) != 0) {
        ADD_FAILURE() << "socketpair: " << std::strerror(errno);
        return race;
    }
    std::fflush(nullptr);
    const pid_t firstChild = ::fork();
    if (firstChild < 0) {
        ADD_FAILURE() << "fork: " << std::strerror(errno);
        ::close(sockets[0]);
        ::close(sockets[1]);
        return race;
    }
    if (firstChild == 0) {
        ::close(sockets[0]);
        const int listener = HoldFlushesAndCuts();
        testsupport::SendListener(sockets[1], listener, listener < 0 ? errno : 0);
        if (listener < 0)
            ::_exit(2);
        // Only the supervisor may hold the listener: with it gone, the calls
        // fail rather than wait for good.
        ::close(listener);
        ::close(sockets[1]);
        ::_exit(first() ? 0 : 1);
    }
    ::close(sockets[1]);
    int error = 0;
    const int listener = testsupport::ReceiveListener(sockets[0], error, kChildBound);
    ::close(sockets[0]);
    if (listener < 0) {
        ::kill(firstChild, SIGKILL);
        ::waitpid(firstChild, nullptr, 0);
        if (error == EINVAL || error == ENOSYS || error == EBUSY)
            race.unsupported = error;
        else
            ADD_FAILURE() << "no listener for the first save's calls: " << std::strerror(error);
        return race;
    }

    // Lets the first save's calls go on, one at a time, until it ends.
    pid_t secondChild = -1;
    std::optional<int> firstStatus;
    std::optional<int> secondStatus;
    const auto until = Clock::now() + kChildBound;
    for (int calls = 0; !(firstStatus = WaitUpTo(firstChild, milliseconds(0))) && Clock::now() < until;) {
        pollfd ready{listener, POLLIN, 0};
        if (::poll(&ready, 1, 10) != 1 || !(ready.revents & POLLIN))
            continue;
        seccomp_notif call{};
        if (::ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &call) != 0)
            continue;  // the first save ended meanwhile
        if (++calls == holdAt) {
            std::fflush(nullptr);
            secondChild = ::fork();
            if (secondChild == 0) {
                ::close(listener);
                ::_exit(second() ? 0 : 1);
            }
            race.met = secondChild > 0;
            if (race.met)
                secondStatus = WaitUpTo(secondChild, kSecondSaveRuns);
            else
                ADD_FAILURE() << "fork: " << std::strerror(errno);
        }
        seccomp_notif_resp goOn{};
        goOn.id = call.id;
        goOn.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
        ::ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &goOn);
    }
    ::close(listener);
    race.firstSaved = Saved(firstChild, firstStatus);
    if (race.met)
        race.secondSaved = Saved(secondChild, secondStatus);
    return race;
}

bool Save(const fs::path& p, const std::string& bytes)
{
    return SaveFileAtomically(p.string(), {bytes});
}

}  // namespace

// The profile has a second name, so each save writes its bytes into the one
// file. Saves not kept apart cut it to their own length over the other's
// bytes, leaving them cut short or followed by a tail, and take their copy
// of the old bytes from a file half written.
TEST(ConcurrentSave, TwoSavesAtOnceEndAsOneWholeSave)
{
    ASSERT_EQ(testsupport::ThreadCount(), 1) << "the saves are forked, which is safe only without other threads";
    const testsupport::TempFolder folder("kesh_concurrent_");
    const fs::path profile = folder.Path() / "profile.pro";
    const fs::path otherName = folder.Path() / "other name.pro";
    const std::string longer(1 << 20, 'a');
    const std::string shorter(1300, 'b');
    struct Order {
        const char* name;
        const std::string& first;  // the save held
        const std::string& second;
    };
    const Order orders[] = {{"longer first", longer, shorter}, {"shorter first", shorter, longer}};

    for (const Order& order : orders) {
        int holdAt = 1;
        for (; holdAt <= kMostCalls; ++holdAt) {
            SCOPED_TRACE(std::string(order.name) + ", the first held at its call " + std::to_string(holdAt));
            fs::remove(otherName);
            std::ofstream(profile, std::ios::binary | std::ios::trunc) << std::string(5000, 'o');
            fs::create_hard_link(profile, otherName);

            const Race race = SaveBesideHeldSave(
                holdAt, [&] { return Save(profile, order.first); }, [&] { return Save(profile, order.second); });
            if (race.unsupported)
                GTEST_SKIP() << "the kernel cannot hold a process's calls for another (seccomp user notification): "
                             << std::strerror(race.unsupported);
            if (!race.met)
                break;  // the first save made fewer such calls
            EXPECT_TRUE(race.firstSaved);
            EXPECT_TRUE(race.secondSaved);
            const std::string saved = ReadBytes(profile);
            EXPECT_THAT(Runs(saved), testing::AnyOf(Runs(order.first), Runs(order.second)));
            EXPECT_EQ(ReadBytes(otherName), saved);
            EXPECT_EQ(NamesIn(folder.Path()), (std::set<std::string>{"profile.pro", "other name.pro"}));
        }
        // Flushing the copy, cutting the file to length and flushing it are
        // each a call to be held at; fewer held means the saves never met.
        EXPECT_GT(holdAt, 3) << order.name;
    }
}

// A read of a profile while it is saved in place gets the old bytes or the
// new ones, whole: never the new ones up to where the save had come and the
// old ones after. The save is held at each of its calls that flush or cut
// the file in turn while the read runs beside it.
TEST(ConcurrentSave, AReadBesideASaveInPlaceGetsOneWholeProfile)
{
    const testsupport::TempFolder folder("kesh_readbeside_");
    const fs::path profile = folder.Path() / "profile.pro";
    const std::string longer(1 << 20, 'a');
    const std::string shorter(1300, 'b');
    for (const bool longerFirst : {true, false}) {
        const std::string& old = longerFirst ? shorter : longer;
        const std::string& saved = longerFirst ? longer : shorter;
        int holdAt = 1;
        for (; holdAt <= kMostCalls; ++holdAt) {
            SCOPED_TRACE(std::string(longerFirst ? "longer" : "shorter") + " saved, held at its call " +
                         std::to_string(holdAt));
            fs::remove(folder.Path() / "other name.pro");
            std::ofstream(profile, std::ios::binary | std::ios::trunc) << old;
            // A second name: the save writes into the file itself.
            fs::create_hard_link(profile, folder.Path() / "other name.pro");
            const Race race = SaveBesideHeldSave(
                holdAt, [&] { return Save(profile, saved); },
                [&] {
                    FileBytes bytes;
                    return bytes.Read(profile.string(), std::size_t{64} << 20) &&
                           (bytes.View() == old || bytes.View() == saved);
                });
            if (race.unsupported)
                GTEST_SKIP() << "the kernel cannot hold a process's calls for another (seccomp user notification): "
                             << std::strerror(race.unsupported);
            if (!race.met)
                break;
            EXPECT_TRUE(race.firstSaved);
            EXPECT_TRUE(race.secondSaved) << "the read got neither profile whole";
            EXPECT_EQ(ReadBytes(profile), saved);
        }
        EXPECT_GT(holdAt, 3);
    }
}

// Many copies of the program saving one profile at once, for as long as
// they like: every save waits its turn and saves, none gives up.
TEST(ConcurrentSave, ManyBusySaversOfOneUserAllSave)
{
    const testsupport::TempFolder folder("kesh_busy_");
    const fs::path profile = folder.Path() / "profile.pro";
    std::ofstream(profile) << "old";
    constexpr int kSavers = 12;
    constexpr int kSavesEach = 40;
    std::vector<pid_t> savers;
    std::fflush(nullptr);
    for (int saver = 0; saver < kSavers; ++saver) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int failed = 0;
            for (int save = 0; save < kSavesEach; ++save)
                failed += Save(profile, std::string(20000 + saver, static_cast<char>('a' + saver))) ? 0 : 1;
            ::_exit(failed > 0 ? 1 : 0);
        }
        savers.push_back(child);
    }
    for (const pid_t child : savers)
        EXPECT_TRUE(Saved(child, std::nullopt)) << "a saver gave up a save";
    const std::string last = ReadBytes(profile);
    ASSERT_GE(last.size(), 20000u);
    EXPECT_EQ(last, std::string(last.size(), last.front()));
    EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>{"profile.pro"});
}
