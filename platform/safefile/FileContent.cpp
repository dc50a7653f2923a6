#include "platform/safefile/FileContent.h"

#include <cerrno>
#include <memory>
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
        const ssize_t got = ::pread(from, buffer.get(), kChunkBytes, at);
        if (got == 0)
            return at;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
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
    return ::ftruncate(to, 0) == 0 && CopyBytes(from, to) >= 0 && ::fsync(to) == 0;
}

bool ReadAllBytes(int fd, std::size_t maxBytes, std::string& bytes)
{
    bytes.clear();
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0 && static_cast<std::size_t>(st.st_size) <= maxBytes)
        bytes.reserve(static_cast<std::size_t>(st.st_size) + 1);
    for (;;) {
        const std::size_t at = bytes.size();
        if (at > maxBytes)
            return false;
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
            return bytes.size() <= maxBytes;
    }
}
