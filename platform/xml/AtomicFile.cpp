#include "platform/xml/AtomicFile.h"

#include "platform/xml/FileAttributes.h"
#include "platform/xml/InPlaceRewrite.h"
#include "platform/xml/LockedFile.h"
#include "platform/xml/SaveTemporary.h"
#include "platform/xml/XmlText.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Links followed before giving up, as the kernel does.
constexpr int kMaxLinkHops = 40;

// The text of the link at path; empty when it cannot be read.
std::string ReadLink(const std::string& path)
{
    std::string text(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink(path.c_str(), text.data(), text.size());
        if (n < 0)
            return {};
        if (static_cast<std::size_t>(n) < text.size()) {
            text.resize(static_cast<std::size_t>(n));
            return text;
        }
        text.resize(text.size() * 2);
    }
}

// The file a write to path reaches: every link at its end followed, each
// relative one from the folder the link lies in. It need not exist yet (a
// dangling link names the file to create). Empty when the links never end.
std::string FinalTarget(std::string path)
{
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        const std::string link = ReadLink(path);
        if (link.empty())
            return {};
        path = link.front() == '/' ? link : path.substr(0, path.rfind('/') + 1) + link;
    }
    return {};
}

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

AtomicFileWriter::AtomicFileWriter(const std::wstring& path) : target_(FinalTarget(WideToUtf8(path)))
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
    ok_ = false;  // nothing more to write
    temp_.reset();
    if (saved)
        RemoveLeftoversOfKilledSaves(FolderOf(target_));
    return saved;
}

bool AtomicFileWriter::Replace()
{
    // Held until the new bytes are in place: another save of the file waits,
    // so two saves at once end as one of them, whole.
    const LockedFile old(target_);
    switch (old.Is()) {
    case LockedFile::State::Failed:
        return false;
    case LockedFile::State::Absent:
    case LockedFile::State::NotRegular:
        return !inMemory_ && ::fsync(temp_->Fd()) == 0 && temp_->RenameOver(target_);
    case LockedFile::State::Held:
        break;
    }
    // A new file in the old one's place is the same file to its users only
    // with its owner, group, every attribute and every name; otherwise the
    // old file takes the new content. The owners go first: giving them
    // clears set-id bits, as setting an access list may.
    const struct stat& st = old.Stat();
    if (inMemory_ || st.st_nlink > 1 || !KeepOwners(temp_->Fd(), st) || !CopyAttributes(old.Fd(), temp_->Fd()))
        return RewriteInPlace(target_, old.Fd(), st, temp_->Fd());
    return ::fchmod(temp_->Fd(), st.st_mode & 07777) == 0 && ::fsync(temp_->Fd()) == 0 &&
           temp_->RenameOver(target_);
}

bool SaveFileAtomically(const std::wstring& path, std::initializer_list<std::string_view> parts)
{
    AtomicFileWriter file(path);
    for (std::string_view part : parts)
        file.Write(part);
    return file.Commit();
}
