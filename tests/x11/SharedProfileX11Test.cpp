// A profile shared through its group, in a folder its saver may not write,
// saved over through the Save button and the file dialog by a member of that
// group: the profile takes the new bytes in place, keeping its owner, group
// and mode, and leaves nothing behind, beside it or in the saver's cache.
#include "app/mainwindow/MainWindowIds.h"
#include "tests/support/TempFolder.h"
#include "tests/x11/ChildProcess.h"
#include "tests/x11/X11Session.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/stat.h>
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

INSTANTIATE_TEST_SUITE_P(, SharedProfileX11, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "UnderAWindowManager" : "WithoutAWindowManager";
                         });

} // namespace
