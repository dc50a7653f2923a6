// A save replaces what the user has at the path the way writing to it would:
// through links, never over a file the user may not write, keeping its
// permissions, owner, group and every name, and leaving nothing beside it
// when cut short but what holds the user's data.
#include "platform/safefile/AtomicFile.h"
#include "platform/safefile/FileBytes.h"

#include "tests/support/AccessLists.h"
#include "tests/support/FileContents.h"
#include "tests/support/SystemCallFilter.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UnprivilegedChild.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using testsupport::NamesIn;
using testsupport::ReadBytes;

namespace {

class AtomicFileTest : public ::testing::Test {
protected:

    static void WriteBytes(const fs::path& p, const std::string& bytes, mode_t mode)
    {
        std::ofstream(p, std::ios::binary) << bytes;
        ::chmod(p.c_str(), mode);
    }
    static mode_t ModeOf(const fs::path& p)
    {
        struct stat st {};
        return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
    }
    static bool Save(const fs::path& p, std::string_view bytes)
    {
        return SaveFileAtomically(p.string(), {bytes});
    }
    // The content the program reads from p, or "(unread)".
    // What a reader gets; one who may write the file then puts it in order,
    // as an open that loaded it does.
    static std::string ContentOf(const fs::path& p)
    {
        FileBytes bytes;
        if (!bytes.Read(p.string(), std::size_t{1} << 20))
            return "(unread)";
        const std::string content(bytes.View());
        bytes.PutInOrder();
        return content;
    }
    static struct stat StatOf(const fs::path& p)
    {
        struct stat st {};
        ::stat(p.c_str(), &st);
        return st;
    }

    testsupport::TempFolder folder_{"kesh_atomic_"};
    const fs::path dir_ = folder_.Path();
};

// Makes the calling process die by SIGSYS the moment it makes one of the
// given system calls: a save cut short exactly there.
bool DieAtSystemCall(const std::vector<long>& calls)
{
    std::vector<sock_filter> program = testsupport::ActOnSystemCalls(calls, SECCOMP_RET_KILL_PROCESS);
    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    const rlimit noCore{0, 0};
    return ::setrlimit(RLIMIT_CORE, &noCore) == 0 && ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

}  // namespace

TEST_F(AtomicFileTest, ReadOnlyFileIsRefusedAndLeftAsItIs)
{
    const fs::path readOnly = dir_ / "locked.pro";
    const fs::path writable = dir_ / "open.pro";
    WriteBytes(readOnly, "old", 0444);
    WriteBytes(writable, "old", 0644);
    for (const fs::path& p : {dir_, readOnly, writable})
        ASSERT_TRUE(testsupport::GiveToUnprivilegedUser(p.string())) << p;

    const auto saveBoth = [&] {
        EXPECT_FALSE(Save(readOnly, "new"));
        EXPECT_TRUE(Save(writable, "new"));
    };
    EXPECT_TRUE(testsupport::RunAsUnprivilegedUser(saveBoth));
    EXPECT_EQ(ReadBytes(readOnly), "old");
    EXPECT_EQ(ModeOf(readOnly), 0444u);
    EXPECT_EQ(ReadBytes(writable), "new");
    EXPECT_EQ(NamesIn(dir_), (std::set<std::string>{"locked.pro", "open.pro"}));
}

// The file saved to, however it is reached, gets the new bytes and keeps its
// permissions; links stay links.
TEST_F(AtomicFileTest, LinksAreFollowedAndPermissionsKept)
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    fs::create_directories(dir_ / "data");
    fs::create_directories(dir_ / "sub");
    fs::create_symlink("../hop", dir_ / "sub" / "chain.pro");
    fs::create_symlink("data/t3.pro", dir_ / "hop");
    fs::create_symlink(dir_ / "data" / "t1.pro", dir_ / "abs.pro");
    fs::create_symlink("data/t2.pro", dir_ / "rel.pro");
    fs::create_symlink("data/new.pro", dir_ / "dangling.pro");
    struct Case {
        fs::path saved;
        fs::path target;
        mode_t mode;  // 0: the target does not exist yet
    };
    const Case cases[] = {
        {dir_ / "plain600.pro", dir_ / "plain600.pro", 0600},
        {dir_ / "plain640.pro", dir_ / "plain640.pro", 0640},
        {dir_ / "abs.pro", dir_ / "data" / "t1.pro", 0640},
        {dir_ / "rel.pro", dir_ / "data" / "t2.pro", 0600},
        {dir_ / "sub" / "chain.pro", dir_ / "data" / "t3.pro", 0604},
        {dir_ / "dangling.pro", dir_ / "data" / "new.pro", 0},
    };
    for (const Case& c : cases)
        if (c.mode)
            WriteBytes(c.target, "old", c.mode);
    const auto linksBefore = NamesIn(dir_);

    for (const Case& c : cases) {
        const std::string bytes = "saved as " + c.saved.filename().string();
        EXPECT_TRUE(Save(c.saved, bytes)) << c.saved;
        EXPECT_EQ(ReadBytes(c.target), bytes) << c.saved;
        EXPECT_EQ(ModeOf(c.target), c.mode ? c.mode : 0666 & ~mask) << c.saved;
    }
    EXPECT_EQ(NamesIn(dir_), linksBefore);
    for (const char* link : {"abs.pro", "rel.pro", "dangling.pro", "hop", "sub/chain.pro"})
        EXPECT_TRUE(fs::is_symlink(dir_ / link)) << link;
    EXPECT_EQ(NamesIn(dir_ / "sub"), std::set<std::string>{"chain.pro"});
    EXPECT_EQ(NamesIn(dir_ / "data"), (std::set<std::string>{"t1.pro", "t2.pro", "t3.pro", "new.pro"}));

    // A link that never ends in a file is refused, not replaced.
    fs::create_symlink("loop.pro", dir_ / "loop.pro");
    EXPECT_FALSE(Save(dir_ / "loop.pro", "x"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "loop.pro"));
}

TEST_F(AtomicFileTest, SaveKilledMidwayLeavesOnlyTheOldFile)
{
    const fs::path target = dir_ / "profile.pro";
    WriteBytes(target, "old", 0644);
    int started[2];
    ASSERT_EQ(::pipe(started), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        AtomicFileWriter file(target.string());
        file.Write(std::string(8 << 20, 'x'));
        const char one = 1;
        if (::write(started[1], &one, 1) != 1)
            ::_exit(1);
        for (;;)
            ::pause();
    }
    ::close(started[1]);
    char one = 0;
    EXPECT_EQ(::read(started[0], &one, 1), 1);
    ::close(started[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));

    EXPECT_EQ(NamesIn(dir_), std::set<std::string>{"profile.pro"});
    EXPECT_EQ(ReadBytes(target), "old");
}

// A saved profile stays the one file its users share: of the same owner and
// group, with the same mode, under every name it has. Where the new file
// cannot be made theirs, the old file takes the new content itself.
TEST_F(AtomicFileTest, SaveKeepsOwnerGroupModeAndEveryName)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "files of other users are made as root";
    using testsupport::UserIds;
    const UserIds root{0, 0};
    const UserIds owner = testsupport::SystemUser("daemon", 1, 1);
    const gid_t shared = testsupport::SystemGroup("users", 100);
    UserIds member = testsupport::UnprivilegedUser();  // saves through the group
    member.groups = {shared};
    ASSERT_NE(member.gid, shared);
    ::chmod(dir_.c_str(), 0777);
    struct Case {
        const char* name;
        UserIds fileOwner;
        gid_t fileGroup;
        mode_t mode;
        UserIds saver;
        const char* otherName;  // a second hard link, or none
    };
    const Case cases[] = {
        {"theirs.pro", owner, shared, 0660, member, nullptr},
        {"group.pro", member, shared, 0640, member, nullptr},
        {"user's.pro", member, member.gid, 0604, root, nullptr},
        {"linked.pro", member, member.gid, 0644, root, "other name.pro"},
        {"shared link.pro", owner, shared, 0660, member, "its other name.pro"},
    };
    std::set<std::string> names;
    for (const Case& c : cases) {
        const fs::path profile = dir_ / c.name;
        WriteBytes(profile, "old content", c.mode);
        ASSERT_EQ(::chown(profile.c_str(), c.fileOwner.uid, c.fileGroup), 0);
        ASSERT_EQ(::chmod(profile.c_str(), c.mode), 0);
        names.insert(c.name);
        if (c.otherName) {
            fs::create_hard_link(profile, dir_ / c.otherName);
            names.insert(c.otherName);
        }
        const struct stat before = StatOf(profile);
        const std::string bytes = std::string("saved as ") + c.name;

        EXPECT_TRUE(testsupport::RunAsUser(c.saver, [&] { EXPECT_TRUE(Save(profile, bytes)); })) << c.name;
        const struct stat after = StatOf(profile);
        EXPECT_EQ(after.st_uid, c.fileOwner.uid) << c.name;
        EXPECT_EQ(after.st_gid, c.fileGroup) << c.name;
        EXPECT_EQ(after.st_mode & 07777, c.mode) << c.name;
        EXPECT_EQ(after.st_nlink, before.st_nlink) << c.name;
        EXPECT_EQ(ReadBytes(profile), bytes) << c.name;
        if (c.otherName) {
            EXPECT_EQ(ReadBytes(dir_ / c.otherName), bytes) << c.name;
        }
        EXPECT_TRUE(testsupport::RunAsUser(c.fileOwner, [&] { EXPECT_EQ(ReadBytes(profile), bytes); })) << c.name;
    }
    EXPECT_EQ(NamesIn(dir_), names);
}

// A save killed part way leaves the user's data whole: the old profile, or,
// where the file was being written over in place and its new content was
// committed, the new one, and nothing beside it. The next save clears away
// what the killed one left, and nothing else.
TEST_F(AtomicFileTest, KilledSaveLeavesItsDataWholeAndTheNextSaveOnlyItsOwnLeftovers)
{
    const std::string old(100000, 'o');
    struct Case {
        const char* name;
        std::vector<long> killedAt;
        const char* otherName;  // a second hard link: written over in place
        const char* readsAs;
    };
    const Case cases[] = {
        {"renamed.pro", {SYS_rename, SYS_renameat, SYS_renameat2}, nullptr, "old"},
        // Before the journal is written, and once it is committed.
        {"journal.pro", {SYS_pwrite64}, "other.pro", "old"},
        {"rewritten.pro", {SYS_ftruncate}, "other.pro", "new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        fs::create_directory(dir_);
        const fs::path profile = dir_ / c.name;
        WriteBytes(profile, old, 0644);
        if (c.otherName)
            fs::create_hard_link(profile, dir_ / c.otherName);
        std::fflush(stdout);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (!DieAtSystemCall(c.killedAt))
                ::_exit(2);
            Save(profile, "new");
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGSYS) << status;
        EXPECT_EQ(ContentOf(profile), c.readsAs == std::string("old") ? old : c.readsAs);

        // Names like the program's temporary files that are not leftovers of
        // a save that is gone.
        const std::string gone = std::to_string(child);
        const std::string link = ".kesh-save-" + gone + "-89abcdef.tmp";
        const std::string folder = ".kesh-save-" + gone + "-fedcba98.tmp";
        const std::set<std::string> files = {
            ".kesh-save-" + gone + "-0123abc.tmp",
            ".kesh-save-" + gone + "-0123abcd.tmp~",
            "x.kesh-save-" + gone + "-0123abcd.tmp",
            std::string(c.name) + ".tmp" + gone + "-123",
        };
        for (const std::string& name : files)
            WriteBytes(dir_ / name, "kept", 0644);
        fs::create_symlink(c.name, dir_ / link);
        fs::create_directory(dir_ / folder);

        EXPECT_TRUE(Save(profile, "saved again"));
        std::set<std::string> left = files;
        left.insert({c.name, link, folder});
        if (c.otherName)
            left.insert(c.otherName);
        EXPECT_EQ(NamesIn(dir_), left);
        EXPECT_EQ(ReadBytes(profile), "saved again");
        EXPECT_TRUE(fs::is_symlink(dir_ / link));
    }
}

// Whatever name the file system takes, a save gets it: the names of its own
// files beside the profile stay within the file system's bound.
TEST_F(AtomicFileTest, ProfilesOfTheLongestNamesSave)
{
    std::string wide = "x";  // two-byte letters after one, so a cut may fall inside one
    while (wide.size() < 255)
        wide += "\xc3\xa9";
    const std::string n250(250, 'n');
    const std::string n255(255, 'n');
    struct Case {
        std::string name;
        bool exists;
        bool secondName;  // written over in place
    };
    const Case cases[] = {
        {n250, false, false},
        {n255, true, false},
        {wide, true, true},
    };
    for (const Case& c : cases) {
        const fs::path profile = dir_ / c.name;
        if (c.exists)
            WriteBytes(profile, "old", 0644);
        if (c.secondName)
            fs::create_hard_link(profile, dir_ / "second.pro");
        EXPECT_TRUE(Save(profile, "new")) << c.name.size();
        EXPECT_EQ(ReadBytes(profile), "new") << c.name.size();
        if (c.secondName) {
            EXPECT_EQ(ReadBytes(dir_ / "second.pro"), "new");
        }
    }
    EXPECT_EQ(NamesIn(dir_), (std::set<std::string>{n250, n255, wide, "second.pro"}));
}

// Where writing the new bytes over a file fails part way (here at a bound on
// the size of files the process may write), the old bytes are put back.
TEST_F(AtomicFileTest, FailedRewriteInPlacePutsTheOldBytesBack)
{
    const fs::path profile = dir_ / "profile.pro";
    WriteBytes(profile, "old", 0644);
    fs::create_hard_link(profile, dir_ / "other.pro");
    const auto saveBeyondBound = [&] {
        AtomicFileWriter file(profile.string());
        EXPECT_TRUE(file.Write(std::string(2000, 'n')));
        const rlimit bound{1000, 1000};
        ::signal(SIGXFSZ, SIG_IGN);
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &bound), 0);
        EXPECT_FALSE(file.Commit());
    };
    EXPECT_TRUE(testsupport::RunAsUser({::geteuid(), ::getegid()}, saveBeyondBound));
    EXPECT_EQ(ReadBytes(profile), "old");
    EXPECT_EQ(NamesIn(dir_), (std::set<std::string>{"profile.pro", "other.pro"}));
}

// A profile's access list and other extended attributes stay through a save
// by its owner (a new file put in its place) and by a member of its group
// (the file written in place), and the user the list names may still write.
TEST_F(AtomicFileTest, SavesKeepTheAccessListAndExtendedAttributes)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "files of other users are made as root";
    using testsupport::UserIds;
    const gid_t shared = testsupport::SystemGroup("users", 100);
    UserIds owner = testsupport::UnprivilegedUser();
    owner.groups = {shared};  // so that its new file may take the group
    const UserIds named = testsupport::SystemUser("bin", 2, 2);
    UserIds member = testsupport::SystemUser("daemon", 1, 1);
    member.groups = {shared};
    ::chmod(dir_.c_str(), 0777);
    using namespace testsupport;
    const std::string list = AccessList({{kUserObj, 6, kAnyone},
                                         {kUser, 6, named.uid},
                                         {kGroupObj, 6, kAnyone},
                                         {kMask, 6, kAnyone},
                                         {kOther, 0, kAnyone}});
    struct Case {
        const char* name;
        UserIds saver;
    };
    for (const Case& c : {Case{"owner's.pro", owner}, Case{"member's.pro", member}}) {
        SCOPED_TRACE(c.name);
        const fs::path profile = dir_ / c.name;
        WriteBytes(profile, "old", 0660);
        ASSERT_EQ(::chown(profile.c_str(), owner.uid, shared), 0);
        if (::setxattr(profile.c_str(), "system.posix_acl_access", list.data(), list.size(), 0) != 0 ||
            ::setxattr(profile.c_str(), "user.note", "kept", 4, 0) != 0)
            GTEST_SKIP() << "the test folder's file system takes no access list or user attribute: "
                         << std::strerror(errno);
        const std::string listBefore = AttributeOf(profile, "system.posix_acl_access");
        ASSERT_FALSE(listBefore.empty());

        EXPECT_TRUE(testsupport::RunAsUser(c.saver, [&] { EXPECT_TRUE(Save(profile, "saved")); }));
        EXPECT_EQ(ReadBytes(profile), "saved");
        EXPECT_EQ(AttributeOf(profile, "system.posix_acl_access"), listBefore);
        EXPECT_EQ(AttributeOf(profile, "user.note"), "kept");
        const struct stat after = StatOf(profile);
        EXPECT_EQ(after.st_uid, owner.uid);
        EXPECT_EQ(after.st_gid, shared);
        EXPECT_EQ(after.st_mode & 07777, 0660u);
        EXPECT_TRUE(testsupport::RunAsUser(named, [&] { EXPECT_TRUE(Save(profile, "saved by the named user")); }));
        EXPECT_EQ(ReadBytes(profile), "saved by the named user");
    }
    EXPECT_EQ(NamesIn(dir_), (std::set<std::string>{"owner's.pro", "member's.pro"}));
}

// A profile its user may write but not own saves in place, wherever it is
// (in a folder the user may not write, its content waits in memory), and
// leaves nothing beside it, also when the save is killed at any step of the
// rewrite: the profile's owner and the saver then read the old content or
// the new one, the owner's read puts the profile in order, and the saver's
// next save ends it as a save ends.
TEST_F(AtomicFileTest, AProfileOfTheGroupSavesInPlaceInAnyFolderAndLeavesNothingBesideIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "files of other users are made as root";
    using testsupport::UserIds;
    const gid_t shared = testsupport::SystemGroup("users", 100);
    const UserIds owner{testsupport::SystemUser("daemon", 1, 1).uid, testsupport::SystemUser("daemon", 1, 1).gid,
                        {shared}};
    UserIds member = testsupport::UnprivilegedUser();
    member.groups = {shared};
    ::chmod(dir_.c_str(), 0755);
    const std::string old(100000, 'o');
    struct Case {
        const char* folder;
        mode_t folderMode;  // the folder is root's, of the group users
    };
    struct Kill {
        long call;
        const char* readsAs;
    };
    for (const Case& c : {Case{"group's", 0775}, Case{"root's", 0755}}) {
        SCOPED_TRACE(c.folder);
        const fs::path folder = dir_ / c.folder;
        fs::create_directories(folder);
        ASSERT_EQ(::chown(folder.c_str(), 0, shared), 0);
        ::chmod(folder.c_str(), c.folderMode);
        const fs::path profile = folder / "theirs.pro";
        const auto saveAsMember = [&](const std::string& bytes, const std::vector<long>& killedAt) {
            return testsupport::RunAsUser(member, [&] {
                ASSERT_TRUE(killedAt.empty() || DieAtSystemCall(killedAt));
                EXPECT_TRUE(Save(profile, bytes));
            });
        };
        const auto ownedAsBefore = [&] {
            const struct stat after = StatOf(profile);
            EXPECT_EQ(after.st_uid, owner.uid);
            EXPECT_EQ(after.st_gid, shared);
            EXPECT_EQ(after.st_mode & 07777, 0660u);
            EXPECT_EQ(NamesIn(folder), std::set<std::string>{"theirs.pro"});
        };
        WriteBytes(profile, old, 0660);
        ASSERT_EQ(::chown(profile.c_str(), owner.uid, shared), 0);

        EXPECT_TRUE(saveAsMember("saved", {}));
        EXPECT_EQ(ReadBytes(profile), "saved");
        ownedAsBefore();

        // Before anything is written, at the first flush (of the journal's
        // first record), and with the new content committed.
        for (const Kill& kill : {Kill{SYS_fallocate, "old"}, Kill{SYS_fsync, "old"}, Kill{SYS_ftruncate, "new"}}) {
            SCOPED_TRACE("killed at call " + std::to_string(kill.call));
            const std::string expected = kill.readsAs == std::string("old") ? old : kill.readsAs;
            WriteBytes(profile, old, 0660);
            const testing::AssertionResult killed = saveAsMember("new", {kill.call});
            EXPECT_FALSE(killed);
            EXPECT_NE(std::string(killed.message()).find("signal " + std::to_string(SIGSYS)), std::string::npos);
            ownedAsBefore();
            EXPECT_TRUE(testsupport::RunAsUser(member, [&] { EXPECT_EQ(ContentOf(profile), expected); }));
            EXPECT_TRUE(testsupport::RunAsUser(owner, [&] { EXPECT_EQ(ContentOf(profile), expected); }));
            EXPECT_EQ(ReadBytes(profile), expected);
            ownedAsBefore();
        }
        EXPECT_TRUE(saveAsMember("saved again", {}));
        EXPECT_EQ(ReadBytes(profile), "saved again");
    }
}

// A save that replaces the file flushes its folder once the new name is in
// it, so that a save reported done outlives a power cut: killed at the first
// flush after the rename, the file already holds the new bytes.
TEST_F(AtomicFileTest, AReplacingSaveFlushesTheFolderAfterItsRename)
{
    const fs::path profile = dir_ / "profile.pro";
    bool flushedAfter = false;
    std::optional<bool> killed = true;
    for (int n = 1; killed && *killed && !flushedAfter; ++n) {
        WriteBytes(profile, "old", 0644);
        killed = testsupport::KillAtCall(n, {SYS_rename, SYS_renameat, SYS_renameat2, SYS_fsync, SYS_fdatasync},
                                         [&] { Save(profile, "new"); });
        ASSERT_TRUE(killed);
        flushedAfter = *killed && ReadBytes(profile) == "new";
    }
    EXPECT_TRUE(flushedAfter);
}

// After a save, what the saves of this user that are gone left behind is
// removed, and nothing else: a look-alike of another user, one with a second
// name, and one a live save holds stay, whatever pid their names give (a save
// in another pid namespace or on another machine looks gone by its pid). The
// held one goes with the next save once its holder is gone.
TEST_F(AtomicFileTest, OnlyThisUsersLeftoversOfSavesThatAreGoneAreRemoved)
{
    const fs::path profile = dir_ / "profile.pro";
    WriteBytes(profile, "old", 0644);
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    if (gone == 0)
        ::_exit(0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    const std::string prefix = ".kesh-save-" + std::to_string(gone) + "-";
    const std::string held = prefix + "00000001.tmp";
    const std::string linked = prefix + "00000002.tmp";
    const std::string theirs = prefix + "00000003.tmp";
    const std::string left = prefix + "00000004.tmp";
    for (const std::string& name : {held, linked, theirs, left})
        WriteBytes(dir_ / name, "a save's bytes", 0600);
    fs::create_hard_link(dir_ / linked, dir_ / "data.pro");
    const testsupport::UserIds other = testsupport::SystemUser("daemon", 1, 1);
    const bool othersFile = ::geteuid() == 0 && ::chown((dir_ / theirs).c_str(), other.uid, other.gid) == 0;

    int locked[2];
    int release[2];
    ASSERT_EQ(::pipe(locked), 0);
    ASSERT_EQ(::pipe(release), 0);
    std::fflush(stdout);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        ::close(release[1]);
        const int fd = ::open((dir_ / held).c_str(), O_RDONLY);
        const char one = 1;
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0 || ::write(locked[1], &one, 1) != 1)
            ::_exit(1);
        char none = 0;
        while (::read(release[0], &none, 1) > 0) {
        }  // until the test closes its end
        ::_exit(0);
    }
    ::close(locked[1]);
    ::close(release[0]);
    char one = 0;
    ASSERT_EQ(::read(locked[0], &one, 1), 1);
    ::close(locked[0]);

    EXPECT_TRUE(Save(profile, "new"));
    std::set<std::string> kept = {"profile.pro", held, linked, "data.pro"};
    if (othersFile)
        kept.insert(theirs);
    EXPECT_EQ(NamesIn(dir_), kept);

    ::close(release[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(holder, &status, 0), holder);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(Save(profile, "newer"));
    kept.erase(held);
    EXPECT_EQ(NamesIn(dir_), kept);
    EXPECT_EQ(ReadBytes(dir_ / "data.pro"), "a save's bytes");
}

// A file gone, or no regular file any more, by the time its save puts the
// new one in place is made as any new file: its mode from the umask, not
// the saver's alone as the file it was to replace.
TEST_F(AtomicFileTest, AFileGoneBeforeItsSaveEndsIsMadeAsANewFile)
{
    const mode_t umask = ::umask(022);
    for (const bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "a FIFO in its place" : "removed");
        const fs::path profile = dir_ / "profile.pro";
        WriteBytes(profile, "old", 0600);
        AtomicFileWriter file(profile.string());
        EXPECT_TRUE(file.Write("new"));
        fs::remove(profile);
        if (fifo) {
            ASSERT_EQ(::mkfifo(profile.c_str(), 0600), 0);
        }
        EXPECT_TRUE(file.Commit());
        EXPECT_EQ(ReadBytes(profile), "new");
        EXPECT_EQ(ModeOf(profile), 0644u);
    }
    ::umask(umask);
}
