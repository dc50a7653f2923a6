// A profile is never read half-saved. A save in place keeps its journal in
// the profile itself: a save cut short anywhere opens, for every user who
// may read the profile, as the old profile or the new one whole, and a user
// who may also write it puts it in order. Nothing beside the profile, and
// nothing anyone else may make there, has a say in what it holds. A file cut
// short by anything else is told as cut short, and changes nothing.
#include "app/data/CAppData.h"

#include "platform/xml/XmlPullReader.h"
#include "platform/xml/XmlText.h"
#include "tests/support/AccessLists.h"
#include "tests/support/FileContents.h"
#include "tests/support/JournaledBytes.h"
#include "tests/support/SystemCallFilter.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UnprivilegedChild.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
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
using testsupport::UserIds;

// A state whose profile differs from the default one all through.
std::unique_ptr<CAppData> ChangedState(int by = 0)
{
    auto d = std::make_unique<CAppData>();
    for (int key = 1; key < kKeySlots; ++key) {
        d->KeyLightTable[key][0] = 255 - key - by;
        d->KeyCounter[key] = key * 1000 + by;
        for (int level = 0; level < kLevels; ++level)
            d->Mode[key][level] = 1;
    }
    return d;
}

bool SameProfile(const CAppData& a, const CAppData& b)
{
    return std::memcmp(a.KeyLightTable, b.KeyLightTable, sizeof a.KeyLightTable) == 0 &&
           std::memcmp(a.KeyCounter, b.KeyCounter, sizeof a.KeyCounter) == 0 &&
           std::memcmp(a.Mode, b.Mode, sizeof a.Mode) == 0;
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

ProfileStatus Load(const fs::path& path, CAppData& into)
{
    ProfileStatus status = ProfileStatus::Done;
    into.LoadProfile(Utf8ToWide(path.string()), &status);
    return status;
}

ProfileStatus Load(const fs::path& path)
{
    CAppData d;
    return Load(path, d);
}

// A profile's bytes cut anywhere: near its start and its end, where a
// document's frame is open or about to close, and all through between.
std::vector<std::size_t> Cuts(const std::string& whole)
{
    const std::size_t rootEnds = whole.rfind('>') + 1;
    std::vector<std::size_t> cuts;
    for (std::size_t cut = 1; cut < rootEnds; cut += cut < 1024 || cut + 1024 > rootEnds ? 1 : 4093)
        cuts.push_back(cut);
    return cuts;
}

}  // namespace

// A whole profile followed by a committed journal whose content is no
// profile, or a profile cut short: the open fails as the content deserves,
// and the file stays as it was, byte for byte, whoever opens it. The same
// journal of a whole profile opens, and only then is the file put in order.
TEST(ProfileJournalTest, AJournalOfNoWholeProfileFailsTheOpenAndChangesNothing)
{
    const testsupport::TempFolder folder("kesh_badjournal_");
    const fs::path profile = folder.Path() / "journaled.pro";
    const std::string whole = SavedBytes(*ChangedState(), profile);
    const std::string other = SavedBytes(*ChangedState(4), folder.Path() / "other.pro");
    struct Case {
        const char* name;
        std::string content;
        ProfileStatus status;
    };
    const Case cases[] = {
        {"text", "not a profile", ProfileStatus::Unreadable},
        {"nothing", "", ProfileStatus::Unreadable},
        {"a profile cut short", other.substr(0, other.size() / 2), ProfileStatus::CutShort},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = testsupport::Journaled(whole, c.content);
        WriteBytes(profile, bytes);
        auto d = ChangedState(7);
        EXPECT_EQ(Load(profile, *d), c.status);
        EXPECT_TRUE(SameProfile(*d, *ChangedState(7)));
        EXPECT_EQ(ReadBytes(profile), bytes);
    }
    WriteBytes(profile, testsupport::Journaled(whole, other));
    CAppData d;
    EXPECT_EQ(Load(profile, d), ProfileStatus::Done);
    EXPECT_TRUE(SameProfile(d, *ChangedState(4)));
    EXPECT_EQ(ReadBytes(profile), other);
}

// A profile that still holds a committed journal while another program
// holds its lock to read it: the owner's open gets the journal's profile at
// once and leaves the file to a later open, which puts it in order.
TEST(ProfileJournalTest, AReadersLockLeavesTheOwnersOpenOfAJournalWhole)
{
    const testsupport::TempFolder folder("kesh_readerlock_");
    const fs::path profile = folder.Path() / "journaled.pro";
    const std::string old = SavedBytes(CAppData(), profile);
    const std::string saved = SavedBytes(*ChangedState(2), profile);
    const std::string bytes = testsupport::Journaled(old, saved);
    WriteBytes(profile, bytes);
    const int reader = ::open(profile.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    ASSERT_EQ(::flock(reader, LOCK_SH), 0);
    CAppData d;
    EXPECT_EQ(Load(profile, d), ProfileStatus::Done);
    EXPECT_TRUE(SameProfile(d, *ChangedState(2)));
    EXPECT_EQ(ReadBytes(profile), bytes);
    ::close(reader);
    EXPECT_EQ(Load(profile, d), ProfileStatus::Done);
    EXPECT_EQ(ReadBytes(profile), saved);
}

// Every cut of a profile is a beginning of one, told as cut short; a file
// broken otherwise, or holding no document, is unreadable. Neither changes
// the file or the state.
TEST(ProfileJournalTest, AProfileCutShortIsToldAsSuchAndChangesNothing)
{
    const testsupport::TempFolder folder("kesh_prefix_");
    const std::string whole = SavedBytes(*ChangedState(), folder.Path() / "whole.pro");
    const std::vector<std::size_t> cuts = Cuts(whole);
    for (const std::size_t cut : cuts) {
        XmlPullReader reader(std::string_view(whole).substr(0, cut));
        ASSERT_FALSE(reader.Finish()) << cut;
        ASSERT_TRUE(reader.EndedEarly()) << cut;
    }
    struct Case {
        std::string bytes;
        ProfileStatus status;
    };
    std::vector<Case> cases;
    for (std::size_t i = 0; i < cuts.size(); i += cuts.size() / 8)
        cases.push_back({whole.substr(0, cuts[i]), ProfileStatus::CutShort});
    std::string mismatched = whole;
    mismatched.replace(mismatched.find("</KeyCounter>"), 13, "</KeyCountex>");
    cases.push_back({mismatched, ProfileStatus::Unreadable});
    cases.push_back({mismatched.substr(0, mismatched.size() - 20), ProfileStatus::Unreadable});
    cases.push_back({"", ProfileStatus::Unreadable});
    cases.push_back({"not a profile", ProfileStatus::Unreadable});
    const auto before = ChangedState(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.size());
        WriteBytes(folder.Path() / "cut.pro", c.bytes);
        auto d = ChangedState(7);
        EXPECT_EQ(Load(folder.Path() / "cut.pro", *d), c.status);
        EXPECT_TRUE(SameProfile(*d, *before));
        EXPECT_EQ(ReadBytes(folder.Path() / "cut.pro"), c.bytes);
    }
}

// A file of the name an earlier save gave the copy of a profile's old bytes
// is nothing to the profile: it is left alone, whatever the profile beside
// it is.
TEST(ProfileJournalTest, AFileOfTheCopysNameIsLeftAlone)
{
    const testsupport::TempFolder folder("kesh_lookalike_");
    const fs::path profile = folder.Path() / "mine.pro";
    const fs::path lookalike = folder.Path() / "mine.pro.copy-before-save";
    const std::string whole = SavedBytes(*ChangedState(), profile);
    const std::string other = SavedBytes(CAppData(), folder.Path() / "other.pro");
    fs::remove(folder.Path() / "other.pro");
    for (const std::string& planted : {std::string("my notes, not a profile"), other}) {
        for (const std::string& bytes : {whole, whole.substr(0, whole.size() / 2)}) {
            WriteBytes(profile, bytes);
            WriteBytes(lookalike, planted);
            EXPECT_EQ(Load(profile), bytes == whole ? ProfileStatus::Done : ProfileStatus::CutShort);
            EXPECT_EQ(ReadBytes(profile), bytes);
            EXPECT_EQ(ReadBytes(lookalike), planted);
        }
    }
}

// A user who may write the profile saves it in place and is killed at each
// step of the rewrite in turn: a member of its group in the group's folder,
// in a sticky one and in one it may not write, and a user who may write the
// profile but not read it. Another member of the group, whom the profile's
// access list shuts out, has made files beside it at the names earlier
// saves gave their copies: a whole profile of its own, and a whole XML
// document. Then a user who may only read the profile opens it through a
// second name; the member the list shuts out opens it; the owner and the
// member who saved open it. Each reader gets the old profile or the new one
// whole, the same for all, the owner's open leaves the profile's file just
// that, and the files made beside it stay as they are.
TEST(ProfileJournalTest, ASaveKilledAtAnyStepOfItsRewriteOpensWholeForEveryReader)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "files of other users are made as root";
    const gid_t shared = testsupport::SystemGroup("users", 100);
    const UserIds owner = testsupport::SystemUser("daemon", 1, 1);
    UserIds member = testsupport::UnprivilegedUser();
    member.groups = {shared};
    UserIds planter = testsupport::SystemUser("sys", 3, 3);
    planter.groups = {shared};
    const UserIds reader = testsupport::SystemUser("bin", 2, 2);
    const UserIds writer = testsupport::SystemUser("lp", 7, 7);  // may write the profile, not read it
    using namespace testsupport;
    const std::string list = AccessList({{kUserObj, 6, kAnyone},
                                         {kUser, 4, reader.uid},
                                         {kUser, 0, planter.uid},
                                         {kUser, 2, writer.uid},
                                         {kGroupObj, 6, kAnyone},
                                         {kMask, 6, kAnyone},
                                         {kOther, 0, kAnyone}});

    const testsupport::TempFolder work("kesh_journal_");
    ::chmod(work.Path().c_str(), 0755);
    const fs::path links = work.Path() / "links";
    fs::create_directories(links);
    const CAppData oldState;
    const auto newState = ChangedState();
    const std::string oldBytes = SavedBytes(oldState, work.Path() / "old.pro");
    const std::string newBytes = SavedBytes(*newState, work.Path() / "new.pro");
    const std::string plantedProfile = SavedBytes(*ChangedState(3), work.Path() / "planted.pro");
    const std::vector<std::pair<std::string, std::string>> planted = {
        {"shared.pro.copy-before-save", plantedProfile}, {"shared.pro.copy-before-save-2", "<a/>"}};
    // The calls of a rewrite that touch a file or a name.
    const std::vector<long> steps = {SYS_pwrite64, SYS_ftruncate, SYS_fsync,  SYS_fdatasync, SYS_fallocate,
                                     SYS_linkat,   SYS_unlink,    SYS_unlinkat, SYS_rename};
    struct Case {
        const char* folder;
        uid_t folderOwner;  // of the group users
        mode_t folderMode;
        UserIds saver;
        bool planted;
    };
    const Case cases[] = {
        {"group's", 0, 0775, member, true},
        {"sticky", owner.uid, 01775, member, true},
        {"root's", 0, 0755, member, false},
        {"write-only", 0, 0775, writer, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const fs::path folder = work.Path() / c.folder;
        fs::create_directories(folder);
        ASSERT_EQ(::chown(folder.c_str(), c.folderOwner, shared), 0);
        ::chmod(folder.c_str(), c.folderMode);
        const fs::path profile = folder / "shared.pro";
        const fs::path link = links / (std::string(c.folder) + ".pro");
        std::set<std::string> names = {"shared.pro"};
        if (c.planted)
            for (const auto& [name, bytes] : planted)
                names.insert(name);
        std::optional<bool> killed = true;
        int step = 1;
        for (; killed && *killed; ++step) {
            SCOPED_TRACE("killed at call " + std::to_string(step));
            WriteBytes(profile, oldBytes);
            ASSERT_EQ(::chown(profile.c_str(), owner.uid, shared), 0);
            ASSERT_EQ(::chmod(profile.c_str(), 0660), 0);
            if (::setxattr(profile.c_str(), kAccessList, list.data(), list.size(), 0) != 0)
                GTEST_SKIP() << "the test folder's file system takes no access list: " << std::strerror(errno);
            fs::remove(link);
            fs::create_hard_link(profile, link);
            if (c.planted) {
                EXPECT_TRUE(RunAsUser(planter, [&] {
                    for (const auto& [name, bytes] : planted) {
                        ::unlink((folder / name).c_str());
                        WriteBytes(folder / name, bytes);
                        EXPECT_EQ(ReadBytes(folder / name), bytes);
                    }
                }));
            }
            int result[2];
            ASSERT_EQ(::pipe(result), 0);
            EXPECT_TRUE(RunAsUser(c.saver, [&] {
                const std::optional<bool> k =
                    KillAtCall(step, steps, [&] { newState->SaveProfile(Utf8ToWide(profile.string())); });
                const char answer = k ? (*k ? 'k' : 'e') : '?';
                EXPECT_EQ(::write(result[1], &answer, 1), 1);
            }));
            ::close(result[1]);
            char answer = '?';
            EXPECT_EQ(::read(result[0], &answer, 1), 1);
            ::close(result[0]);
            killed = answer == '?' ? std::nullopt : std::optional<bool>(answer == 'k');
            ASSERT_TRUE(killed) << "the save could not be held";

            const auto plantedAsMade = [&] {
                EXPECT_EQ(NamesIn(folder), names);
                for (const auto& [name, bytes] : planted) {
                    if (c.planted) {
                        EXPECT_EQ(ReadBytes(folder / name), bytes) << name;
                    }
                }
            };
            plantedAsMade();
            // Which profile a user's open gives: 'o'ld, 'n'ew, or what it
            // failed with.
            const auto opened = [&](const UserIds& user, const fs::path& path) {
                int pipe[2];
                EXPECT_EQ(::pipe(pipe), 0);
                EXPECT_TRUE(RunAsUser(user, [&] {
                    CAppData d;
                    const ProfileStatus status = Load(path, d);
                    const char which = status != ProfileStatus::Done ? static_cast<char>('0' + static_cast<int>(status))
                                       : SameProfile(d, oldState)  ? 'o'
                                       : SameProfile(d, *newState) ? 'n'
                                                                   : '?';
                    EXPECT_EQ(::write(pipe[1], &which, 1), 1);
                })) << "uid " << user.uid;
                ::close(pipe[1]);
                char which = 'x';
                EXPECT_EQ(::read(pipe[0], &which, 1), 1);
                ::close(pipe[0]);
                return which;
            };
            const std::string left = ReadBytes(profile);
            const char read = opened(reader, link);
            EXPECT_TRUE(read == 'o' || read == 'n') << read;
            EXPECT_EQ(ReadBytes(profile), left) << "a reader changed the profile";
            EXPECT_EQ(opened(planter, profile), '0' + static_cast<int>(ProfileStatus::Unreadable));
            EXPECT_EQ(ReadBytes(profile), left);
            EXPECT_EQ(opened(owner, link), read);
            EXPECT_EQ(ReadBytes(profile), read == 'o' ? oldBytes : newBytes);
            EXPECT_EQ(opened(member, profile), read);
            EXPECT_EQ(ReadBytes(profile), read == 'o' ? oldBytes : newBytes);
            plantedAsMade();
        }
        EXPECT_GT(step, 6) << "a rewrite makes more calls than that";
        EXPECT_EQ(ReadBytes(profile), newBytes);
    }
}

// Two profiles whose names share their first 238 bytes, in Latin letters and
// in Chinese: a save of one cut short after it committed is the concern of
// that one alone. The other opens as it is, and the first opens as saved.
TEST(ProfileJournalTest, ProfilesWhoseNamesShareTheirStartKeepTheirSavesApart)
{
    const testsupport::TempFolder folder("kesh_longnames_");
    std::string chinese;
    while (chinese.size() < 237)
        chinese += "\xe9\x85\x8d";  // 配
    const CAppData oldState;
    const auto newState = ChangedState();
    const auto otherState = ChangedState(5);
    for (const std::string& start : {std::string(238, 'p'), chinese + "x"}) {
        SCOPED_TRACE(start.size());
        const fs::path first = folder.Path() / (start + "-A.pro");
        const fs::path second = folder.Path() / (start + "-B.pro");
        SavedBytes(oldState, first);
        const std::string secondBytes = SavedBytes(*otherState, second);
        // A second name: the save writes into the file itself.
        fs::create_hard_link(first, folder.Path() / "A's other name.pro");
        const std::optional<bool> killed = testsupport::KillAtCall(
            1, {SYS_ftruncate}, [&] { newState->SaveProfile(Utf8ToWide(first.string())); });
        ASSERT_TRUE(killed && *killed);
        const std::string cut = ReadBytes(first);

        CAppData d;
        EXPECT_EQ(Load(second, d), ProfileStatus::Done);
        EXPECT_TRUE(SameProfile(d, *otherState));
        EXPECT_EQ(ReadBytes(second), secondBytes);
        EXPECT_EQ(ReadBytes(first), cut);
        EXPECT_EQ(Load(first, d), ProfileStatus::Done);
        EXPECT_TRUE(SameProfile(d, *newState));
        EXPECT_EQ(ReadBytes(first), ReadBytes(folder.Path() / "A's other name.pro"));
        fs::remove_all(folder.Path());
        fs::create_directories(folder.Path());
    }
}
