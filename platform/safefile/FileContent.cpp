/*
 * Moves bytes between open files by position, with pread and pwrite, so neither file's offset
 * moves, in 64 KiB chunks. ReplaceBytes empties the target, copies and then flushes, in that
 * order. WholeFileView gives a file's whole content either as a read-only shared mapping or, where
 * mapping fails or the file is empty, as a string read piece by piece; it unmaps the mapping when
 * destroyed.
 */
#include "platform/safefile/FileContent.h"

#include <cerrno>
#include <memory>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;

}  // namespace

off_t CopyBytes(int from, int to)
{
    const std::unique_ptr<char[]> buffer(new char[kChunkBytes]);
    off_t at = 0;
    for (;;) {
        // A read of 0 bytes is the end of from; EINTR is retried at the same offset.
        const ssize_t got = ::pread(from, buffer.get(), kChunkBytes, at);
        if (got == 0)
            return at;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        // Short writes are resumed until the whole chunk is out; a write of 0 bytes counts as
        // failure, so the loop cannot spin.
        for (ssize_t put = 0; put < got;) {
            const ssize_t n = ::pwrite(to, buffer.get() + put, static_cast<std::size_t>(got - put), at + put);
            if (n > 0)
                put += n;
            else if (n == 0 || errno != EINTR)
                return -1;
        }
        at += got;
    }
}

bool ReplaceBytes(int from, int to)
{
    // If a step fails, the later ones do not run; a failed copy leaves to partly written.
    return ::ftruncate(to, 0) == 0 && CopyBytes(from, to) >= 0 && ::fsync(to) == 0;
}

namespace {

// The bytes of fd, from its start, read in pieces.
bool ReadAllBytes(int fd, std::string& bytes)
{
    bytes.clear();
    for (;;) {
        const std::size_t at = bytes.size();
        // Grows, reads, then shrinks to what came: a 100-byte file gives 65536, then 100, then a
        // read of 0 at 100 ends it.
        bytes.resize(at + kChunkBytes);
        const ssize_t got = ::pread(fd, bytes.data() + at, kChunkBytes, static_cast<off_t>(at));
        if (got < 0 && errno == EINTR) {
            bytes.resize(at);
            continue;
        }
        if (got < 0)
            return false;
        bytes.resize(at + static_cast<std::size_t>(got));
        if (got == 0)
            return true;
    }
}

}  // namespace

WholeFileView::WholeFileView(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size < 0)
        return;
    // An empty file is never mapped and is read instead, giving an empty view with ok_ true.
    if (st.st_size > 0) {
        void* const mapped = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_SHARED, fd, 0);
        if (mapped != MAP_FAILED) {
            mapped_ = mapped;
            mappedBytes_ = static_cast<std::size_t>(st.st_size);
            view_ = std::string_view(static_cast<const char*>(mapped), mappedBytes_);
            ok_ = true;
            return;
        }
    }
    ok_ = ReadAllBytes(fd, read_);
    // view_ points into read_, which is why copying is deleted.
    view_ = read_;
}

WholeFileView::~WholeFileView()
{
    if (mapped_)
        ::munmap(mapped_, mappedBytes_);
}
