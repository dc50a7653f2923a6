// A rewrite in place cut short anywhere, by a kill or by a lost power that
// keeps some of its writes and not others, reads as the old content or as
// the new one, never a mix, and a journal is known only by its records.
#include "platform/safefile/FileBytes.h"
#include "platform/safefile/InPlaceRewrite.h"
#include "platform/safefile/JournaledContent.h"
#include "platform/safefile/JournalRecord.h"

#include "tests/support/JournaledBytes.h"
#include "tests/support/SystemCallFilter.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UnprivilegedChild.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string Text(std::size_t size, char letter)
{
    std::string text;
    while (text.size() < size)
        text += std::string("<KEY ID=\"") + letter + std::to_string(text.size()) + "\"/>\r\n";
    text.resize(size);
    return text;
}

using testsupport::Journaled;

std::string Read(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// What bytes read as; "unreadable" where they cannot be.
std::string Reads(const std::string& bytes)
{
    const std::optional<FileContentRead> read = ContentOfFile(bytes);
    return read ? std::string(read->content) : std::string("unreadable");
}

bool Unsettled(const std::string& bytes)
{
    const std::optional<FileContentRead> read = ContentOfFile(bytes);
    return read && read->unsettled;
}

// text in UTF-16LE or UTF-32LE, with its byte-order mark: it ends in zero
// bytes.
std::string Wide(const std::string& text, std::size_t unit)
{
    std::string wide = unit == 2 ? std::string("\xFF\xFE") : std::string("\xFF\xFE\0\0", 4);
    for (const char c : text) {
        wide += c;
        wide.append(unit - 1, '\0');
    }
    return wide;
}

// A rewrite of file, as a user who may write it and read it or not,
// killed at the n-th of calls.
std::optional<bool> RewriteKilledAt(const fs::path& file, int access, const std::string& content, int n,
                                    const std::vector<long>& calls)
{
    return testsupport::KillAtCall(n, calls, [&] {
        const int fd = ::open(file.c_str(), access | O_CLOEXEC);
        RewriteInPlace(fd, content);
    });
}

struct Contents {
    const char* name;
    std::string old;
    std::string content;
};

// From at towards end: a byte at a time near either end, where records and
// pages begin and end, and a prime stride between.
std::size_t Step(std::size_t at, std::size_t begin, std::size_t end)
{
    constexpr std::size_t kNear = 128;
    return at < begin + kNear || at + kNear >= end || at % JournalRecord::kPage < kNear ? 1 : 61;
}

const std::vector<Contents>& ContentPairs()
{
    static const std::vector<Contents> pairs = {
        {"longer", Text(5000, 'o'), Text(9000, 'n')},
        {"shorter", Text(9000, 'o'), Text(300, 'n')},
        {"empty before", "", Text(100, 'n')},
        {"a page each", Text(4096, 'o'), Text(4096, 'n')},
    };
    return pairs;
}

}  // namespace

// Killed at the flush of its journal, the rewrite has left exactly the
// journal that the cuts below are made of; let go, it leaves the new
// content alone.
TEST(InPlaceRewriteTest, ARewriteLeavesItsJournalThenTheNewContentAlone)
{
    const testsupport::TempFolder folder("kesh_rewrite_");
    const fs::path file = folder.Path() / "profile.pro";
    for (const Contents& c : ContentPairs()) {
        SCOPED_TRACE(c.name);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.old;
        // The first flush is the first record's, the second the journal's.
        const std::optional<bool> killed = testsupport::KillAtCall(2, {SYS_fsync, SYS_fdatasync}, [&] {
            const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
            RewriteInPlace(fd, c.content);
        });
        ASSERT_TRUE(killed && *killed);
        EXPECT_EQ(Read(file), Journaled(c.old, c.content));

        const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        EXPECT_TRUE(RewriteInPlace(fd, c.content));
        ::close(fd);
        EXPECT_EQ(Read(file), c.content);
    }
}

// Every state a rewrite can be cut in: its first record not yet written, or
// written and flushed with the rest of its journal written up to any byte,
// or with any of that rest's pages lost; once committed, the new content
// written over the old up to any byte; a journal cut short over one that
// was committed, or over one that was not.
TEST(InPlaceRewriteTest, EveryCutReadsAsTheOldContentOrTheNew)
{
    for (const Contents& c : ContentPairs()) {
        SCOPED_TRACE(c.name);
        const std::string journaled = Journaled(c.old, c.content);
        const std::size_t start = journaled.size() - c.content.size() - 2 * JournalRecord::kBytes;
        const std::size_t rest = start + JournalRecord::kBytes;
        const auto reads = Reads;
        EXPECT_FALSE(Unsettled(c.old));
        EXPECT_EQ(reads(c.old), c.old);
        EXPECT_TRUE(Unsettled(journaled));
        EXPECT_EQ(reads(journaled), c.content);

        for (std::size_t cut = rest; cut < journaled.size(); cut += Step(cut, rest, journaled.size()))
            ASSERT_EQ(reads(journaled.substr(0, cut)), c.old) << "journal written up to " << cut;
        for (std::size_t page = start; page < journaled.size(); page += JournalRecord::kPage) {
            std::string lost = journaled;
            const std::size_t from = std::max(page, rest);
            const std::size_t to = std::min(page + JournalRecord::kPage, lost.size());
            std::fill(lost.begin() + static_cast<std::ptrdiff_t>(from), lost.begin() + static_cast<std::ptrdiff_t>(to),
                      '\0');
            EXPECT_EQ(reads(lost), c.old) << "page at " << page << " lost";
        }
        for (std::size_t written = 0; written <= c.content.size(); written += Step(written, 0, c.content.size() + 1)) {
            std::string over = journaled;
            over.replace(0, written, c.content, 0, written);
            ASSERT_EQ(reads(over), c.content) << "new content written up to " << written;
        }

        const std::string again = Text(700, 'a');
        const std::string overCommitted = Journaled(journaled, again);
        EXPECT_EQ(reads(overCommitted), again);
        EXPECT_EQ(reads(overCommitted.substr(0, overCommitted.size() - 1)), c.content);
        const std::string overCut = Journaled(journaled.substr(0, journaled.size() - 1), again);
        EXPECT_EQ(reads(overCut.substr(0, overCut.size() - 1)), c.old);
    }
}

// Bytes that only look like a journal are a file's own content: records
// whose check fails, records not where they say their journal begins, and
// one whose sizes reach past the file. A journal whose new content is not
// what its record says is not committed.
TEST(InPlaceRewriteTest, OnlyAWholeRecordMakesAJournal)
{
    const std::string old = Text(5000, 'o');
    const std::string content = Text(300, 'n');
    const std::string journaled = Journaled(old, content);
    const std::size_t start = journaled.size() - content.size() - 2 * JournalRecord::kBytes;
    std::vector<std::string> lookalikes;
    std::string badCheck = journaled;
    badCheck[start + 20] ^= 1;
    badCheck[badCheck.size() - JournalRecord::kBytes + 20] ^= 1;
    lookalikes.push_back(badCheck);
    std::string offPage = old + std::string(1, '\0') + journaled.substr(start);
    lookalikes.push_back(offPage);
    std::string otherContent = journaled;
    otherContent[start + JournalRecord::kBytes + 5] ^= 1;
    // A record whose start and size add up to the file's size only past
    // the largest number: no journal, and nothing read past the file.
    JournalRecord wrapping;
    wrapping.start = ~std::uint64_t{0} / JournalRecord::kPage * JournalRecord::kPage;
    wrapping.newSize = 200 - 2 * JournalRecord::kBytes - wrapping.start;
    lookalikes.push_back(std::string(200 - JournalRecord::kBytes, 'x') + wrapping.Encode());
    lookalikes.push_back(otherContent);
    for (std::size_t i = 0; i < lookalikes.size(); ++i) {
        // The last only fails its commit: its first record still bounds the old content.
        if (i + 1 == lookalikes.size()) {
            EXPECT_EQ(Reads(lookalikes[i]), old) << i;
        } else {
            EXPECT_FALSE(Unsettled(lookalikes[i])) << i;
            EXPECT_EQ(Reads(lookalikes[i]), lookalikes[i]) << i;
        }
    }
}

// A rewrite's first write whose new size reached the disk while its page
// did not, given back as zero bytes: the file grown from a page boundary by
// a record's length and its padding, all zero. It reads as what the file
// held before, exactly, a committed journal's content included, and a
// reader who may write the file puts just that back. A whole file in UTF-16
// or UTF-32, which ends in zero bytes, is nothing of the kind.
TEST(InPlaceRewriteTest, AFirstWriteLostToAPowerCutReadsAsWhatTheFileHeldBefore)
{
    const testsupport::TempFolder folder("kesh_lostpage_");
    const fs::path file = folder.Path() / "profile.pro";
    const std::string old = Text(5000, 'o');
    const std::string saved = Text(7000, 's');
    struct Case {
        const char* name;
        std::string before;  // the file as the rewrite finds it
        int access;          // the writer's: one who may not read writes no padding
        std::string content;
        std::string holds;   // what before holds for its readers
    };
    const Case cases[] = {
        {"plain", old, O_RDWR, Text(300, 'n'), old},
        {"plain, the new content pages longer", Text(300, 'o'), O_RDWR, Text(20000, 'n'), Text(300, 'o')},
        {"UTF-16LE", Wide(old, 2), O_RDWR, Text(300, 'n'), Wide(old, 2)},
        {"UTF-32LE", Wide(old, 4), O_RDWR, Text(300, 'n'), Wide(old, 4)},
        {"a committed journal", Journaled(old, saved), O_WRONLY, Text(300, 'n'), saved},
        {"a journal cut short", Journaled(old, saved).substr(0, 9000), O_WRONLY, Text(300, 'n'), old},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.before == c.holds) {
            EXPECT_FALSE(Unsettled(c.before));
            EXPECT_EQ(Reads(c.before), c.before);
        }
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.before;
        const std::optional<bool> killed = RewriteKilledAt(file, c.access, c.content, 2, {SYS_pwrite64});
        ASSERT_TRUE(killed && *killed);
        std::string grown = Read(file);
        const std::size_t start = (grown.size() - JournalRecord::kBytes) / JournalRecord::kPage * JournalRecord::kPage;
        ASSERT_GT(start, c.before.size());
        const std::optional<JournalRecord> first = JournalRecord::Decode(std::string_view(grown).substr(start));
        ASSERT_TRUE(first && first->start == start) << "the first write is a record at a page boundary";
        EXPECT_EQ(grown.find_first_not_of('\0', start + JournalRecord::kBytes), std::string::npos);
        EXPECT_EQ(Reads(grown), c.holds);

        std::fill(grown.begin() + static_cast<std::ptrdiff_t>(start), grown.end(), '\0');
        EXPECT_EQ(Reads(grown), c.holds);
        EXPECT_TRUE(Unsettled(grown));
        std::ofstream(file, std::ios::binary | std::ios::trunc) << grown;
        FileBytes bytes;
        ASSERT_TRUE(bytes.Read(file.string(), 30000));
        EXPECT_EQ(bytes.View(), c.holds);
        bytes.PutInOrder();
        EXPECT_EQ(Read(file), c.holds);
    }
}

// A file a save cut short, put in order by an open that loaded it or by a
// save that may read it, either killed at any of its calls: every read
// gives what the file held or, once the save committed, the new content,
// and the next open leaves exactly that.
TEST(InPlaceRewriteTest, PuttingAFileInOrderKilledAnywhereKeepsItsContent)
{
    const testsupport::TempFolder folder("kesh_settlekill_");
    const fs::path file = folder.Path() / "profile.pro";
    const std::string old = Text(5000, 'o');
    const std::string saved = Text(7000, 's');
    const std::string newer = Text(3000, 'n');
    std::string lostOverCommitted = Journaled(old, saved);
    lostOverCommitted.resize((lostOverCommitted.size() / JournalRecord::kPage + 1) * JournalRecord::kPage +
                                 JournalRecord::kBytes,
                             '\0');
    struct State {
        const char* name;
        std::string bytes;
        std::string holds;
    };
    const State states[] = {
        {"committed", Journaled(old, saved), saved},
        {"cut short", Journaled(old, saved).substr(0, 9000), old},
        {"a first write lost over a committed journal", lostOverCommitted, saved},
    };
    const auto open = [&] {
        FileBytes bytes;
        if (bytes.Read(file.string(), 20000))
            bytes.PutInOrder();
    };
    const auto save = [&] {
        const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
        RewriteInPlace(fd, newer);
    };
    for (const State& state : states) {
        SCOPED_TRACE(state.name);
        EXPECT_EQ(Reads(state.bytes), state.holds);
        for (const bool saving : {false, true}) {
            SCOPED_TRACE(saving ? "a save" : "an open");
            std::optional<bool> killed = true;
            int n = 1;
            for (; killed && *killed; ++n) {
                std::ofstream(file, std::ios::binary | std::ios::trunc) << state.bytes;
                killed = testsupport::KillAtCall(n, {SYS_pwrite64, SYS_fsync, SYS_fdatasync, SYS_ftruncate}, [&] {
                    if (saving)
                        save();
                    else
                        open();
                });
                ASSERT_TRUE(killed) << "killed at call " << n;
                const std::string read = Reads(Read(file));
                ASSERT_TRUE(read == state.holds || (saving && read == newer)) << "killed at call " << n;
                open();
                ASSERT_EQ(Read(file), read) << "killed at call " << n;
            }
            EXPECT_GT(n, 3);
            EXPECT_EQ(Read(file), saving ? newer : state.holds);
        }
    }
}

// A reader reads a file's records and its content, each byte once or twice
// at most, however its records nest: here commit records of journals that
// begin halfway down, each over a first record just below it, and a stack
// of journals each of whose commit fails its check.
TEST(InPlaceRewriteTest, AFileCostsItsSizeToReadHoweverItsRecordsNest)
{
    class CountedBytes final : public ByteSource {
    public:
        explicit CountedBytes(std::string_view bytes) : bytes_(bytes) {}
        std::uint64_t Size() const override { return bytes_.Size(); }
        bool ReadAt(std::uint64_t at, char* into, std::size_t size) const override
        {
            read += size;
            return bytes_.ReadAt(at, into, size);
        }
        mutable std::uint64_t read = 0;

    private:
        MemoryBytes bytes_;
    };
    constexpr std::uint64_t kPage = JournalRecord::kPage;
    constexpr std::uint64_t kRecord = JournalRecord::kBytes;
    constexpr std::uint64_t kSize = 256 * kPage;
    const auto put = [](std::string& bytes, std::uint64_t at, const JournalRecord& record) {
        bytes.replace(at, kRecord, record.Encode());
    };

    // At each of a run of ends two pages apart: a commit record whose
    // journal begins halfway down, and a page below it a first record
    // bounding the old content at the next end.
    std::string overFirstRecords(kSize, 'x');
    for (std::uint64_t end = kSize; end > kSize - 120 * kPage; end -= 2 * kPage) {
        JournalRecord half;
        half.start = (end / 2 / kPage + 1) * kPage;
        half.newSize = end - half.start - 2 * kRecord;
        half.newCheck = 1;
        put(overFirstRecords, half.start, half);
        put(overFirstRecords, end - kRecord, half);
        JournalRecord below;
        below.start = end - kPage;
        below.oldSize = end - 2 * kPage;
        put(overFirstRecords, below.start, below);
    }
    // Journals each of which begins halfway up what is left and fails its
    // check, over the one below.
    std::string halves(kSize, 'y');
    for (std::uint64_t end = kSize; end > 4 * kPage;) {
        JournalRecord half;
        half.start = end / 2 / kPage * kPage;
        half.oldSize = half.start - kPage;
        half.newSize = end - half.start - 2 * kRecord;
        half.newCheck = 1;
        put(halves, half.start, half);
        put(halves, end - kRecord, half);
        end = half.oldSize;
    }
    for (const std::string* bytes : {&overFirstRecords, &halves}) {
        const CountedBytes counted(*bytes);
        const ContentPlace place = LocateContent(counted, bytes->size());
        EXPECT_LE(counted.read, 2 * bytes->size());
        EXPECT_NE(place.found, ContentPlace::Found::TooLarge);
    }
}

// Saves cut short once committed, one after another with no open between,
// by a user who may read the profile and by one who may not: every read
// gives the last one's content within a bound of that content's size, and
// the file holds one journal at most where the saver may read it.
TEST(InPlaceRewriteTest, SavesCutShortOneAfterAnotherLeaveTheLastContentReadable)
{
    const testsupport::TempFolder folder("kesh_stacked_");
    const fs::path file = folder.Path() / "profile.pro";
    constexpr std::size_t kBound = 10000;
    for (const int access : {O_RDWR, O_WRONLY}) {
        SCOPED_TRACE(access == O_RDWR ? "may read" : "may not read");
        std::ofstream(file, std::ios::binary | std::ios::trunc) << Text(9000, 'o');
        for (const char saved : {'a', 'b', 'c'}) {
            SCOPED_TRACE(saved);
            const std::string before = Read(file);
            const std::string content = Text(9500, saved);
            // Killed where the file first reads as the new content: once
            // the rewrite committed, before it cut the file.
            for (int n = 1;; ++n) {
                ASSERT_LT(n, 8) << "the rewrite never committed";
                std::ofstream(file, std::ios::binary | std::ios::trunc) << before;
                const std::optional<bool> killed = RewriteKilledAt(file, access, content, n, {SYS_ftruncate});
                ASSERT_TRUE(killed && *killed);
                if (Reads(Read(file)) == content)
                    break;
            }
            EXPECT_TRUE(Unsettled(Read(file)));
            if (access == O_RDWR) {
                EXPECT_LE(Read(file).size(), 2 * kBound + JournalRecord::kPage + 2 * JournalRecord::kBytes);
            }
            FileBytes bytes;
            ASSERT_TRUE(bytes.Read(file.string(), kBound));
            EXPECT_EQ(bytes.View(), content);
        }
        FileBytes bytes;
        ASSERT_TRUE(bytes.Read(file.string(), kBound));
        bytes.PutInOrder();
        EXPECT_EQ(Read(file), Text(9500, 'c'));
    }
}

// A reader who may not write the file, one whose writing fails (here at a
// bound on the size of files it may write), and one whom another reader's
// lock keeps from the file, read the content the journal gives and leave the
// file giving it; one who may write puts it in order, where its content was
// found whole, without waiting for any lock.
TEST(InPlaceRewriteTest, AReaderReadsTheJournalsContentWhetherOrNotItMayPutTheFileInOrder)
{
    const testsupport::TempFolder folder("kesh_settle_");
    ::chmod(folder.Path().c_str(), 0755);
    const fs::path file = folder.Path() / "profile.pro";
    const std::string old = Text(5000, 'o');
    const std::string content = Text(3000, 'n');
    const std::string journaled = Journaled(old, content);
    const auto readsContent = [&] {
        FileBytes bytes;
        EXPECT_TRUE(bytes.Read(file.string(), 10000));
        EXPECT_EQ(bytes.View(), content);
        bytes.PutInOrder();
    };
    struct Case {
        const char* name;
        mode_t mode;
        bool bounded;
        bool lockedByAnother;
        bool settled;
    };
    for (const Case& c : {Case{"read only", 0444, false, false, false}, Case{"writing fails", 0644, true, false, false},
                          Case{"another reader holds its lock", 0644, false, true, false},
                          Case{"writable", 0644, false, false, true}}) {
        SCOPED_TRACE(c.name);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << journaled;
        ASSERT_TRUE(testsupport::GiveToUnprivilegedUser(file.string()) || ::geteuid() != 0);
        ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
        const int other = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(other, 0);
        if (c.lockedByAnother) {
            ASSERT_EQ(::flock(other, LOCK_SH), 0);
        }
        EXPECT_TRUE(testsupport::RunAsUnprivilegedUser([&] {
            if (c.bounded) {
                const rlimit bound{1000, 1000};
                ::signal(SIGXFSZ, SIG_IGN);
                EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &bound), 0);
            }
            readsContent();
        }));
        ::close(other);
        if (c.settled) {
            EXPECT_EQ(Read(file), content);
        } else {
            EXPECT_EQ(Reads(Read(file)), content);
            EXPECT_TRUE(Unsettled(Read(file)));
        }
        if (!c.bounded && c.mode == 0644 && !c.settled) {
            EXPECT_EQ(Read(file), journaled);
            // The lock let go: the next open puts the file in order.
            EXPECT_TRUE(testsupport::RunAsUnprivilegedUser(readsContent));
            EXPECT_EQ(Read(file), content);
        }
    }
}
