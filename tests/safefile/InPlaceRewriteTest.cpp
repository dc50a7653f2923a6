// A rewrite in place cut short anywhere, by a kill or by a lost power that
// keeps some of its writes and not others, reads as the old content or as
// the new one, never a mix, and a journal is known only by its records.
#include "platform/safefile/FileBytes.h"
#include "platform/safefile/InPlaceRewrite.h"
#include "platform/safefile/JournalRecord.h"

#include "tests/support/SystemCallFilter.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UnprivilegedChild.h"

#include <gtest/gtest.h>

#include <fcntl.h>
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

// The file a rewrite leaves once its journal is written and flushed, and
// nothing more: the old content, then from a page past both contents the
// record, the new content and the record again.
std::string Journaled(const std::string& old, const std::string& content)
{
    JournalRecord record;
    record.oldSize = old.size();
    record.start = (std::max(old.size(), content.size()) / JournalRecord::kPage + 1) * JournalRecord::kPage;
    record.newSize = content.size();
    record.newCheck = CheckOf(content);
    std::string file = old;
    file.resize(record.start, '\0');
    return file + record.Encode() + content + record.Encode();
}

std::string Read(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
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
        const auto reads = [](const std::string& bytes) { return std::string(ContentOfFile(bytes).content); };
        EXPECT_FALSE(ContentOfFile(c.old).unsettled);
        EXPECT_EQ(reads(c.old), c.old);
        EXPECT_TRUE(ContentOfFile(journaled).unsettled);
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
        const FileContentRead read = ContentOfFile(lookalikes[i]);
        // The last only fails its commit: its first record still bounds the old content.
        if (i + 1 == lookalikes.size()) {
            EXPECT_EQ(read.content, old) << i;
        } else {
            EXPECT_FALSE(read.unsettled) << i;
            EXPECT_EQ(read.content, lookalikes[i]) << i;
        }
    }
}

// A reader who may not write the file, and one whose writing fails (here at
// a bound on the size of files it may write), read the content the journal
// gives and leave the file as it is; one who may write puts it in order.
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
    };
    struct Case {
        const char* name;
        mode_t mode;
        bool bounded;
        bool settled;
    };
    for (const Case& c : {Case{"read only", 0444, false, false}, Case{"writing fails", 0644, true, false},
                          Case{"writable", 0644, false, true}}) {
        SCOPED_TRACE(c.name);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << journaled;
        ASSERT_TRUE(testsupport::GiveToUnprivilegedUser(file.string()) || ::geteuid() != 0);
        ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
        EXPECT_TRUE(testsupport::RunAsUnprivilegedUser([&] {
            if (c.bounded) {
                const rlimit bound{1000, 1000};
                ::signal(SIGXFSZ, SIG_IGN);
                EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &bound), 0);
            }
            readsContent();
        }));
        EXPECT_EQ(Read(file), c.settled ? content : journaled);
    }
}
