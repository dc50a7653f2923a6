// Reading a whole file that is to be parsed, with a bound on its size.
#pragma once

#include "platform/safefile/FileTrouble.h"
#include "platform/safefile/JournaledContent.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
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
    // committed, else the old. Reading changes nothing.
    bool Read(const std::string& path, std::size_t maxBytes);
    // Why the last Read failed.
    FileTrouble Trouble() const { return trouble_; }

    // Puts the file last read in order where it still holds a journal: to be
    // called once its content was found whole, since what a failed load read
    // must never become the file. A reader who may write the file, and takes
    // its exclusive lock at once, writes the content in it alone, where the
    // file still gives exactly that content; any other reader, one whom
    // another holder of the lock keeps waiting, and every reader where the
    // file system takes no locks changes nothing, for a later open to do.
    void PutInOrder();
    // Frees the content read, keeping what PutInOrder needs.
    void DropContent();

private:
    // A file read whose journal is still in it.
    struct Unsettled {
        std::string target;
        std::size_t maxBytes;
        ContentPlace place;
        std::uint64_t check;  // CheckOf the content read
    };

    struct FreeBytes {
        void operator()(char* bytes) const { std::free(bytes); }
    };

    void Clear();
    // Reads file, no larger than maxBytes, into memory, then its content.
    ContentPlace ReadWhole(const DescriptorBytes& file, std::size_t maxBytes);
    // Reads the content of file, larger than maxBytes, alone.
    ContentPlace ReadContentAlone(const DescriptorBytes& file, std::size_t maxBytes);

    std::unique_ptr<char, FreeBytes> data_;
    std::string_view view_;
    std::optional<Unsettled> unsettled_;
    FileTrouble trouble_ = FileTrouble::None;
};
