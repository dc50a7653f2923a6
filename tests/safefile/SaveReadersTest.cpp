// A save lets nobody read the profile's bytes, old or new, whom the profile
// itself shuts out: a rewrite in place keeps its journal in the profile and
// makes nothing beside it (while the save runs, and for good when it is
// killed), and the new file an owner's save puts in its place has the
// profile's readers, whatever access list the profile's folder gives new
// files.
#include "platform/safefile/AtomicFile.h"
#include "platform/safefile/FileBytes.h"

#include "tests/support/AccessLists.h"
#include "tests/support/FileContents.h"
#include "tests/support/SystemCallFilter.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UnprivilegedChild.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using testsupport::ReadBytes;
using testsupport::UserIds;
using namespace testsupport;

namespace {

// Longer than any save here takes: a save not held by then is stuck.
constexpr std::chrono::milliseconds kChildBound{30000};

void WriteFile(const fs::path& p, const std::string& bytes, uid_t uid, gid_t gid, mode_t mode)
{
    std::ofstream(p, std::ios::binary) << bytes;
    ASSERT_EQ(::chown(p.c_str(), uid, gid), 0) << p;
    ASSERT_EQ(::chmod(p.c_str(), mode), 0) << p;
}

// Whether user may open p for reading, asked of the kernel as that user.
bool Reads(const UserIds& user, const fs::path& p)
{
    const testing::AssertionResult opened =
        testsupport::RunAsUser(user, [&] { ::_exit(::open(p.c_str(), O_RDONLY | O_CLOEXEC) >= 0 ? 0 : 1); });
    if (!opened && std::string(opened.message()).find("expectation failed") == std::string::npos)
        ADD_FAILURE() << "cannot ask as uid " << user.uid << ": " << opened.message();
    return opened;
}

// A save run by a child as a user of the system, held at its first call
// that cuts a file (the rewrite in place cutting the profile to its new
// length, its journal committed) until Release or Kill.
class HeldSave {
public:
    HeldSave(const UserIds& saver, const fs::path& profile, const std::string& bytes)
    {
        int sockets[2];
        if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, sockets) != 0) {
            ADD_FAILURE() << "socketpair: " << std::strerror(errno);
            return;
        }
        std::fflush(nullptr);
        child_ = ::fork();
        if (child_ == 0) {
            ::close(sockets[0]);
            if (::setgroups(saver.groups.size(), saver.groups.data()) != 0 || ::setgid(saver.gid) != 0 ||
                ::setuid(saver.uid) != 0)
                ::_exit(3);
            const int listener = testsupport::HoldSystemCalls({SYS_ftruncate});
            testsupport::SendListener(sockets[1], listener, listener < 0 ? errno : 0);
            if (listener < 0)
                ::_exit(2);
            // Only the test may hold the listener: with the test gone, the
            // call fails rather than waits for good.
            ::close(listener);
            ::close(sockets[1]);
            ::_exit(SaveFileAtomically(profile.string(), {bytes}) ? 0 : 1);
        }
        ::close(sockets[1]);
        if (child_ < 0) {
            ADD_FAILURE() << "fork: " << std::strerror(errno);
            ::close(sockets[0]);
            return;
        }
        int error = 0;
        listener_ = testsupport::ReceiveListener(sockets[0], error, kChildBound);
        ::close(sockets[0]);
        if (listener_ < 0) {
            if (error == EINVAL || error == ENOSYS || error == EBUSY)
                unsupported_ = error;
            else
                ADD_FAILURE() << "no listener for the save's calls: " << std::strerror(error);
        }
        pollfd ready{listener_, POLLIN, 0};
        seccomp_notif call{};
        if (listener_ >= 0 && ::poll(&ready, 1, static_cast<int>(kChildBound.count())) == 1 &&
            ::ioctl(listener_, SECCOMP_IOCTL_NOTIF_RECV, &call) == 0) {
            held_ = call.id;
        } else if (unsupported_ == 0) {
            ADD_FAILURE() << "the save never came to cut a file";
        }
    }
    ~HeldSave()
    {
        if (child_ > 0 && !status_)
            Kill();
        if (listener_ >= 0)
            ::close(listener_);
    }
    HeldSave(const HeldSave&) = delete;
    HeldSave& operator=(const HeldSave&) = delete;

    // Why the save could not be held (errno), or 0.
    int Unsupported() const { return unsupported_; }
    bool IsHeld() const { return held_.has_value(); }

    // Lets the save go on; whether it ended saying it saved.
    bool Release()
    {
        seccomp_notif_resp goOn{};
        goOn.id = *held_;
        goOn.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
        ::ioctl(listener_, SECCOMP_IOCTL_NOTIF_SEND, &goOn);
        Wait();
        return WIFEXITED(*status_) && WEXITSTATUS(*status_) == 0;
    }
    // Kills the save where it is held.
    void Kill()
    {
        ::kill(child_, SIGKILL);
        Wait();
    }

private:
    void Wait()
    {
        int status = 0;
        for (int waited = 0; ::waitpid(child_, &status, WNOHANG) != child_; waited += 5) {
            if (waited >= kChildBound.count()) {
                ADD_FAILURE() << "the save still runs after " << kChildBound.count() << " ms";
                ::kill(child_, SIGKILL);
                ::waitpid(child_, &status, 0);
                break;
            }
            ::poll(nullptr, 0, 5);
        }
        status_ = status;
    }

    pid_t child_ = -1;
    int listener_ = -1;
    int unsupported_ = 0;
    std::optional<__u64> held_;
    std::optional<int> status_;
};

class SaveReadersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "files of other users are made, and read as them, as root";
        ::chmod(dir_.c_str(), 0777);
    }

    const gid_t users_ = testsupport::SystemGroup("users", 100);
    const UserIds owner_ = testsupport::SystemUser("daemon", 1, 1);
    testsupport::TempFolder folder_{"kesh_readers_"};
    const fs::path dir_ = folder_.Path();
};

}  // namespace

// A member of the profile's group saves it in place (nobody, here). Held at
// the profile's cut, and killed there, the save has made nothing beside the
// profile, and its content, the new one, is read by the users the profile
// lets read and by none it shuts out.
TEST_F(SaveReadersTest, ARewriteInPlaceShowsNoReaderTheProfileShutsOutAnything)
{
    UserIds saver = testsupport::UnprivilegedUser();
    saver.groups = {users_};
    UserIds bin = testsupport::SystemUser("bin", 2, 2);
    bin.groups = {users_};
    UserIds sysMember = testsupport::SystemUser("sys", 3, 3);
    sysMember.groups = {users_};
    const UserIds sys = testsupport::SystemUser("sys", 3, 3);
    ASSERT_NE(saver.gid, users_);

    struct Case {
        const char* name;
        mode_t mode;
        std::string list;        // the profile's own, or none
        std::string folderList;  // the folder's default, or none
        UserIds shutOut;
        std::optional<UserIds> reader;  // besides the saver
    };
    const std::vector<Case> cases = {
        {"the group entry gives nothing",
         0660,
         AccessList({{kUserObj, 6, kAnyone},
                     {kUser, 6, saver.uid},
                     {kGroupObj, 0, kAnyone},
                     {kMask, 6, kAnyone},
                     {kOther, 0, kAnyone}}),
         {},
         bin,
         std::nullopt},
        {"a member of the group is denied by name",
         0660,
         AccessList({{kUserObj, 6, kAnyone},
                     {kUser, 0, bin.uid},
                     {kGroupObj, 6, kAnyone},
                     {kMask, 6, kAnyone},
                     {kOther, 0, kAnyone}}),
         {},
         bin,
         sysMember},
        {"the folder's default names another user",
         0660,
         {},
         AccessList({{kUserObj, 7, kAnyone},
                     {kUser, 6, sys.uid},
                     {kGroupObj, 7, kAnyone},
                     {kMask, 7, kAnyone},
                     {kOther, 0, kAnyone}}),
         sys,
         bin},
    };
    const std::string old(100000, 'o');
    const fs::path profile = dir_ / "profile.pro";
    for (const Case& c : cases) {
        for (const bool killed : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (killed ? ", the save killed" : ", the save held"));
            ::removexattr(dir_.c_str(), kDefaultList);
            fs::remove(profile);
            WriteFile(profile, old, owner_.uid, users_, c.mode);
            if ((!c.list.empty() && ::setxattr(profile.c_str(), kAccessList, c.list.data(), c.list.size(), 0) != 0) ||
                (!c.folderList.empty() &&
                 ::setxattr(dir_.c_str(), kDefaultList, c.folderList.data(), c.folderList.size(), 0) != 0))
                GTEST_SKIP() << "the test folder's file system takes no access list: " << std::strerror(errno);
            const std::string listBefore = AttributeOf(profile, kAccessList);
            ASSERT_FALSE(Reads(c.shutOut, profile));
            if (c.reader) {
                ASSERT_TRUE(Reads(*c.reader, profile));
            }

            HeldSave save(saver, profile, "new");
            if (save.Unsupported())
                GTEST_SKIP() << "the kernel cannot hold a process's calls for another (seccomp user notification): "
                             << std::strerror(save.Unsupported());
            ASSERT_TRUE(save.IsHeld());
            EXPECT_EQ(testsupport::NamesIn(dir_), std::set<std::string>{"profile.pro"});
            if (killed)
                save.Kill();
            else
                EXPECT_TRUE(save.Release());
            EXPECT_EQ(testsupport::NamesIn(dir_), std::set<std::string>{"profile.pro"});
            EXPECT_FALSE(Reads(c.shutOut, profile));
            const auto readsTheNewContent = [&] {
                FileBytes bytes;
                EXPECT_TRUE(bytes.Read(profile.string(), old.size()));
                EXPECT_EQ(bytes.View(), "new");
            };
            for (const UserIds& user : {saver, c.reader.value_or(saver)})
                EXPECT_TRUE(testsupport::RunAsUser(user, readsTheNewContent)) << "uid " << user.uid;
            EXPECT_EQ(AttributeOf(profile, kAccessList), listBefore);
        }
    }
}

// The owner's save puts a new file in the profile's place, made in a folder
// whose default access list names another user: the new file has the
// profile's own access list, or none where the profile has none, and the user
// the folder names may not read it.
TEST_F(SaveReadersTest, TheOwnersNewFileHasTheProfilesAccessListNotTheFolders)
{
    const UserIds saver = testsupport::UnprivilegedUser();
    const UserIds sys = testsupport::SystemUser("sys", 3, 3);
    const UserIds bin = testsupport::SystemUser("bin", 2, 2);
    const std::string folderList = AccessList({{kUserObj, 7, kAnyone},
                                               {kUser, 6, sys.uid},
                                               {kGroupObj, 7, kAnyone},
                                               {kMask, 7, kAnyone},
                                               {kOther, 5, kAnyone}});
    if (::setxattr(dir_.c_str(), kDefaultList, folderList.data(), folderList.size(), 0) != 0)
        GTEST_SKIP() << "the test folder's file system takes no access list: " << std::strerror(errno);
    struct Case {
        const char* name;
        std::string list;  // the profile's own, or none
        std::optional<UserIds> reader;  // a user the profile's list lets read
    };
    const Case cases[] = {
        {"without.pro", {}, std::nullopt},
        {"with.pro",
         AccessList({{kUserObj, 6, kAnyone},
                     {kUser, 4, bin.uid},
                     {kGroupObj, 0, kAnyone},
                     {kMask, 4, kAnyone},
                     {kOther, 0, kAnyone}}),
         bin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path profile = dir_ / c.name;
        WriteFile(profile, "old", saver.uid, saver.gid, 0640);
        // Made in the folder, the profile took its default: it is to have
        // its own list, or none.
        if (c.list.empty())
            ::removexattr(profile.c_str(), kAccessList);
        else
            ASSERT_EQ(::setxattr(profile.c_str(), kAccessList, c.list.data(), c.list.size(), 0), 0);
        ASSERT_EQ(::chmod(profile.c_str(), 0640), 0);
        ASSERT_FALSE(Reads(sys, profile));
        struct stat before {};
        ASSERT_EQ(::stat(profile.c_str(), &before), 0);

        EXPECT_TRUE(testsupport::RunAsUser(saver, [&] { EXPECT_TRUE(SaveFileAtomically(profile.string(), {"new"})); }));
        struct stat after {};
        ASSERT_EQ(::stat(profile.c_str(), &after), 0);
        EXPECT_NE(after.st_ino, before.st_ino) << "the owner's save puts a new file in place";
        EXPECT_EQ(ReadBytes(profile), "new");
        EXPECT_EQ(AttributeOf(profile, kAccessList), c.list);
        EXPECT_EQ(after.st_mode & 07777, 0640u);
        EXPECT_FALSE(Reads(sys, profile));
        if (c.reader) {
            EXPECT_TRUE(Reads(*c.reader, profile));
        }
    }
}
