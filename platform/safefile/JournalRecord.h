// The record a rewrite in place writes into the file it rewrites, twice: at
// the start of its journal, where it says where the old content ends, and as
// the file's last bytes, where it commits the new content (InPlaceRewrite.h).
// Only a user who may write the file can put a record in it, and a record
// proves itself by its check: nothing else in a file is taken for one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct JournalRecord {
    static constexpr std::size_t kBytes = 48;
    // Journals start on a page boundary, so a reader finds one without
    // knowing where the old content ended.
    static constexpr std::uint64_t kPage = 4096;

    std::uint64_t oldSize = 0;   // the file's size when the rewrite began
    std::uint64_t start = 0;     // where the journal begins: a page past the old and the new content
    std::uint64_t newSize = 0;   // the new content's size; it follows the first record
    std::uint64_t newCheck = 0;  // CheckOf the new content

    bool operator==(const JournalRecord&) const = default;

    std::string Encode() const;
    // The record at bytes' start, where its marker and its check hold and it
    // describes a journal that can be (its start on a page boundary past
    // both contents); none otherwise.
    static std::optional<JournalRecord> Decode(std::string_view bytes);
};

// A check of bytes that tells a torn or cut write from a whole one.
std::uint64_t CheckOf(std::string_view bytes);

// CheckOf bytes that come in pieces, size of them in all, so that a file's
// content is checked without holding all of it.
class PieceCheck {
public:
    explicit PieceCheck(std::uint64_t size);
    void Add(std::string_view piece);
    // CheckOf the pieces added, once they are size bytes.
    std::uint64_t Value() const;

private:
    std::uint64_t check_;
    std::uint64_t pending_ = 0;     // bytes of a word not yet whole
    std::size_t pendingBytes_ = 0;  // how many
};
