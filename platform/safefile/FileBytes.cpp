#include "platform/safefile/FileBytes.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct OpenFile {
    explicit OpenFile(const std::string& path) : fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
    ~OpenFile()
    {
        if (fd >= 0)
            ::close(fd);
    }
    int fd;
};

}  // namespace

bool FileBytes::Read(const std::string& path, std::size_t maxBytes)
{
    data_.reset();
    size_ = 0;
    tooLarge_ = false;
    // Opened without blocking, so a FIFO is refused rather than waited on.
    const OpenFile file(path);
    struct stat info {};
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0)
        return false;
    if (static_cast<std::size_t>(info.st_size) > maxBytes) {
        tooLarge_ = true;
        return false;
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    data_ = std::make_unique_for_overwrite<char[]>(size);
    // A file that shrank meanwhile gives what it still holds.
    while (size_ < size) {
        const ssize_t n = ::read(file.fd, data_.get() + size_, size - size_);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            data_.reset();
            size_ = 0;
            return false;
        }
        size_ += static_cast<std::size_t>(n);
    }
    return true;
}
