#include "platform/safefile/FileBytes.h"

#include "platform/safefile/FilePaths.h"
#include "platform/safefile/LockedFile.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

bool FileBytes::Read(const std::string& path, std::size_t maxBytes, WholeCheck isWhole)
{
    data_.reset();
    size_ = 0;
    trouble_ = FileTrouble::Failed;
    // The file a link leads to, beside which its save's copies lie.
    const std::string target = FinalTarget(path);
    if (target.empty())
        return false;
    const LockDeadline deadline;
    for (;;) {
        LockedFile file(target, LockedFile::Access::Read, deadline);
        if (file.Is() != LockedFile::State::Held) {
            if (file.Is() == LockedFile::State::InUse)
                trouble_ = FileTrouble::InUse;
            return false;
        }
        if (file.Locked() && MayHaveCopies(target, file.Stat())) {
            // Settled under the exclusive lock; a save may take the file
            // while the shared one is given up for it.
            if (!file.MakeExclusive(deadline)) {
                if (file.Is() == LockedFile::State::InUse || deadline.Passed()) {
                    trouble_ = FileTrouble::InUse;
                    return false;
                }
                continue;
            }
            trouble_ = SettleHotCopies(target, file, isWhole);
            if (trouble_ != FileTrouble::None)
                return false;
        }
        return ReadOpen(file.Fd(), maxBytes);
    }
}

bool FileBytes::ReadOpen(int fd, std::size_t maxBytes)
{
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
    // A file that shrank meanwhile gives what it still holds.
    while (size_ < size) {
        const ssize_t n = ::pread(fd, data_.get() + size_, size - size_, static_cast<off_t>(size_));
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
    trouble_ = FileTrouble::None;
    return true;
}
