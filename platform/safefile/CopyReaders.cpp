#include "platform/safefile/CopyReaders.h"

#include <unistd.h>

void GiveCopyTheFilesReaders(int copy, int /*file*/, const struct stat& old)
{
    // What could be given shows in the copy's own stat.
    static_cast<void>(::fchown(copy, old.st_uid, old.st_gid) == 0 ||
                      ::fchown(copy, static_cast<uid_t>(-1), old.st_gid) == 0);
    struct stat made {};
    if (::fstat(copy, &made) != 0)
        return;
    mode_t mode = old.st_mode & (S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH);
    if (made.st_gid != old.st_gid)
        mode &= ~S_IRWXG;
    // The saver could read and write the file, so may its copy.
    if (made.st_uid != old.st_uid)
        mode |= S_IRUSR | S_IWUSR;
    ::fchmod(copy, mode);
}
