#include "platform/safefile/ByteSource.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kBlock = 64 * 1024;
// Reads of at most this many bytes go through the block.
constexpr std::size_t kSmallRead = 4096;

}  // namespace

bool MemoryBytes::ReadAt(std::uint64_t at, char* into, std::size_t size) const
{
    if (at > bytes_.size() || size > bytes_.size() - at)
        return false;
    std::memcpy(into, bytes_.data() + at, size);
    return true;
}

DescriptorBytes::DescriptorBytes(int fd) : fd_(fd)
{
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0)
        size_ = static_cast<std::uint64_t>(st.st_size);
}

DescriptorBytes::~DescriptorBytes()
{
    delete[] block_;
}

bool DescriptorBytes::ReadAt(std::uint64_t at, char* into, std::size_t size) const
{
    if (at > size_ || size > size_ - at)
        return false;
    if (size > kSmallRead)
        return ReadDirect(at, into, size);
    if (blockBytes_ == 0 || at < blockAt_ || at + size > blockAt_ + blockBytes_) {
        // The block around at, aligned, so reads going down the file or up
        // it find the next in the same block.
        if (!block_)
            block_ = new char[kBlock];
        blockAt_ = at / kBlock * kBlock;
        blockBytes_ = static_cast<std::size_t>(std::min<std::uint64_t>(size_ - blockAt_, kBlock));
        if (at + size > blockAt_ + blockBytes_ || !ReadDirect(blockAt_, block_, blockBytes_)) {
            blockBytes_ = 0;
            return ReadDirect(at, into, size);
        }
    }
    std::memcpy(into, block_ + (at - blockAt_), size);
    return true;
}

bool DescriptorBytes::ReadDirect(std::uint64_t at, char* into, std::size_t size) const
{
    while (size > 0) {
        const ssize_t n = ::pread(fd_, into, size, static_cast<off_t>(at));
        if (n < 0 && errno == EINTR)
            continue;
        // A file cut shorter meanwhile is not read as what it was.
        if (n <= 0)
            return false;
        into += n;
        at += static_cast<std::uint64_t>(n);
        size -= static_cast<std::size_t>(n);
    }
    return true;
}
