// Reading a whole file that is to be parsed, with a bound on its size.
#pragma once

#include "platform/safefile/FileTrouble.h"
#include "platform/safefile/RollbackJournal.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// The bytes of a file, read into memory that is not cleared first.
class FileBytes {
public:
    std::string_view View() const { return {data_.get(), size_}; }

    // The bytes of a regular file (path in UTF-8) of at most maxBytes bytes;
    // false, with no bytes, when it is no regular file (a FIFO or a device
    // could block or never end), cannot be read or is larger. The file is
    // read under a shared lock (flock), so never in the middle of a save
    // (AtomicFile.h), waited for as LockWait.h says (InUse past the bound).
    // A save of it cut short is settled first (RollbackJournal.h; isWhole
    // tells a whole file of its kind): where this user may not, the read
    // fails as CutShort.
    bool Read(const std::string& path, std::size_t maxBytes, WholeCheck isWhole);
    // Why the last Read failed.
    FileTrouble Trouble() const { return trouble_; }

private:
    // Reads the open file fd; false where it cannot or it is too large.
    bool ReadOpen(int fd, std::size_t maxBytes);

    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    FileTrouble trouble_ = FileTrouble::None;
};
