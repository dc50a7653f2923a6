#include "platform/safefile/RollbackJournal.h"

#include "platform/safefile/CacheFolder.h"
#include "platform/safefile/FileContent.h"
#include "platform/safefile/FilePaths.h"
#include "platform/safefile/LockWait.h"
#include "platform/safefile/LockedFile.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::string_view kCopySuffix = ".copy-before-save";
// More than any file a copy is made of is read: a larger one is not whole.
constexpr std::size_t kMaxCheckedBytes = std::size_t{64} << 20;

// folder + "/" + name + suffix, name cut before a character where the whole
// would pass the file system's bound on a name.
std::string NameWithSuffix(const std::string& folder, std::string_view name, const std::string& suffix)
{
    std::size_t keep = name.size();
    if (keep + suffix.size() > NAME_MAX) {
        keep = NAME_MAX - suffix.size();
        while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
            --keep;
    }
    return folder + "/" + std::string(name.substr(0, keep)) + suffix;
}

std::string NumberedSuffix(std::string suffix, int number)
{
    suffix += kCopySuffix;
    if (number > 1) {
        suffix += '-';
        suffix += std::to_string(number);
    }
    return suffix;
}

std::string_view NameOf(const std::string& path)
{
    return std::string_view(path).substr(path.rfind('/') + 1);
}

// The names where copies of the file may lie: beside it, then in the cache.
std::vector<std::string> CopyNames(const std::string& target, const struct stat& st)
{
    std::vector<std::string> names;
    for (int number = 1; number <= kCopyNames; ++number)
        names.push_back(CopyNameBeside(target, number));
    if (const std::string cache = CacheFolder(false); !cache.empty())
        for (int number = 1; number <= kCopyNames; ++number)
            names.push_back(CopyNameInCache(cache, target, st, number));
    return names;
}

// A hot copy: open, and locked so no save takes it meanwhile.
struct HotCopy {
    std::string name;
    int fd;
};

// The copy at name when it is hot and whole; -1 otherwise.
int OpenHotCopy(const std::string& name, WholeCheck isWhole)
{
    const int fd = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st {};
    std::string bytes;
    // A live save holds its copy locked; a save that is gone, not.
    const LockTaken lock = TakeLock(fd, LOCK_EX, nullptr);
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (lock == LockTaken::Held || lock == LockTaken::Unsupported) &&
        ReadAllBytes(fd, kMaxCheckedBytes, bytes) && isWhole(bytes))
        return fd;
    ::close(fd);
    return -1;
}

// fd, or where it is open for reading only, the same file opened again for
// writing; -1 where this user may not write it.
int Writable(int fd, int& reopened)
{
    if ((::fcntl(fd, F_GETFL) & O_ACCMODE) != O_RDONLY)
        return fd;
    // Through the descriptor, not the path: the very file that is locked.
    reopened = ::open(DescriptorPath(fd).c_str(), O_WRONLY | O_CLOEXEC);
    return reopened;
}

// Whether this user may remove the copy's name from its folder: write and
// search it, and, where it is sticky, own the copy or the folder.
bool MayRemove(const HotCopy& copy)
{
    const std::string folder = FolderOf(copy.name);
    struct stat of {};
    struct stat st {};
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0 || ::stat(folder.c_str(), &of) != 0 ||
        ::fstat(copy.fd, &st) != 0)
        return false;
    const uid_t user = ::geteuid();
    return !(of.st_mode & S_ISVTX) || user == 0 || st.st_uid == user || of.st_uid == user;
}

// Removes the copy's name where it still leads to the copy.
bool RemoveCopy(const HotCopy& copy)
{
    struct stat named {};
    struct stat open {};
    if (::lstat(copy.name.c_str(), &named) != 0 || ::fstat(copy.fd, &open) != 0 || !SameFile(named, open))
        return true;
    if (::unlink(copy.name.c_str()) != 0)
        return false;
    SyncFolder(FolderOf(copy.name));
    return true;
}

}  // namespace

std::string CopyNameBeside(const std::string& target, int number)
{
    return NameWithSuffix(FolderOf(target), NameOf(target), NumberedSuffix("", number));
}

std::string CopyNameInCache(const std::string& cache, const std::string& target, const struct stat& st, int number)
{
    std::string identity(1, '.');
    identity += std::to_string(st.st_dev);
    identity += '-';
    identity += std::to_string(st.st_ino);
    return NameWithSuffix(cache, NameOf(target), NumberedSuffix(identity, number));
}

bool MayHaveCopies(const std::string& target, const struct stat& st)
{
    for (const std::string& name : CopyNames(target, st)) {
        struct stat copy {};
        if (::lstat(name.c_str(), &copy) == 0 && S_ISREG(copy.st_mode))
            return true;
    }
    return false;
}

namespace {

enum class Settling { Settled, NotAllowed, Failed };

Settling Settle(const std::string& target, int fd, const struct stat& st, WholeCheck isWhole)
{
    std::vector<HotCopy> copies;
    for (std::string& name : CopyNames(target, st))
        if (const int copy = OpenHotCopy(name, isWhole); copy >= 0)
            copies.push_back({std::move(name), copy});
    Settling result = Settling::Settled;
    // Nothing changes for a user who could not end it all.
    for (const HotCopy& copy : copies)
        if (!MayRemove(copy))
            result = Settling::NotAllowed;
    if (!copies.empty() && result == Settling::Settled) {
        std::string bytes;
        // A file that does not read whole had its rewrite cut: its old bytes
        // go back. One that does had it finished.
        if (!ReadAllBytes(fd, kMaxCheckedBytes, bytes) || !isWhole(bytes)) {
            int reopened = -1;
            const int writable = Writable(fd, reopened);
            if (writable < 0)
                result = errno == EACCES || errno == EPERM || errno == EROFS ? Settling::NotAllowed : Settling::Failed;
            else if (!ReplaceBytes(copies.front().fd, writable))
                result = Settling::Failed;
            if (reopened >= 0)
                ::close(reopened);
        }
        for (const HotCopy& copy : copies)
            if (result == Settling::Settled && !RemoveCopy(copy))
                result = errno == EACCES || errno == EPERM || errno == EROFS ? Settling::NotAllowed : Settling::Failed;
    }
    for (const HotCopy& copy : copies)
        ::close(copy.fd);
    return result;
}

}  // namespace

FileTrouble SettleHotCopies(const std::string& target, const LockedFile& file, WholeCheck isWhole)
{
    if (!file.Locked())
        return FileTrouble::None;
    switch (Settle(target, file.Fd(), file.Stat(), isWhole)) {
    case Settling::Settled:
        return FileTrouble::None;
    case Settling::NotAllowed:
        return FileTrouble::CutShort;
    case Settling::Failed:
        break;
    }
    return FileTrouble::Failed;
}
