#include "platform/safefile/AtomicFile.h"

#include "platform/safefile/FileAttributes.h"
#include "platform/safefile/FilePaths.h"
#include "platform/safefile/FileContent.h"
#include "platform/safefile/InPlaceRewrite.h"
#include "platform/safefile/LockedFile.h"
#include "platform/safefile/SaveTemporary.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Gives the new file fd the owner and group of old; false where this user may
// not (a member of a group may give its files that group; only root may give
// them another owner).
bool KeepOwners(int fd, const struct stat& old)
{
    struct stat made {};
    if (::fstat(fd, &made) != 0)
        return false;
    if (made.st_uid == old.st_uid && made.st_gid == old.st_gid)
        return true;
    return ::fchown(fd, made.st_uid == old.st_uid ? static_cast<uid_t>(-1) : old.st_uid,
                    made.st_gid == old.st_gid ? static_cast<gid_t>(-1) : old.st_gid) == 0;
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(const std::string& path) : target_(FinalTarget(path))
{
    if (target_.empty())
        return;
    struct stat old {};
    const bool replacing = ::stat(target_.c_str(), &old) == 0;
    // Whether the user may write the file is the kernel's to say: root and
    // access lists overrule the mode bits.
    if (replacing && ::access(target_.c_str(), W_OK) != 0)
        return;
    // Only the saver may read the new bytes before they are the file's; a
    // new file is made as any other.
    madePrivate_ = replacing;
    temp_ = std::make_unique<SaveTemporary>(FolderOf(target_), replacing ? S_IRUSR | S_IWUSR : 0666);
    if (!temp_->IsOpen() && replacing && S_ISREG(old.st_mode) && (errno == EACCES || errno == EPERM)) {
        // A folder that takes no new file: the file takes the new bytes
        // itself, prepared away from the folder.
        temp_ = SaveTemporary::InMemory();
        inMemory_ = true;
    }
    ok_ = temp_->IsOpen();
}

AtomicFileWriter::~AtomicFileWriter() = default;

bool AtomicFileWriter::Write(std::string_view bytes)
{
    std::size_t done = 0;
    while (ok_ && done < bytes.size()) {
        const ssize_t n = ::write(temp_->Fd(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno != EINTR)
                ok_ = false;
            continue;
        }
        done += static_cast<std::size_t>(n);
    }
    return ok_;
}

bool AtomicFileWriter::Commit()
{
    const bool saved = ok_ && Replace();
    if (!saved && trouble_ == FileTrouble::None)
        trouble_ = FileTrouble::Failed;
    ok_ = false;  // nothing more to write
    temp_.reset();
    if (saved)
        RemoveLeftoversOfKilledSaves(FolderOf(target_));
    return saved;
}

bool AtomicFileWriter::Replace()
{
    // Held until the new bytes are in place: another save of the file waits,
    // so two saves at once end as one of them, whole, and a read waits too.
    const LockDeadline deadline;
    const LockedFile old(target_, LockedFile::Access::Write, deadline);
    switch (old.Is()) {
    case LockedFile::State::InUse:
        trouble_ = FileTrouble::InUse;
        return false;
    case LockedFile::State::Failed:
        return false;
    case LockedFile::State::Absent:
    case LockedFile::State::NotRegular:
        return !inMemory_ && MakeAsNewFile() && ::fsync(temp_->Fd()) == 0 && temp_->RenameOver(target_);
    case LockedFile::State::Held:
        break;
    }
    const struct stat& st = old.Stat();
    // A new file in the old one's place is the same file to its users only
    // with its owner, group, every attribute and every name; otherwise the
    // old file takes the new content. The owners go first: giving them
    // clears set-id bits, as setting an access list may.
    if (inMemory_ || st.st_nlink > 1 || !KeepOwners(temp_->Fd(), st) || !CopyAttributes(old.Fd(), temp_->Fd())) {
        // Written from the temporary file's own pages, not a copy of them.
        const WholeFileView content(temp_->Fd());
        return content.Ok() && RewriteInPlace(old.Fd(), content.View());
    }
    return ::fchmod(temp_->Fd(), st.st_mode & 07777) == 0 && ::fsync(temp_->Fd()) == 0 &&
           temp_->RenameOver(target_);
}

bool AtomicFileWriter::MakeAsNewFile()
{
    if (!madePrivate_)
        return true;
    // The file it was to replace is gone: the new one is made as any new
    // file is, its mode and access list from the umask and the folder.
    auto fresh = std::make_unique<SaveTemporary>(FolderOf(target_), 0666);
    if (!fresh->IsOpen() || !ReplaceBytes(temp_->Fd(), fresh->Fd()))
        return false;
    temp_ = std::move(fresh);
    madePrivate_ = false;
    return true;
}

bool SaveFileAtomically(const std::string& path, std::initializer_list<std::string_view> parts)
{
    AtomicFileWriter file(path);
    for (std::string_view part : parts)
        file.Write(part);
    return file.Commit();
}
