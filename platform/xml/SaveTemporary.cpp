/*
 * Creates the temporary file with O_TMPFILE where the folder's file system allows it, and
 * otherwise under a fresh name created exclusively. A file without a name gets one by hard link
 * only when RenameOver needs to rename it. name_ records whether a name is held, and the
 * destructor unlinks it, so any path that ends without a successful rename leaves nothing behind.
 * RemoveLeftoversOfKilledSaves reads the pid back out of such names to find files whose process no
 * longer exists.
 */
#include "platform/xml/SaveTemporary.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <signal.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Names tried for a temporary file before giving up.
constexpr int kNameAttempts = 16;
constexpr std::string_view kPrefix = ".kesh-save-";
constexpr std::string_view kSuffix = ".tmp";
constexpr std::size_t kRandomDigits = 8;

// Prefix, pid, a dash and 8 hex digits from std::random_device, then the suffix. ProcessOfName
// accepts exactly this shape.
std::string FreshName()
{
    std::random_device entropy;
    char random[kRandomDigits + 1];
    std::snprintf(random, sizeof random, "%08x", static_cast<unsigned>(entropy()));
    return std::string(kPrefix) + std::to_string(::getpid()) + "-" + random + std::string(kSuffix);
}

// The process whose save named a temporary file so; 0 when name is no such name.
pid_t ProcessOfName(std::string_view name)
{
    if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix))
        return 0;
    name.remove_prefix(kPrefix.size());
    name.remove_suffix(kSuffix.size());
    const std::size_t dash = name.find('-');
    // Exactly kRandomDigits characters must follow the first dash.
    if (dash == std::string_view::npos || name.size() - dash - 1 != kRandomDigits)
        return 0;
    for (const char c : name.substr(dash + 1))
        if ((c < '0' || c > '9') && (c < 'a' || c > 'f'))
            return 0;
    // Digits as the program writes a pid: no sign, no leading zero.
    if (dash == 0 || name.front() < '1' || name.front() > '9')
        return 0;
    pid_t pid = 0;
    const char* end = name.data() + dash;
    const auto [stop, error] = std::from_chars(name.data(), end, pid);
    return error == std::errc() && stop == end ? pid : 0;
}

bool ProcessIsGone(pid_t pid)
{
    // Another user's process that runs is refused a signal, not unknown.
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

SaveTemporary::SaveTemporary(const std::string& folder, mode_t mode) : folder_(folder)
{
    fd_ = ::open(folder_.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
    // Any other failure, such as a missing or unwritable folder, is final: fd_ stays negative and
    // no named file is tried.
    if (fd_ >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
        return;
    // The file system has no unnamed files: a named one in their place.
    for (int attempt = 0; attempt < kNameAttempts && fd_ < 0; ++attempt) {
        name_ = folder_ + "/" + FreshName();
        fd_ = ::open(name_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        // Only a name that is already taken is worth another try.
        if (fd_ < 0 && errno != EEXIST)
            break;
    }
    // The last name tried may belong to another file, so it is dropped, which keeps the destructor
    // from unlinking it.
    if (fd_ < 0)
        name_.clear();
}

SaveTemporary::~SaveTemporary()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (!name_.empty())
        ::unlink(name_.c_str());
}

bool SaveTemporary::LinkAs(const std::string& path)
{
    if (::linkat(fd_, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0)
        return true;
    // errno stays EEXIST, so TakeTemporaryName can try another name.
    if (errno == EEXIST)
        return false;
    // Linking the descriptor itself may need a privilege; its /proc entry
    // does not.
    const std::string byDescriptor = "/proc/self/fd/" + std::to_string(fd_);
    return ::linkat(AT_FDCWD, byDescriptor.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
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
    // An unnamed file first needs a temporary name before it can be renamed.
    const bool named = !name_.empty() || TakeTemporaryName();
    // A failed close counts as failure, since a late write error can surface there. fd_ is cleared
    // whatever the outcome, so the destructor does not close it again.
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    // On failure name_ is kept, so the destructor removes the temporary name. std::rename replaces
    // path in one step.
    if (!named || !closed || std::rename(name_.c_str(), path.c_str()) != 0)
        return false;
    name_.clear();
    return true;
}

void RemoveLeftoversOfKilledSaves(const std::string& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const pid_t pid = ProcessOfName(entry->d_name);
        struct stat st {};
        // AT_SYMLINK_NOFOLLOW judges a link by itself, not by what it leads to, so only a regular
        // file itself is removed.
        if (pid > 0 && ProcessIsGone(pid) && ::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode))
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}
