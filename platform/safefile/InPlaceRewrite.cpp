#include "platform/safefile/InPlaceRewrite.h"

#include "platform/safefile/JournalRecord.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::uint64_t kPage = JournalRecord::kPage;
constexpr std::size_t kRecord = JournalRecord::kBytes;

bool WriteAllAt(int fd, std::string_view bytes, off_t at)
{
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
        at += n;
    }
    return true;
}

// The committed journal that bytes end with: its new content.
std::optional<std::string_view> CommittedContent(std::string_view bytes)
{
    if (bytes.size() < 2 * kRecord)
        return std::nullopt;
    const std::string_view last = bytes.substr(bytes.size() - kRecord);
    const std::optional<JournalRecord> record = JournalRecord::Decode(last);
    // Measured from the file's end: a record's sizes, whatever they say,
    // never reach past it.
    if (!record || record->start >= bytes.size() || bytes.size() - record->start != 2 * kRecord + record->newSize ||
        bytes.substr(record->start, kRecord) != last)
        return std::nullopt;
    const std::string_view content = bytes.substr(record->start + kRecord, record->newSize);
    if (CheckOf(content) != record->newCheck)
        return std::nullopt;
    return content;
}

// The journal begun last in bytes that was not committed: where the old
// content it kept ends.
std::optional<std::size_t> UncommittedJournalsOldSize(std::string_view bytes)
{
    if (bytes.size() < kRecord + kPage)
        return std::nullopt;
    for (std::uint64_t at = (bytes.size() - kRecord) / kPage * kPage; at >= kPage; at -= kPage) {
        const std::optional<JournalRecord> record = JournalRecord::Decode(bytes.substr(at, kRecord));
        if (record && record->start == at)
            return record->oldSize;
    }
    return std::nullopt;
}

}  // namespace

bool RewriteInPlace(int file, std::string_view content)
{
    struct stat st {};
    if (::fstat(file, &st) != 0 || st.st_size < 0)
        return false;
    const auto oldSize = static_cast<std::uint64_t>(st.st_size);
    JournalRecord record;
    record.oldSize = oldSize;
    // Past whatever the file holds, a journal cut short earlier included,
    // and past the new content, which is written at the start next.
    record.start = (std::max<std::uint64_t>(oldSize, content.size()) / kPage + 1) * kPage;
    record.newSize = content.size();
    record.newCheck = CheckOf(content);
    const std::string marker = record.Encode();
    std::string journal;
    journal.reserve(kRecord + content.size());
    journal.append(content).append(marker);
    const auto start = static_cast<off_t>(record.start);

    // Room for all of it first, where the file system reserves it: a disk
    // that fills then fails the rewrite before anything is written.
    const off_t room = start + static_cast<off_t>(kRecord + journal.size());
    if (::fallocate(file, FALLOC_FL_KEEP_SIZE, 0, room) != 0 && errno != EOPNOTSUPP && errno != ENOSYS) {
        static_cast<void>(::ftruncate(file, static_cast<off_t>(oldSize)));
        return false;
    }
    // The first record goes to disk alone: written within one page, it is
    // there whole or the file did not grow, so whatever of the rest a crash
    // keeps, the old content's end is known.
    if (!WriteAllAt(file, marker, start) || ::fsync(file) != 0 ||
        !WriteAllAt(file, journal, start + static_cast<off_t>(kRecord)) || ::fsync(file) != 0) {
        // Nothing committed: the old content alone, as before.
        static_cast<void>(::ftruncate(file, static_cast<off_t>(oldSize)) == 0 && ::fsync(file) == 0);
        return false;
    }
    // Committed. What follows tidies the file; a reader meanwhile, or after
    // it failed, reads the new content from the journal.
    static_cast<void>(WriteAllAt(file, content, 0) && ::fsync(file) == 0 &&
                      ::ftruncate(file, static_cast<off_t>(content.size())) == 0 && ::fsync(file) == 0);
    return true;
}

FileContentRead ContentOfFile(std::string_view bytes)
{
    FileContentRead read{bytes};
    // Each rewrite's journal lies past the one before, so the last is
    // settled first: a committed one gives the content, one cut short
    // gives back what the file held before it, which may end in an earlier
    // journal in turn.
    for (;;) {
        if (const std::optional<std::string_view> content = CommittedContent(read.content)) {
            read.content = *content;
            read.unsettled = true;
            return read;
        }
        const std::optional<std::size_t> oldSize = UncommittedJournalsOldSize(read.content);
        if (!oldSize)
            return read;
        read.content = read.content.substr(0, *oldSize);
        read.unsettled = true;
    }
}

std::size_t UnsettledFileBound(std::size_t maxBytes)
{
    // Old content, a page at most of room, the journal: two records and the
    // new content.
    constexpr std::size_t kMost = static_cast<std::size_t>(-1);
    if (maxBytes > (kMost - kPage - 2 * kRecord) / 2)
        return kMost;
    return 2 * maxBytes + kPage + 2 * kRecord;
}
