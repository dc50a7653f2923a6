// A profile shared through its group, in a folder its saver may not write,
// saved over through the Save button and the file dialog by a member of that
// group: the profile takes the new bytes in place, keeping its owner, group
// and mode, and leaves nothing behind, beside it or in the saver's cache.
// Such a save cut short once its new content was committed opens, through
// the Open button, as the profile it saved, and the owner's open puts the
// file in order; a profile cut short by anything else is told as such.
#include "app/mainwindow/MainWindowIds.h"
#include "platform/safefile/InPlaceRewrite.h"
#include "tests/support/SystemCallFilter.h"
#include "tests/support/TempFolder.h"
#include "tests/x11/ChildProcess.h"
#include "tests/x11/X11Session.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using x11test::Window;
using x11test::X11Session;

void GiveTo(const fs::path& path, uid_t owner, gid_t group, fs::perms mode)
{
    if (chown(path.c_str(), owner, group) != 0)
        throw std::runtime_error("cannot give away " + path.string());
    fs::permissions(path, mode);
}

class SharedProfileX11 : public ::testing::TestWithParam<bool> {};

TEST_P(SharedProfileX11, AGroupMemberSavesOverItInPlace)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "runs only as root: it gives the profile to daemon:users and runs the program as nobody";
    const char* source = std::getenv("KESH_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "the tests run with KESH_SOURCE_DIR naming the source tree";
    const uid_t owner = testsupport::SystemUser("daemon", 1, 1).uid;
    const gid_t users = testsupport::SystemGroup("users", 100);
    testsupport::UserIds saver = testsupport::SystemUser("nobody", 65534, 65534);
    saver.groups = {users};

    // The profile's folder is root's, so the save can make no file beside
    // it; the cache is the saver's own.
    const testsupport::TempFolder top("kesh-shared-");
    const fs::path profiles = top.Path() / "profiles";
    const fs::path cache = top.Path() / "cache";
    const fs::path profile = profiles / "shared.pro";
    constexpr fs::perms kRootsFolder = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec; // 0755
    fs::permissions(top.Path(), kRootsFolder);
    fs::create_directory(profiles);
    GiveTo(profiles, 0, 0, kRootsFolder);
    fs::create_directory(cache);
    GiveTo(cache, saver.uid, saver.gid, fs::perms::owner_all);
    fs::copy_file(fs::path(source) / "tests" / "data" / "golden" / "profile_small.pro", profile);
    GiveTo(profile, owner, users, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                      fs::perms::group_write);
    const std::string oldBytes = x11test::ReadFile(profile);

    X11Session session({.windowManager = GetParam(),
                        .programUser = saver,
                        .programEnvironment = {"XDG_CACHE_HOME=" + cache.string()}});
    const Window main = session.StartAndDeclineRead();
    session.ReplaceFileByTyping(main, session.MainItemRect(mainids::kSaveButton), profile.string());
    const auto before = session.Windows();
    // The program takes the next click once the save has ended, and opens
    // the file dialog again; a failed save shows its message first, which
    // keeps the click from the main window.
    session.ClickItem(main, session.MainItemRect(mainids::kSaveButton));
    const Window next = session.WaitForNewWindow("the file dialog again", before);
    EXPECT_TRUE(next.name == "另存为" || next.name == "Save As") << "the save was reported failed\n"
                                                                << session.Describe();
    session.StopProgram();

    const std::string newBytes = x11test::ReadFile(profile);
    EXPECT_TRUE(newBytes != oldBytes) << "the profile kept its old bytes";
    EXPECT_EQ(newBytes.rfind("<?xml", 0), 0u);
    EXPECT_TRUE(newBytes.ends_with("</KeshVuzuvuvudorSoftware>\r\n")) << "the profile is cut short";
    struct stat info {};
    ASSERT_EQ(stat(profile.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, owner);
    EXPECT_EQ(info.st_gid, users);
    EXPECT_EQ(info.st_mode & 07777, 0660u);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(profiles))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"shared.pro"});
    // The journal of the rewrite lay in the profile itself: nothing was made
    // in the saver's cache either.
    EXPECT_TRUE(fs::is_empty(cache));
}

TEST_P(SharedProfileX11, ASaveCutShortOpensAsTheProfileItSaved)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "runs only as root: it gives the profile to daemon:users and runs the program as daemon";
    const char* source = std::getenv("KESH_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "the tests run with KESH_SOURCE_DIR naming the source tree";
    const testsupport::UserIds owner = testsupport::SystemUser("daemon", 1, 1);
    const gid_t users = testsupport::SystemGroup("users", 100);
    const testsupport::TempFolder top("kesh-cutsave-");
    fs::permissions(top.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    const fs::path profiles = top.Path() / "profiles";
    fs::create_directory(profiles);
    GiveTo(profiles, owner.uid, owner.gid, fs::perms::owner_all);
    const fs::path profile = profiles / "shared.pro";
    const fs::path saved = profiles / "saved.pro";

    X11Session session({.windowManager = GetParam(), .programUser = owner});
    const Window main = session.StartAndDeclineRead();
    // The file dialog shows the name's completion list for a file that is
    // there: the configuration is saved over one.
    const auto makeSaved = [&] {
        std::ofstream(saved, std::ios::binary | std::ios::trunc) << "x";
        GiveTo(saved, owner.uid, owner.gid, fs::perms::owner_read | fs::perms::owner_write);
    };
    // What the program saves of its configuration, to set a cut save of it.
    makeSaved();
    session.ReplaceFileByTyping(main, session.MainItemRect(mainids::kSaveButton), saved.string());
    session.WaitUntil("the profile saved", [&] { return x11test::ReadFile(saved).ends_with("Software>\r\n"); });
    const std::string savedBytes = x11test::ReadFile(saved);
    fs::remove(saved);
    const std::string oldBytes = x11test::ReadFile(fs::path(source) / "tests" / "data" / "golden" / "profile_small.pro");
    ASSERT_NE(savedBytes, oldBytes);
    const auto write = [&](const std::string& bytes) {
        std::ofstream(profile, std::ios::binary | std::ios::trunc) << bytes;
        GiveTo(profile, owner.uid, users, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                              fs::perms::group_write);
    };

    // Saves the configuration as saved.pro once an open has ended: the main
    // window drops the clicks of a moment after an open.
    const auto saveAfterOpen = [&] {
        const Window dialog = session.ClickItemUntilAWindowComes(main, session.MainItemRect(mainids::kSaveButton),
                                                                 "a window after a click on Save");
        ASSERT_TRUE(dialog.name == "另存为" || dialog.name == "Save As") << "the open ended in a message\n"
                                                                       << session.Describe();
        session.WaitForFocus("the file dialog", dialog);
        session.DoAndWaitForWindowGone("the file dialog", dialog, [&] { session.Tap(XK_Escape); });
        makeSaved();
        session.ReplaceFileByTyping(main, session.MainItemRect(mainids::kSaveButton), saved.string());
    };

    // A configuration other than the saved one: the old profile's.
    write(oldBytes);
    session.ChooseFileByTyping(main, session.MainItemRect(mainids::kOpenButton), profile.string());
    saveAfterOpen();
    session.WaitUntil("the old profile saved again", [&] { return x11test::ReadFile(saved) == oldBytes; });
    fs::remove(saved);

    // A save of the old profile in place, killed once it committed the new
    // content and wrote it at the start: the new content, the old one's tail
    // and the journal are in the file.
    const std::optional<bool> killed = testsupport::KillAtCall(3, {SYS_fsync, SYS_fdatasync}, [&] {
        const int fd = open(profile.c_str(), O_WRONLY | O_CLOEXEC);
        RewriteInPlace(fd, savedBytes);
    });
    ASSERT_TRUE(killed && *killed);
    ASSERT_NE(x11test::ReadFile(profile), savedBytes);
    session.ChooseFileByTyping(main, session.MainItemRect(mainids::kOpenButton), profile.string());
    saveAfterOpen();
    EXPECT_EQ(x11test::ReadFile(profile), savedBytes) << "the owner's open left the file as it was";
    // The program's configuration is the saved one.
    session.WaitUntil("the configuration saved", [&] { return x11test::ReadFile(saved) == savedBytes; });

    // Cut short by something else: its message, and nothing changes.
    const std::string cut = oldBytes.substr(0, oldBytes.size() / 2);
    write(cut);
    const auto before = session.Windows();
    session.ChooseFileByTyping(main, session.MainItemRect(mainids::kOpenButton), profile.string());
    const Window message = session.WaitForPlaced(
        session.WaitForWindow("the message that the profile is cut short", [&](const Window& w) {
            return w.name == main.name && std::none_of(before.begin(), before.end(), [&](const Window& b) {
                       return b.id == w.id;
                   });
        }));
    session.WaitUntil("the message drawn", [&] { return session.ShowsTextOnAFace(message); });
    session.WaitForFocus("the message", message);
    session.DoAndWaitForWindowGone("the message", message, [&] { session.Tap(XK_Return); });
    EXPECT_EQ(x11test::ReadFile(profile), cut);
    saveAfterOpen();
    session.WaitUntil("the configuration saved again", [&] { return x11test::ReadFile(saved) == savedBytes; });
    session.StopProgram();
}

INSTANTIATE_TEST_SUITE_P(, SharedProfileX11, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "UnderAWindowManager" : "WithoutAWindowManager";
                         });

} // namespace
