#include "platform/safefile/JournalRecord.h"

#include <cstring>

namespace {

// Starts with a NUL, which no text file holds, and names its layout.
constexpr char kMarker[8] = {'\0', 'K', 'E', 'S', 'H', 'J', 'N', '1'};
constexpr std::size_t kFields = 4;

void Put(std::string& bytes, std::uint64_t value)
{
    for (int i = 0; i < 8; ++i)
        bytes += static_cast<char>(value >> (8 * i) & 0xFF);
}

std::uint64_t Get(std::string_view bytes, std::size_t at)
{
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

}  // namespace

// Eight bytes a step, each mixed in by a multiply and a shift: any change to
// the bytes or their number changes the check but by chance.
constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ULL;

PieceCheck::PieceCheck(std::uint64_t size) : check_(kMix ^ size) {}

void PieceCheck::Add(std::string_view piece)
{
    while (pendingBytes_ != 0 && !piece.empty()) {
        pending_ |= std::uint64_t{static_cast<unsigned char>(piece.front())} << (8 * pendingBytes_);
        piece.remove_prefix(1);
        if (++pendingBytes_ == 8) {
            check_ = (check_ ^ pending_) * kMix;
            check_ ^= check_ >> 32;
            pending_ = 0;
            pendingBytes_ = 0;
        }
    }
    std::size_t at = 0;
    for (; at + 8 <= piece.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, piece.data() + at, 8);
        check_ = (check_ ^ word) * kMix;
        check_ ^= check_ >> 32;
    }
    for (; at < piece.size(); ++at)
        pending_ |= std::uint64_t{static_cast<unsigned char>(piece[at])} << (8 * pendingBytes_++);
}

std::uint64_t PieceCheck::Value() const
{
    // The last word, short or not, is mixed in whether or not it holds bytes.
    std::uint64_t check = (check_ ^ pending_) * kMix;
    check ^= check >> 29;
    check *= 0xBF58476D1CE4E5B9ULL;
    return check ^ (check >> 32);
}

std::uint64_t CheckOf(std::string_view bytes)
{
    PieceCheck check(bytes.size());
    check.Add(bytes);
    return check.Value();
}

std::string JournalRecord::Encode() const
{
    std::string bytes(kMarker, sizeof kMarker);
    for (const std::uint64_t field : {oldSize, start, newSize, newCheck})
        Put(bytes, field);
    Put(bytes, CheckOf(bytes));
    return bytes;
}

std::optional<JournalRecord> JournalRecord::Decode(std::string_view bytes)
{
    constexpr std::size_t kChecked = sizeof kMarker + 8 * kFields;
    if (bytes.size() < kBytes || std::memcmp(bytes.data(), kMarker, sizeof kMarker) != 0 ||
        Get(bytes, kChecked) != CheckOf(bytes.substr(0, kChecked)))
        return std::nullopt;
    JournalRecord record;
    record.oldSize = Get(bytes, sizeof kMarker);
    record.start = Get(bytes, sizeof kMarker + 8);
    record.newSize = Get(bytes, sizeof kMarker + 16);
    record.newCheck = Get(bytes, sizeof kMarker + 24);
    if (record.start % kPage != 0 || record.oldSize >= record.start || record.newSize >= record.start)
        return std::nullopt;
    return record;
}
