#include "platform/xml/AtomicFile.h"

#include "platform/xml/XmlText.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

AtomicFileWriter::AtomicFileWriter(const std::wstring& path) : target_(WideToUtf8(path))
{
    if (target_.empty())
        return;
    std::random_device entropy;
    for (int attempt = 0; attempt < 16 && fd_ < 0; ++attempt) {
        temp_ = target_ + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(entropy());
        fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST)
            return;
    }
    if (fd_ < 0)
        return;
    ok_ = true;
    struct stat old {};
    if (::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ok_ = ::fchmod(fd_, old.st_mode & 07777) == 0;
}

AtomicFileWriter::~AtomicFileWriter()
{
    Discard();
}

void AtomicFileWriter::Discard()
{
    ok_ = false;
    if (fd_ < 0)
        return;
    ::close(fd_);
    fd_ = -1;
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
    if (!ok_ || ::fsync(fd_) != 0) {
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
