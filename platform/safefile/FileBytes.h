// Reading a whole file that is to be parsed, with a bound on its size.
#pragma once

#include "platform/safefile/FileTrouble.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// The content of a file, read into memory that is not cleared first.
class FileBytes {
public:
    std::string_view View() const { return view_; }

    // The content of a regular file (path in UTF-8) of at most maxBytes
    // bytes; false, with none, when it is no regular file (a FIFO or a device
    // could block or never end), cannot be read or is larger. The file is
    // read under a shared lock (flock), so never in the middle of a save
    // (AtomicFile.h), waited for as LockWait.h says (InUse past the bound).
    // Where a rewrite in place of it was cut short, its content is what the
    // rewrite's journal gives (InPlaceRewrite.h): the new content once
    // committed, else the old. A reader who may write the file settles it
    // then, under an exclusive lock, so that it holds that content alone;
    // one who may not, or where the file system takes no locks, reads it and
    // changes nothing.
    bool Read(const std::string& path, std::size_t maxBytes);
    // Why the last Read failed.
    FileTrouble Trouble() const { return trouble_; }

private:
    // Reads the open file fd; false where it cannot or it is larger than
    // maxBytes.
    bool ReadOpen(int fd, std::size_t maxBytes);
    void Clear();

    std::unique_ptr<char[]> data_;
    std::string_view view_;
    FileTrouble trouble_ = FileTrouble::None;
};
