#include "platform/safefile/InPlaceRewrite.h"

#include "platform/safefile/CacheFolder.h"
#include "platform/safefile/CopyReaders.h"
#include "platform/safefile/FileContent.h"
#include "platform/safefile/FilePaths.h"
#include "platform/safefile/RollbackJournal.h"
#include "platform/safefile/SaveTemporary.h"

#include <cerrno>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The copy of file's bytes, made whole and flushed to disk in folder, then
// given the first free name that name(number) gives; empty on failure.
template <class CopyName>
std::string NamedCopy(SaveTemporary& copy, const std::string& folder, int file, const struct stat& old,
                      CopyName&& name)
{
    if (!copy.IsOpen() || CopyBytes(file, copy.Fd()) < 0)
        return {};
    GiveCopyTheFilesReaders(copy.Fd(), file, old);
    if (::fsync(copy.Fd()) != 0)
        return {};
    // The copy is named only once whole: a copy under its name is the file.
    for (int number = 1; number <= kCopyNames; ++number) {
        const std::string copyName = name(number);
        if (copy.LinkAs(copyName)) {
            SyncFolder(folder);
            return copyName;
        }
        if (errno != EEXIST)
            return {};
    }
    return {};
}

}  // namespace

bool RewriteInPlace(const std::string& target, int file, const struct stat& old, int content)
{
    const std::string folder = FolderOf(target);
    auto copy = std::make_unique<SaveTemporary>(folder, S_IRUSR | S_IWUSR);
    std::string copyName;
    if (copy->IsOpen()) {
        copyName = NamedCopy(*copy, folder, file, old, [&](int number) { return CopyNameBeside(target, number); });
    } else if (errno == EACCES || errno == EPERM) {
        const std::string cache = CacheFolder(true);
        if (cache.empty())
            return false;
        copy = std::make_unique<SaveTemporary>(cache, S_IRUSR | S_IWUSR);
        copyName = NamedCopy(*copy, cache, file, old,
                             [&](int number) { return CopyNameInCache(cache, target, old, number); });
    }
    if (copyName.empty())
        return false;

    // Held locked by copy until it is gone: no open takes it for a copy its
    // save left behind.
    const bool rewritten = ReplaceBytes(content, file);
    if (rewritten || ReplaceBytes(copy->Fd(), file)) {
        ::unlink(copyName.c_str());
        SyncFolder(FolderOf(copyName));
    }
    return rewritten;
}
