// A profile's text as it is saved, put into a buffer that is handed to the
// file each time it fills: the text is never held whole. A text that grows
// past its bound is given up, and its file not written.
#pragma once

#include "platform/safefile/AtomicFile.h"
#include "platform/xml/XmlText.h"

#include <charconv>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

class ProfileText {
public:
    ProfileText(AtomicFileWriter& file, std::size_t maxBytes)
        : file_(file), buffer_(new char[kBufferBytes]), at_(buffer_.get()), maxBytes_(maxBytes)
    {
    }

    void Put(const char* bytes, std::size_t count)
    {
        if (!Room(count))
            return;
        std::memcpy(at_, bytes, count);
        at_ += count;
    }
    template <std::size_t N>
    void Put(const char (&literal)[N])
    {
        Put(literal, N - 1);
    }
    void Put(std::string_view text) { Put(text.data(), text.size()); }
    void Int(int value)
    {
        if (Room(kIntBytes))
            at_ = std::to_chars(at_, at_ + kIntBytes, value).ptr;
    }
    // An attribute value; the writer ends a text at its first NUL.
    void Text(std::wstring_view text);

    // Hands the rest to the file; false when the text was given up or any
    // write failed.
    bool Finish()
    {
        Flush();
        return !failed_;
    }
    // Whether the text was given up for passing its bound.
    bool TooLarge() const { return tooLarge_; }

private:
    static constexpr std::size_t kBufferBytes = 256 * 1024;
    static constexpr std::size_t kIntBytes = 11;
    // Characters escaped at a time: their worst case fills the buffer.
    static constexpr std::size_t kTextRun = kBufferBytes / kMaxEscapedCharBytes;

    // Makes room for count bytes; false once the text has failed.
    bool Room(std::size_t count)
    {
        if (count > static_cast<std::size_t>(buffer_.get() + kBufferBytes - at_)) {
            Flush();
            failed_ = failed_ || count > kBufferBytes;
        }
        return !failed_;
    }
    void Flush();

    AtomicFileWriter& file_;
    std::unique_ptr<char[]> buffer_;
    char* at_;
    std::size_t written_ = 0;
    std::size_t maxBytes_;
    bool failed_ = false;
    bool tooLarge_ = false;
};
