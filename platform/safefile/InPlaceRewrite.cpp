#include "platform/safefile/InPlaceRewrite.h"

#include "platform/safefile/JournalRecord.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::uint64_t kPage = JournalRecord::kPage;
constexpr std::size_t kRecord = JournalRecord::kBytes;
constexpr std::size_t kPiece = 64 * 1024;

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

bool Readable(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && (flags & O_ACCMODE) != O_WRONLY;
}

// How many zero bytes the first size bytes of file end in, as many as a
// journal's first write can tell.
std::size_t TrailingZeros(int file, std::uint64_t size)
{
    char tail[kPage - kRecord];
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(size, sizeof tail));
    if (!DescriptorBytes(file).ReadAt(size - n, tail, n))
        return 0;
    std::size_t zeros = 0;
    while (zeros < n && tail[n - 1 - zeros] == '\0')
        ++zeros;
    return zeros;
}

// Copies size bytes at from to the file's start, which they lie past.
bool CopyToStart(int file, std::uint64_t from, std::uint64_t size)
{
    const DescriptorBytes bytes(file);
    const std::unique_ptr<char[]> piece(new char[kPiece]);
    for (std::uint64_t done = 0; done < size;) {
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(size - done, kPiece));
        if (!bytes.ReadAt(from + done, piece.get(), n) ||
            !WriteAllAt(file, std::string_view(piece.get(), n), static_cast<off_t>(done)))
            return false;
        done += n;
    }
    return true;
}

}  // namespace

bool SettleInPlace(int file, const ContentPlace& place)
{
    if (place.found != ContentPlace::Found::Content)
        return false;
    // A committed journal's content goes to the start, below the journal,
    // which gives it meanwhile; what the file holds past it is then cut.
    if (place.at != 0 && (!CopyToStart(file, place.at, place.size) || ::fsync(file) != 0))
        return false;
    return ::ftruncate(file, static_cast<off_t>(place.size)) == 0 && ::fsync(file) == 0;
}

bool RewriteInPlace(int file, std::string_view content)
{
    struct stat st {};
    if (::fstat(file, &st) != 0 || st.st_size < 0)
        return false;
    auto oldSize = static_cast<std::uint64_t>(st.st_size);
    std::size_t padding = 0;
    if (Readable(file)) {
        // A rewrite cut short before is put in order first: the journal
        // below then holds one content, not a stack of journals.
        const ContentPlace place = LocateContent(DescriptorBytes(file), static_cast<std::size_t>(oldSize));
        if (place.found == ContentPlace::Found::Content && place.unsettled) {
            if (!SettleInPlace(file, place))
                return false;
            oldSize = place.size;
        }
        padding = TrailingZeros(file, oldSize);
    }
    JournalRecord record;
    record.oldSize = oldSize;
    // Past whatever the file holds and past the new content, which is
    // written at the start next.
    record.start = (std::max<std::uint64_t>(oldSize, content.size()) / kPage + 1) * kPage;
    record.newSize = content.size();
    record.newCheck = CheckOf(content);
    const std::string marker = record.Encode();
    const auto start = static_cast<off_t>(record.start);
    const auto journalEnd = static_cast<off_t>(record.start + 2 * kRecord + content.size());

    // Room for all of it first, where the file system reserves it: a disk
    // that fills then fails the rewrite before anything is written.
    if (::fallocate(file, FALLOC_FL_KEEP_SIZE, 0, journalEnd) != 0 && errno != EOPNOTSUPP && errno != ENOSYS) {
        static_cast<void>(::ftruncate(file, static_cast<off_t>(oldSize)));
        return false;
    }
    // The first record goes to disk alone, within one page, so whatever of
    // the rest a crash keeps, the old content's end is known: by the record,
    // or, where only the new size reached the disk, by the padding's length.
    std::string firstWrite = marker;
    firstWrite.append(padding, '\0');
    const off_t rest = start + static_cast<off_t>(kRecord);
    if (!WriteAllAt(file, firstWrite, start) || ::fsync(file) != 0 || !WriteAllAt(file, content, rest) ||
        !WriteAllAt(file, marker, rest + static_cast<off_t>(content.size())) ||
        // A short content leaves padding past the journal: the last record
        // must end the file.
        (journalEnd < rest + static_cast<off_t>(padding) && ::ftruncate(file, journalEnd) != 0) ||
        ::fsync(file) != 0) {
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
