// A save lets nobody read the profile's bytes, old or new, whom the profile
// itself shuts out: not through the copy of the old bytes a rewrite in place
// keeps (while the save runs, and for good when it is killed), not through the
// new file an owner's save puts in its place, whatever access list the
// profile's folder gives new files.
#include "platform/safefile/AtomicFile.h"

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
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using testsupport::ReadBytes;
using testsupport::UserIds;

namespace {

constexpr const char* kAccessList = "system.posix_acl_access";
constexpr const char* kDefaultList = "system.posix_acl_default";
// Longer than any save here takes: a save not held by then is stuck.
constexpr int kChildBoundMs = 30000;

using Entry = std::array<std::uint32_t, 3>;  // tag, permissions, id
constexpr std::uint32_t kAnyone = 0xFFFFFFFF;  // the id of entries that name nobody
constexpr std::uint32_t kUserObj = 1, kUser = 2, kGroupObj = 4, kMask = 0x10, kOther = 0x20;

// The bytes of an access list as the kernel keeps it in an extended
// attribute: a version, then tag, permissions and id of each entry in order,
// little-endian.
std::string AccessList(std::initializer_list<Entry> entries)
{
    std::string bytes;
    const auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>(value >> (8 * i) & 0xFF);
    };
    put(2, 4);
    for (const auto& [tag, permissions, id] : entries) {
        put(tag, 2);
        put(permissions, 2);
        put(id, 4);
    }
    return bytes;
}

// The attribute's value; empty where p has none.
std::string AttributeOf(const fs::path& p, const char* name)
{
    std::string value(4096, '\0');
    const ssize_t size = ::getxattr(p.c_str(), name, value.data(), value.size());
    value.resize(size < 0 ? 0 : static_cast<std::size_t>(size));
    return value;
}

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
// length, its copy of the old bytes made and named) until Release or Kill.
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
            const int listener = HoldCuts();
            SendListener(sockets[1], listener, listener < 0 ? errno : 0);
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
        listener_ = ReceiveListener(sockets[0]);
        ::close(sockets[0]);
        pollfd ready{listener_, POLLIN, 0};
        seccomp_notif call{};
        if (listener_ >= 0 && ::poll(&ready, 1, kChildBoundMs) == 1 &&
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
    static int HoldCuts()
    {
        std::vector<sock_filter> program = testsupport::ActOnSystemCalls({SYS_ftruncate}, SECCOMP_RET_USER_NOTIF);
        const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
        if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
            return -1;
        return static_cast<int>(
            ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &filter));
    }
    // Sends the listener, or where there is none (fd -1) the error that kept
    // it from being made.
    static void SendListener(int socket, int fd, int error)
    {
        iovec payload{&error, sizeof error};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof fd)] = {};
        msghdr message{};
        message.msg_iov = &payload;
        message.msg_iovlen = 1;
        if (fd >= 0) {
            message.msg_control = control;
            message.msg_controllen = sizeof control;
            cmsghdr* rights = CMSG_FIRSTHDR(&message);
            rights->cmsg_level = SOL_SOCKET;
            rights->cmsg_type = SCM_RIGHTS;
            rights->cmsg_len = CMSG_LEN(sizeof fd);
            std::memcpy(CMSG_DATA(rights), &fd, sizeof fd);
        }
        ::sendmsg(socket, &message, MSG_NOSIGNAL);
    }
    int ReceiveListener(int socket)
    {
        int error = 0;
        iovec payload{&error, sizeof error};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
        msghdr message{};
        message.msg_iov = &payload;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        pollfd ready{socket, POLLIN, 0};
        if (::poll(&ready, 1, kChildBoundMs) != 1 ||
            ::recvmsg(socket, &message, MSG_CMSG_CLOEXEC) != static_cast<ssize_t>(sizeof error)) {
            ADD_FAILURE() << "the save's child sent no listener";
            return -1;
        }
        const cmsghdr* rights = CMSG_FIRSTHDR(&message);
        if (!rights || rights->cmsg_type != SCM_RIGHTS) {
            if (error == EINVAL || error == ENOSYS || error == EBUSY)
                unsupported_ = error;
            else
                ADD_FAILURE() << "no listener for the save's calls: " << std::strerror(error);
            return -1;
        }
        int fd = -1;
        std::memcpy(&fd, CMSG_DATA(rights), sizeof fd);
        return fd;
    }
    void Wait()
    {
        int status = 0;
        for (int waited = 0; ::waitpid(child_, &status, WNOHANG) != child_; waited += 5) {
            if (waited >= kChildBoundMs) {
                ADD_FAILURE() << "the save still runs after " << kChildBoundMs << " ms";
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

// A member of the profile's group saves it in place (nobody, here). The copy
// of its old bytes beside it, held at the profile's cut and left for good by
// a save killed there, may be read by the users the profile lets read and by
// none it shuts out.
TEST_F(SaveReadersTest, TheCopyOfTheOldBytesHasNoReaderTheProfileShutsOut)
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
    const fs::path copy = dir_ / "profile.pro.copy-before-save";
    for (const Case& c : cases) {
        for (const bool killed : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (killed ? ", the save killed" : ", the save held"));
            ::removexattr(dir_.c_str(), kDefaultList);
            fs::remove(profile);
            fs::remove(copy);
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
            const auto copyHasTheProfilesReaders = [&] {
                ASSERT_EQ(ReadBytes(copy), old);
                EXPECT_FALSE(Reads(c.shutOut, copy));
                EXPECT_TRUE(Reads(saver, copy));
                if (c.reader) {
                    EXPECT_TRUE(Reads(*c.reader, copy));
                }
            };
            copyHasTheProfilesReaders();
            if (killed) {
                save.Kill();
                copyHasTheProfilesReaders();
            } else {
                EXPECT_TRUE(save.Release());
                EXPECT_EQ(ReadBytes(profile), "new");
                EXPECT_FALSE(fs::exists(copy));
            }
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
