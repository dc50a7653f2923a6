#include "platform/safefile/SaveTemporary.h"

#include "platform/safefile/FilePaths.h"
#include "platform/safefile/LockWait.h"
#include "platform/safefile/LockedFile.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <string_view>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Names tried for a temporary file before giving up.
constexpr int kNameAttempts = 16;
constexpr std::string_view kPrefix = ".kesh-save-";
constexpr std::string_view kSuffix = ".tmp";
constexpr std::size_t kRandomDigits = 8;

std::string FreshName()
{
    std::random_device entropy;
    char random[kRandomDigits + 1];
    std::snprintf(random, sizeof random, "%08x", static_cast<unsigned>(entropy()));
    return std::string(kPrefix) + std::to_string(::getpid()) + "-" + random + std::string(kSuffix);
}

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// Whether name is exactly as FreshName writes one: a pid without sign or
// leading zero, then eight lower-case hex digits.
bool IsTemporaryName(std::string_view name)
{
    if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix))
        return false;
    name.remove_prefix(kPrefix.size());
    name.remove_suffix(kSuffix.size());
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || dash == 0 || name.size() - dash - 1 != kRandomDigits ||
        name.front() == '0')
        return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (i < dash ? (name[i] < '0' || name[i] > '9') : (i > dash && !IsHexDigit(name[i])))
            return false;
    return true;
}

// Whether the name at folder still leads to the open file fd.
bool NameLeadsTo(int folder, const char* name, int fd)
{
    struct stat named {};
    struct stat open {};
    return ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &open) == 0 &&
           SameFile(named, open);
}

// The file at name in folder, when it is a leftover of this user's save that
// was killed; removed.
void RemoveIfLeftOver(int folder, const char* name)
{
    struct stat st {};
    if (::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
        st.st_nlink != 1)
        return;
    const int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    // A live save holds its file locked from the moment it made it.
    if (TakeLock(fd, LOCK_EX, nullptr) == LockTaken::Held && NameLeadsTo(folder, name, fd))
        ::unlinkat(folder, name, 0);
    ::close(fd);
}

}  // namespace

SaveTemporary::SaveTemporary(const std::string& folder, mode_t mode) : folder_(folder)
{
    fd_ = ::open(folder_.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
    if (fd_ >= 0) {
        // Nobody else can reach an unnamed file.
        TakeLock(fd_, LOCK_EX, nullptr);
        return;
    }
    // The file system has no unnamed files: a named one in their place.
    if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)
        OpenNamed(mode);
}

std::unique_ptr<SaveTemporary> SaveTemporary::InMemory()
{
    std::unique_ptr<SaveTemporary> file(new SaveTemporary);
    file->fd_ = ::memfd_create("kesh-save", MFD_CLOEXEC);
    return file;
}

void SaveTemporary::OpenNamed(mode_t mode)
{
    const int folder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    for (int attempt = 0; attempt < kNameAttempts && fd_ < 0; ++attempt) {
        const std::string name = FreshName();
        fd_ = ::openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd_ < 0) {
            if (errno != EEXIST)
                break;
            continue;
        }
        // Until it is locked, a save clearing leftovers may take the file
        // for one: then it is gone, and another name is taken.
        const LockDeadline deadline;
        const LockTaken lock = TakeLock(fd_, LOCK_EX, &deadline);
        const bool locked = lock == LockTaken::Held || lock == LockTaken::Unsupported;
        const bool named = NameLeadsTo(folder, name.c_str(), fd_);
        if (locked && named) {
            name_ = folder_ + "/" + name;
            break;
        }
        if (named)
            ::unlinkat(folder, name.c_str(), 0);
        ::close(fd_);
        fd_ = -1;
    }
    ::close(folder);
}

SaveTemporary::~SaveTemporary()
{
    if (!name_.empty())
        ::unlink(name_.c_str());
    if (fd_ >= 0)
        ::close(fd_);
}

bool SaveTemporary::LinkAs(const std::string& path)
{
    bool linked = ::linkat(fd_, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0;
    if (!linked && errno == EEXIST)
        return false;
    if (!linked) {
        // Linking the descriptor itself may need a privilege; its /proc
        // entry does not.
        linked = ::linkat(AT_FDCWD, DescriptorPath(fd_).c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
    }
    if (linked && !name_.empty() && ::unlink(name_.c_str()) == 0)
        name_.clear();
    return linked;
}

bool SaveTemporary::TakeTemporaryName()
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string name = folder_ + "/" + FreshName();
        if (LinkAs(name)) {
            name_ = name;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool SaveTemporary::RenameOver(const std::string& path)
{
    // Renamed while still open, so still locked: no save clearing leftovers
    // takes it for one.
    const bool renamed = (!name_.empty() || TakeTemporaryName()) && std::rename(name_.c_str(), path.c_str()) == 0;
    if (renamed) {
        name_.clear();
        // The new name reaches the disk with the folder: flushed too, a save
        // reported done outlives a power cut. A folder this user may not read
        // is left to the file system.
        const int folder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            static_cast<void>(::fsync(folder));
            ::close(folder);
        }
    }
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    return renamed && closed;
}

void RemoveLeftoversOfKilledSaves(const std::string& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return;
    while (const dirent* entry = ::readdir(dir))
        if (IsTemporaryName(entry->d_name))
            RemoveIfLeftOver(::dirfd(dir), entry->d_name);
    ::closedir(dir);
}
