#include "platform/safefile/CopyReaders.h"

#include "platform/safefile/FileAttributes.h"

#include <cerrno>
#include <string>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

constexpr const char* kAccessList = "system.posix_acl_access";

// Removes fd's access list; true where it has none left.
bool RemoveAccessList(int fd)
{
    return ::fremovexattr(fd, kAccessList) == 0 || errno == ENODATA || errno == ENOTSUP;
}

// Gives copy file's access list, or takes away the one it has where file has
// none.
bool GiveAccessList(int copy, int file)
{
    std::string list;
    if (AttributeValue(file, kAccessList, list))
        return ::fsetxattr(copy, kAccessList, list.data(), list.size(), 0) == 0;
    return (errno == ENODATA || errno == ENOTSUP) && RemoveAccessList(copy);
}

}  // namespace

void GiveCopyTheFilesReaders(int copy, int file, const struct stat& old)
{
    // What could be given shows in the copy's own stat.
    static_cast<void>(::fchown(copy, old.st_uid, old.st_gid) == 0 ||
                      ::fchown(copy, static_cast<uid_t>(-1), old.st_gid) == 0);
    struct stat made {};
    // Another group, or a list naming others or none where the file names
    // them, would let read whom the file shuts out. The list goes before the
    // mode, which then sets its owner, mask and other entries.
    if (::fstat(copy, &made) != 0 || made.st_gid != old.st_gid || !GiveAccessList(copy, file)) {
        RemoveAccessList(copy);
        // Also clears the mask of a list that stays, so that it gives no one.
        ::fchmod(copy, S_IRUSR | S_IWUSR);
        return;
    }
    mode_t mode = old.st_mode & (S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH);
    // The saver could read and write the file, so may its copy.
    if (made.st_uid != old.st_uid)
        mode |= S_IRUSR | S_IWUSR;
    ::fchmod(copy, mode);
}
