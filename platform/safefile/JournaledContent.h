// What a file holds for its readers where rewrites of it in place were cut
// short (InPlaceRewrite.h): found by the journals' records, walked from the
// file's end, so that reading costs time and memory in proportion to the
// content, however the records in the file nest.
#pragma once

#include "platform/safefile/ByteSource.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

struct ContentPlace {
    enum class Found {
        Content,
        TooLarge,    // the content holds more than the bound
        Unreadable,  // the file cannot be read, or holds more journals than saves leave
    };
    Found found = Found::Unreadable;
    std::uint64_t at = 0;  // 0: the file's start; else within a committed journal
    std::uint64_t size = 0;
    bool unsettled = false;  // the file holds more than its content: a journal

    bool operator==(const ContentPlace&) const = default;
};

// Where the content of file lies: the file itself, or, where rewrites of it
// were cut short, the new content of a committed journal or the old content
// a journal cut short kept. Content of more than maxBytes is TooLarge.
ContentPlace LocateContent(const ByteSource& file, std::size_t maxBytes);

// CheckOf (JournalRecord.h) the size bytes at at, read in pieces; none where
// they cannot be read.
std::optional<std::uint64_t> CheckOfBytes(const ByteSource& file, std::uint64_t at, std::uint64_t size);

// What bytes hold for their readers, as LocateContent finds it; none where
// it is unreadable.
struct FileContentRead {
    std::string_view content;
    bool unsettled = false;
};
std::optional<FileContentRead> ContentOfFile(std::string_view bytes);
