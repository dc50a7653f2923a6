#include "platform/xml/AtomicFile.h"

#include "platform/xml/XmlText.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Links followed before giving up, as the kernel does.
constexpr int kMaxLinkHops = 40;
// Names tried for a temporary file before giving up.
constexpr int kNameAttempts = 16;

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

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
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
    if (!OpenTemporary())
        return;
    ok_ = !replacing || !S_ISREG(old.st_mode) || ::fchmod(fd_, old.st_mode & 07777) == 0;
}

AtomicFileWriter::~AtomicFileWriter()
{
    Discard();
}

bool AtomicFileWriter::OpenTemporary()
{
    // An unnamed file vanishes with the process that writes it, however it ends.
    fd_ = ::open(FolderOf(target_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd_ >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
        return fd_ >= 0;
    // The file system has no unnamed files: a named one in their place.
    for (int attempt = 0; attempt < kNameAttempts && fd_ < 0; ++attempt) {
        temp_ = FreshTemporaryName();
        fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST)
            break;
    }
    if (fd_ < 0)
        temp_.clear();
    return fd_ >= 0;
}

std::string AtomicFileWriter::FreshTemporaryName() const
{
    std::random_device entropy;
    return target_ + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(entropy());
}

bool AtomicFileWriter::LinkTemporary()
{
    const std::string byDescriptor = "/proc/self/fd/" + std::to_string(fd_);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string name = FreshTemporaryName();
        // Linking the descriptor itself may need a privilege; its /proc entry
        // does not.
        int linked = ::linkat(fd_, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH);
        if (linked != 0 && errno != EEXIST)
            linked = ::linkat(AT_FDCWD, byDescriptor.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
        if (linked == 0) {
            temp_ = name;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

void AtomicFileWriter::Discard()
{
    ok_ = false;
    if (fd_ < 0)
        return;
    ::close(fd_);
    fd_ = -1;
    if (!temp_.empty())
        ::unlink(temp_.c_str());
}

bool AtomicFileWriter::Write(std::string_view bytes)
{
    std::size_t done = 0;
    while (ok_ && done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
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
    if (!ok_ || ::fsync(fd_) != 0 || (temp_.empty() && !LinkTemporary())) {
        Discard();
        return false;
    }
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (!closed || std::rename(temp_.c_str(), target_.c_str()) != 0) {
        ::unlink(temp_.c_str());
        ok_ = false;
        return false;
    }
    ok_ = false;  // committed: nothing more to write or remove
    return true;
}

bool SaveFileAtomically(const std::wstring& path, std::initializer_list<std::string_view> parts)
{
    AtomicFileWriter file(path);
    for (std::string_view part : parts)
        file.Write(part);
    return file.Commit();
}
