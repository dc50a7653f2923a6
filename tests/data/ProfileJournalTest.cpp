// A profile is never read half-saved. A rewrite in place cut short leaves a
// beginning of the new profile, which the loader refuses, and a whole copy
// of the old one, which the next open by a user who may write the profile
// puts back; a user who may not is refused, and nothing changes.
#include "app/data/CAppData.h"

#include "platform/xml/XmlPullReader.h"
#include "platform/xml/XmlText.h"
#include "tests/support/FileContents.h"
#include "tests/support/SystemCallFilter.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UnprivilegedChild.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testsupport::NamesIn;
using testsupport::ReadBytes;

// A state whose profile differs from the default one all through.
std::unique_ptr<CAppData> ChangedState()
{
    auto d = std::make_unique<CAppData>();
    for (int key = 1; key < kKeySlots; ++key) {
        d->KeyLightTable[key][0] = 255 - key;
        d->KeyCounter[key] = key * 1000;
        for (int level = 0; level < kLevels; ++level)
            d->Mode[key][level] = 1;
    }
    return d;
}

std::string SavedBytes(const CAppData& d, const fs::path& path)
{
    EXPECT_TRUE(d.SaveProfile(Utf8ToWide(path.string())));
    return ReadBytes(path);
}

void WriteBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

ProfileStatus Load(const fs::path& path)
{
    ProfileStatus status = ProfileStatus::Done;
    CAppData().LoadProfile(Utf8ToWide(path.string()), &status);
    return status;
}

// Every file a save may leave at the copy's names, beside the profile and in
// a cache folder.
std::set<std::string> CopiesIn(const fs::path& folder)
{
    std::set<std::string> copies;
    if (fs::exists(folder))
        for (const std::string& name : NamesIn(folder))
            if (name.find(".copy-before-save") != std::string::npos)
                copies.insert(name);
    return copies;
}

}  // namespace

// A rewrite cut short is a beginning of the new profile: none of them, but
// the whole, is taken for a profile.
TEST(ProfileJournalTest, NoBeginningOfAProfileIsTakenForOne)
{
    const testsupport::TempFolder folder("kesh_prefix_");
    const std::string whole = SavedBytes(*ChangedState(), folder.Path() / "whole.pro");
    ASSERT_TRUE(XmlPullReader::IsWholeDocument(whole));
    const std::size_t rootEnds = whole.rfind('>') + 1;
    // Every cut near the start and the end, where a document's frame is
    // open or about to close, and cuts all through between.
    std::vector<std::size_t> cuts;
    for (std::size_t cut = 0; cut < rootEnds; cut += cut < 1024 || cut + 1024 > rootEnds ? 1 : 4093)
        cuts.push_back(cut);
    for (const std::size_t cut : cuts)
        ASSERT_FALSE(XmlPullReader::IsWholeDocument(std::string_view(whole).substr(0, cut))) << cut;
    // Through the loader, a few of them, which change nothing.
    for (std::size_t i = 0; i < cuts.size(); i += cuts.size() / 8) {
        WriteBytes(folder.Path() / "cut.pro", whole.substr(0, cuts[i]));
        EXPECT_EQ(Load(folder.Path() / "cut.pro"), ProfileStatus::Unreadable) << cuts[i];
    }
}

// A file of the copy's name that is no whole profile is no copy: it is left
// alone, whatever the profile beside it is.
TEST(ProfileJournalTest, AFileOfTheCopysNameThatIsNoProfileIsLeftAlone)
{
    const testsupport::TempFolder folder("kesh_lookalike_");
    const fs::path profile = folder.Path() / "mine.pro";
    const fs::path lookalike = folder.Path() / "mine.pro.copy-before-save";
    const std::string whole = SavedBytes(*ChangedState(), profile);
    const std::string notes = "my notes, not a profile";
    for (const std::string& bytes : {whole, whole.substr(0, whole.size() / 2)}) {
        WriteBytes(profile, bytes);
        WriteBytes(lookalike, notes);
        EXPECT_EQ(Load(profile), bytes == whole ? ProfileStatus::Done : ProfileStatus::Unreadable);
        EXPECT_EQ(ReadBytes(profile), bytes);
        EXPECT_EQ(ReadBytes(lookalike), notes);
    }
}

// A member of the profile's group saves it in place and is killed at each
// step of the rewrite in turn, its copy beside the profile or in its cache.
// Then a user who may only read, and the owner, who may not write the
// folder, open it: the old or the new profile whole, or refused, and nothing
// changes. Then the member opens it: always the old
// or the new profile whole, the copy gone.
TEST(ProfileJournalTest, ASaveKilledAtAnyStepOfItsRewriteOpensWholeOrNotAtAll)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "files of other users are made as root";
    const gid_t shared = testsupport::SystemGroup("users", 100);
    const testsupport::UserIds owner = testsupport::SystemUser("daemon", 1, 1);
    testsupport::UserIds member = testsupport::UnprivilegedUser();
    member.groups = {shared};
    const testsupport::UserIds reader = testsupport::SystemUser("bin", 2, 2);
    const testsupport::TempFolder work("kesh_journal_");
    ::chmod(work.Path().c_str(), 0755);
    const fs::path cache = work.Path() / "cache";
    fs::create_directories(cache);
    ASSERT_EQ(::chown(cache.c_str(), member.uid, member.gid), 0);
    const fs::path cacheCopies = cache / "kesh-vuzuvuvudor";

    const std::string oldBytes = SavedBytes(CAppData(), work.Path() / "old.pro");
    const auto changed = ChangedState();
    const std::string newBytes = SavedBytes(*changed, work.Path() / "new.pro");
    // The calls of a rewrite that touch a file or a name.
    const std::vector<long> steps = {SYS_pwrite64, SYS_ftruncate, SYS_fsync,    SYS_fdatasync,
                                     SYS_linkat,   SYS_unlink,    SYS_unlinkat, SYS_rename};
    struct Case {
        const char* folder;
        mode_t folderMode;  // the folder is root's, of the group users
    };
    for (const Case& c : {Case{"group's", 0775}, Case{"root's", 0755}}) {
        SCOPED_TRACE(c.folder);
        const fs::path folder = work.Path() / c.folder;
        fs::create_directories(folder);
        ASSERT_EQ(::chown(folder.c_str(), 0, shared), 0);
        ::chmod(folder.c_str(), c.folderMode);
        const fs::path profile = folder / "shared.pro";
        std::optional<bool> killed = true;
        int step = 1;
        for (; killed && *killed; ++step) {
            SCOPED_TRACE("killed at call " + std::to_string(step));
            WriteBytes(profile, oldBytes);
            ASSERT_EQ(::chown(profile.c_str(), owner.uid, shared), 0);
            ASSERT_EQ(::chmod(profile.c_str(), 0664), 0);
            int result[2];
            ASSERT_EQ(::pipe(result), 0);
            EXPECT_TRUE(testsupport::RunAsUser(member, [&] {
                ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
                const std::optional<bool> k =
                    testsupport::KillAtCall(step, steps, [&] { changed->SaveProfile(Utf8ToWide(profile.string())); });
                const char answer = k ? (*k ? 'k' : 'e') : '?';
                EXPECT_EQ(::write(result[1], &answer, 1), 1);
            }));
            ::close(result[1]);
            char answer = '?';
            EXPECT_EQ(::read(result[0], &answer, 1), 1);
            ::close(result[0]);
            killed = answer == '?' ? std::nullopt : std::optional<bool>(answer == 'k');
            ASSERT_TRUE(killed) << "the save could not be held";

            const std::string left = ReadBytes(profile);
            const std::set<std::string> names = NamesIn(folder);
            const std::set<std::string> cached = CopiesIn(cacheCopies);
            // Neither may remove a copy beside the profile; the owner may
            // write the profile.
            for (const testsupport::UserIds& user : {reader, owner}) {
                EXPECT_TRUE(testsupport::RunAsUser(user, [&] {
                    const ProfileStatus status = Load(profile);
                    EXPECT_TRUE(status == ProfileStatus::Unreadable || status == ProfileStatus::CutShort ||
                                (status == ProfileStatus::Done && (left == oldBytes || left == newBytes)))
                        << static_cast<int>(status);
                })) << "uid " << user.uid;
                EXPECT_EQ(ReadBytes(profile), left);
                EXPECT_EQ(NamesIn(folder), names);
                EXPECT_EQ(CopiesIn(cacheCopies), cached);
            }

            EXPECT_TRUE(testsupport::RunAsUser(member, [&] {
                ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
                EXPECT_EQ(Load(profile), ProfileStatus::Done);
            }));
            const std::string opened = ReadBytes(profile);
            EXPECT_TRUE(opened == oldBytes || opened == newBytes) << opened.size() << " bytes";
            EXPECT_EQ(NamesIn(folder), std::set<std::string>{"shared.pro"});
            EXPECT_EQ(CopiesIn(cacheCopies), std::set<std::string>{});
        }
        EXPECT_GT(step, 8) << "a rewrite makes more calls than that";
        EXPECT_EQ(ReadBytes(profile), newBytes);
    }
}
