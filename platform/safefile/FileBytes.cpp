#include "platform/safefile/FileBytes.h"

#include "platform/safefile/FilePaths.h"
#include "platform/safefile/InPlaceRewrite.h"
#include "platform/safefile/JournalRecord.h"
#include "platform/safefile/LockedFile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>

void FileBytes::Clear()
{
    data_.reset();
    view_ = {};
    unsettled_.reset();
}

void FileBytes::DropContent()
{
    data_.reset();
    view_ = {};
}

bool FileBytes::Read(const std::string& path, std::size_t maxBytes)
{
    Clear();
    trouble_ = FileTrouble::Failed;
    // The file a link leads to.
    const std::string target = FinalTarget(path);
    if (target.empty())
        return false;
    const LockedFile file(target, LockedFile::Access::Read, LockDeadline());
    if (file.Is() != LockedFile::State::Held) {
        if (file.Is() == LockedFile::State::InUse)
            trouble_ = FileTrouble::InUse;
        return false;
    }
    const DescriptorBytes bytes(file.Fd());
    const ContentPlace place =
        bytes.Size() <= maxBytes ? ReadWhole(bytes, maxBytes) : ReadContentAlone(bytes, maxBytes);
    if (place.found != ContentPlace::Found::Content) {
        Clear();
        if (place.found == ContentPlace::Found::TooLarge)
            trouble_ = FileTrouble::TooLarge;
        return false;
    }
    if (place.unsettled && file.Locked())
        unsettled_ = Unsettled{target, maxBytes, place, CheckOf(view_)};
    trouble_ = FileTrouble::None;
    return true;
}

ContentPlace FileBytes::ReadWhole(const DescriptorBytes& file, std::size_t maxBytes)
{
    // As large as the content may be: read at once, its content found in
    // memory and moved to its start, the rest given back.
    const auto size = static_cast<std::size_t>(file.Size());
    data_.reset(static_cast<char*>(std::malloc(std::max<std::size_t>(size, 1))));
    if (!data_ || !file.ReadAt(0, data_.get(), size))
        return {};
    const ContentPlace place = LocateContent(MemoryBytes(std::string_view(data_.get(), size)), maxBytes);
    if (place.found != ContentPlace::Found::Content)
        return place;
    const auto kept = static_cast<std::size_t>(place.size);
    if (place.at != 0)
        std::memmove(data_.get(), data_.get() + place.at, kept);
    if (kept < size) {
        if (char* shrunk = static_cast<char*>(std::realloc(data_.get(), std::max<std::size_t>(kept, 1)))) {
            static_cast<void>(data_.release());
            data_.reset(shrunk);
        }
    }
    view_ = std::string_view(data_.get(), kept);
    return place;
}

ContentPlace FileBytes::ReadContentAlone(const DescriptorBytes& file, std::size_t maxBytes)
{
    // Larger than the content may be: what its journals say it holds is read,
    // and nothing more, so the file costs what its content costs.
    const ContentPlace place = LocateContent(file, maxBytes);
    if (place.found != ContentPlace::Found::Content)
        return place;
    const auto size = static_cast<std::size_t>(place.size);
    data_.reset(static_cast<char*>(std::malloc(std::max<std::size_t>(size, 1))));
    if (!data_ || !file.ReadAt(place.at, data_.get(), size))
        return {};
    view_ = std::string_view(data_.get(), size);
    return place;
}

void FileBytes::PutInOrder()
{
    if (!unsettled_)
        return;
    const Unsettled read = std::move(*unsettled_);
    unsettled_.reset();
    // No wait: a reader holding the lock, however long, leaves the file as
    // it is. Opened for writing where this user may.
    const LockedFile file(read.target, LockedFile::Access::Write, LockDeadline(std::chrono::seconds(0)));
    if (file.Is() != LockedFile::State::Held || !file.Locked() || (::fcntl(file.Fd(), F_GETFL) & O_ACCMODE) != O_RDWR)
        return;
    // A save may have come between the read and the lock: only the very
    // content read is put in order.
    const DescriptorBytes bytes(file.Fd());
    const ContentPlace place = LocateContent(bytes, read.maxBytes);
    if (place != read.place || CheckOfBytes(bytes, place.at, place.size) != read.check)
        return;
    static_cast<void>(SettleInPlace(file.Fd(), place));
}
