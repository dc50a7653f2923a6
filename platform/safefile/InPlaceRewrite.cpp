#include "platform/safefile/InPlaceRewrite.h"

#include "platform/safefile/CacheFolder.h"
#include "platform/safefile/CopyReaders.h"
#include "platform/safefile/FilePaths.h"
#include "platform/safefile/SaveTemporary.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view kCopySuffix = ".copy-before-save";
// Names tried for the copy before giving up.
constexpr int kCopyNames = 16;
constexpr std::size_t kChunkBytes = 64 * 1024;

// The copy's name beside target: target's name, cut before a character where
// the whole would pass the file system's bound, then the suffix.
std::string CopyName(const std::string& target, int number)
{
    const std::size_t nameAt = target.rfind('/') + 1;  // 0 without a folder
    std::string suffix(kCopySuffix);
    if (number > 1) {
        suffix += '-';
        suffix += std::to_string(number);
    }
    std::size_t keep = target.size() - nameAt;
    if (keep + suffix.size() > NAME_MAX) {
        keep = NAME_MAX - suffix.size();
        while (keep > 0 && (static_cast<unsigned char>(target[nameAt + keep]) & 0xC0) == 0x80)
            --keep;
    }
    return target.substr(0, nameAt + keep) + suffix;
}

// Writes from's bytes, from its start to its end, over to's from its start;
// the count written, or -1.
off_t CopyBytes(int from, int to)
{
    const std::unique_ptr<char[]> buffer(new char[kChunkBytes]);
    off_t at = 0;
    for (;;) {
        const ssize_t got = ::pread(from, buffer.get(), kChunkBytes, at);
        if (got == 0)
            return at;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        for (ssize_t put = 0; put < got;) {
            const ssize_t n = ::pwrite(to, buffer.get() + put, static_cast<std::size_t>(got - put), at + put);
            if (n > 0)
                put += n;
            else if (n == 0 || errno != EINTR)
                return -1;
        }
        at += got;
    }
}

// Makes to's bytes those of from, flushed to disk.
bool ReplaceBytes(int from, int to)
{
    const off_t length = CopyBytes(from, to);
    return length >= 0 && ::ftruncate(to, length) == 0 && ::fsync(to) == 0;
}

// Flushes the names in folder to disk, where its file system can.
void SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// The copy of file's bytes, made whole and flushed to disk in folder, then
// named as the copy of target; empty on failure.
std::string NamedCopy(SaveTemporary& copy, const std::string& folder, const std::string& target, int file,
                      const struct stat& old)
{
    if (!copy.IsOpen() || CopyBytes(file, copy.Fd()) < 0)
        return {};
    GiveCopyTheFilesReaders(copy.Fd(), file, old);
    if (::fsync(copy.Fd()) != 0)
        return {};
    // The copy is named only once whole: a copy under its name is the file.
    const std::string namedAs = folder + "/" + target.substr(target.rfind('/') + 1);
    for (int number = 1; number <= kCopyNames; ++number) {
        const std::string name = CopyName(namedAs, number);
        if (copy.LinkAs(name)) {
            SyncFolder(folder);
            return name;
        }
        if (errno != EEXIST)
            return {};
    }
    return {};
}

}  // namespace

bool RewriteInPlace(const std::string& target, int file, const struct stat& old, int content)
{
    std::string folder = FolderOf(target);
    auto copy = std::make_unique<SaveTemporary>(folder, S_IRUSR | S_IWUSR);
    if (!copy->IsOpen() && (errno == EACCES || errno == EPERM)) {
        folder = CacheFolder();
        copy = std::make_unique<SaveTemporary>(folder, S_IRUSR | S_IWUSR);
    }
    const std::string copyName = NamedCopy(*copy, folder, target, file, old);
    if (copyName.empty())
        return false;

    const bool rewritten = ReplaceBytes(content, file);
    if (rewritten || ReplaceBytes(copy->Fd(), file))
        ::unlink(copyName.c_str());
    return rewritten;
}
