#include "platform/safefile/JournaledContent.h"

#include "platform/safefile/JournalRecord.h"

#include <algorithm>
#include <memory>

namespace {

constexpr std::uint64_t kPage = JournalRecord::kPage;
constexpr std::uint64_t kRecord = JournalRecord::kBytes;
constexpr std::size_t kPiece = 64 * 1024;
// Saves put a file in order before they journal, where they may read it: only
// saves by users who may not read the file, each cut short with no open
// between, stack journals, and never this many.
constexpr int kMostJournals = 16;
// The zero bytes written after a journal's first record, which say how many
// zero bytes the old content ends in: record and padding fill one page at most.
constexpr std::uint64_t kMostPadding = kPage - kRecord;
// How far past a committed journal's end a check that ends in zero bytes may
// have ended, unpadded by a user who could not read it.
constexpr std::uint64_t kCheckBytes = 8;

class JournalWalk {
public:
    JournalWalk(const ByteSource& file, std::size_t maxBytes)
        : file_(file),
          maxBytes_(maxBytes),
          reach_(maxBytes > UINT64_MAX - 2 * kRecord - kPage ? UINT64_MAX : maxBytes + 2 * kRecord + kPage)
    {
    }

    ContentPlace Place();

private:
    std::optional<JournalRecord> RecordAt(std::uint64_t at);
    std::optional<JournalRecord> LastBegun(std::uint64_t end);
    bool Committed(const JournalRecord& first, std::uint64_t end);
    std::optional<std::uint64_t> BeforeLostRecord(std::uint64_t end, const std::optional<JournalRecord>& begun);
    bool AllZero(std::uint64_t from, std::uint64_t to);
    std::optional<std::uint64_t> EndOfLastNonZero(std::uint64_t before);

    const ByteSource& file_;
    const std::uint64_t maxBytes_;
    // How far below the end of what a journal left its first record lies at
    // most: a whole journal of the largest content, or a first write.
    const std::uint64_t reach_;
    bool failed_ = false;
};

std::optional<JournalRecord> JournalWalk::RecordAt(std::uint64_t at)
{
    char bytes[kRecord];
    if (!file_.ReadAt(at, bytes, kRecord)) {
        failed_ = true;
        return std::nullopt;
    }
    return JournalRecord::Decode(std::string_view(bytes, kRecord));
}

// The journal begun last below end: its first record, on the page boundary
// where it says its journal begins.
std::optional<JournalRecord> JournalWalk::LastBegun(std::uint64_t end)
{
    if (end < kPage + kRecord)
        return std::nullopt;
    const std::uint64_t lowest = end > reach_ ? end - reach_ : 0;
    for (std::uint64_t at = (end - kRecord) / kPage * kPage; at >= kPage && at >= lowest && !failed_; at -= kPage) {
        const std::optional<JournalRecord> record = RecordAt(at);
        if (record && record->start == at)
            return record;
    }
    return std::nullopt;
}

// Whether what ends at end is the journal begun by first, whole up to its
// last record: the same record again.
bool JournalWalk::Committed(const JournalRecord& first, std::uint64_t end)
{
    // Decode keeps start and newSize apart from the largest numbers.
    if (end - first.start != 2 * kRecord + first.newSize)
        return false;
    const std::optional<JournalRecord> last = RecordAt(end - kRecord);
    return last && *last == first;
}

bool JournalWalk::AllZero(std::uint64_t from, std::uint64_t to)
{
    char bytes[kPiece];
    while (from < to) {
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(to - from, kPiece));
        if (!file_.ReadAt(from, bytes, n)) {
            failed_ = true;
            return false;
        }
        if (std::any_of(bytes, bytes + n, [](char c) { return c != '\0'; }))
            return false;
        from += n;
    }
    return true;
}

// Where the bytes before before end that are not zero: 0 where all are zero;
// none where they are zero further than a journal reaches.
std::optional<std::uint64_t> JournalWalk::EndOfLastNonZero(std::uint64_t before)
{
    const std::uint64_t lowest = before > reach_ ? before - reach_ : 0;
    char bytes[kPiece];
    for (std::uint64_t to = before; to > lowest;) {
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(to - lowest, kPiece));
        if (!file_.ReadAt(to - n, bytes, n)) {
            failed_ = true;
            return std::nullopt;
        }
        for (std::size_t i = n; i > 0; --i)
            if (bytes[i - 1] != '\0')
                return to - n + i;
        to -= n;
    }
    return lowest == 0 ? std::optional<std::uint64_t>(0) : std::nullopt;
}

// Where the content ends below a journal's first write that never reached
// the disk though the file's new size did: the file grown from a page
// boundary by a record and its padding, all zero bytes, over the old
// content and zero bytes up to that boundary. The old content ends in its
// last byte that is not zero and as many zero bytes as the padding is long.
// None where end is not so.
std::optional<std::uint64_t> JournalWalk::BeforeLostRecord(std::uint64_t end, const std::optional<JournalRecord>& begun)
{
    if (end < kPage + kRecord)
        return std::nullopt;
    const std::uint64_t start = (end - kRecord) / kPage * kPage;
    const std::uint64_t padding = end - kRecord - start;
    if (padding > kMostPadding)
        return std::nullopt;
    // The journal begun last reaches here: these are its own bytes, lost.
    if (begun && (end <= begun->start + kPage || end <= begun->start + 2 * kRecord + begun->newSize))
        return std::nullopt;
    if (!AllZero(start, end))
        return std::nullopt;
    const std::optional<std::uint64_t> lastNonZero = EndOfLastNonZero(start);
    if (!lastNonZero)
        return std::nullopt;
    std::uint64_t oldEnd = *lastNonZero + padding;
    if (begun) {
        // A committed journal whose check ends in zero bytes: its end.
        const std::uint64_t journalEnd = begun->start + 2 * kRecord + begun->newSize;
        if (journalEnd >= *lastNonZero && journalEnd - *lastNonZero <= kCheckBytes)
            oldEnd = journalEnd;
        if (oldEnd < begun->start + kRecord)
            return std::nullopt;
    }
    if (oldEnd >= start)
        return std::nullopt;
    return oldEnd;
}

ContentPlace JournalWalk::Place()
{
    using Found = ContentPlace::Found;
    std::uint64_t end = file_.Size();
    bool unsettled = false;
    // Each step leaves what the last journal in [0, end) covers for good:
    // its first record lies past what it kept, so no byte is read twice
    // but in a step back over a lost first write.
    for (int journal = 0; journal <= kMostJournals; ++journal) {
        const std::optional<JournalRecord> begun = LastBegun(end);
        if (begun && !failed_ && Committed(*begun, end)) {
            if (begun->newSize > maxBytes_)
                return {Found::TooLarge};
            const std::uint64_t at = begun->start + kRecord;
            const std::optional<std::uint64_t> check = CheckOfBytes(file_, at, begun->newSize);
            if (!check)
                return {Found::Unreadable};
            if (*check == begun->newCheck)
                return {Found::Content, at, begun->newSize, true};
        }
        if (failed_)
            return {Found::Unreadable};
        if (const std::optional<std::uint64_t> oldEnd = BeforeLostRecord(end, begun)) {
            end = *oldEnd;
        } else if (failed_) {
            return {Found::Unreadable};
        } else if (begun) {
            end = begun->oldSize;  // below its start: Decode sees to that
        } else {
            if (end > maxBytes_)
                return {Found::TooLarge};
            return {Found::Content, 0, end, unsettled};
        }
        unsettled = true;
    }
    return {Found::Unreadable};
}

}  // namespace

ContentPlace LocateContent(const ByteSource& file, std::size_t maxBytes)
{
    return JournalWalk(file, maxBytes).Place();
}

std::optional<std::uint64_t> CheckOfBytes(const ByteSource& file, std::uint64_t at, std::uint64_t size)
{
    PieceCheck check(size);
    const std::unique_ptr<char[]> piece(new char[kPiece]);
    while (size > 0) {
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(size, kPiece));
        if (!file.ReadAt(at, piece.get(), n))
            return std::nullopt;
        check.Add(std::string_view(piece.get(), n));
        at += n;
        size -= n;
    }
    return check.Value();
}

std::optional<FileContentRead> ContentOfFile(std::string_view bytes)
{
    const ContentPlace place = LocateContent(MemoryBytes(bytes), bytes.size());
    if (place.found != ContentPlace::Found::Content)
        return std::nullopt;
    return FileContentRead{bytes.substr(place.at, place.size), place.unsettled};
}
