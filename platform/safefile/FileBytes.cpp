#include "platform/safefile/FileBytes.h"

#include "platform/safefile/FilePaths.h"
#include "platform/safefile/InPlaceRewrite.h"
#include "platform/safefile/LockedFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes content over the file open as fd, through a journal as a save does;
// nothing where this user may not write it.
void Settle(int fd, std::string_view content)
{
    // Through the descriptor, not the path: the very file that is locked.
    const int writable = ::open(DescriptorPath(fd).c_str(), O_WRONLY | O_CLOEXEC);
    if (writable < 0)
        return;
    static_cast<void>(RewriteInPlace(writable, content));
    ::close(writable);
}

bool MayWrite(int fd)
{
    return ::faccessat(AT_FDCWD, DescriptorPath(fd).c_str(), W_OK, AT_EACCESS) == 0;
}

}  // namespace

void FileBytes::Clear()
{
    data_.reset();
    view_ = {};
}

bool FileBytes::Read(const std::string& path, std::size_t maxBytes)
{
    Clear();
    trouble_ = FileTrouble::Failed;
    // The file a link leads to.
    const std::string target = FinalTarget(path);
    if (target.empty())
        return false;
    const LockDeadline deadline;
    bool settling = false;
    for (;;) {
        LockedFile file(target, LockedFile::Access::Read, deadline);
        if (file.Is() != LockedFile::State::Held) {
            if (file.Is() == LockedFile::State::InUse)
                trouble_ = FileTrouble::InUse;
            return false;
        }
        // A save may take the file while the shared lock is given up for
        // the exclusive one: it is read again under that.
        if (settling && !file.MakeExclusive(deadline)) {
            if (file.Is() == LockedFile::State::InUse || deadline.Passed()) {
                trouble_ = FileTrouble::InUse;
                return false;
            }
            continue;
        }
        if (!ReadOpen(file.Fd(), UnsettledFileBound(maxBytes)))
            return false;
        const FileContentRead read = ContentOfFile(view_);
        if (read.content.size() > maxBytes) {
            Clear();
            trouble_ = FileTrouble::TooLarge;
            return false;
        }
        view_ = read.content;
        if (read.unsettled && file.Locked()) {
            if (!settling && MayWrite(file.Fd())) {
                settling = true;
                continue;
            }
            if (settling)
                Settle(file.Fd(), view_);
        }
        return true;
    }
}

bool FileBytes::ReadOpen(int fd, std::size_t maxBytes)
{
    Clear();
    trouble_ = FileTrouble::Failed;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_size < 0)
        return false;
    if (static_cast<std::size_t>(info.st_size) > maxBytes) {
        trouble_ = FileTrouble::TooLarge;
        return false;
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    data_ = std::make_unique_for_overwrite<char[]>(size);
    std::size_t got = 0;
    // A file that shrank meanwhile gives what it still holds.
    while (got < size) {
        const ssize_t n = ::pread(fd, data_.get() + got, size - got, static_cast<off_t>(got));
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            Clear();
            return false;
        }
        got += static_cast<std::size_t>(n);
    }
    view_ = std::string_view(data_.get(), got);
    trouble_ = FileTrouble::None;
    return true;
}
