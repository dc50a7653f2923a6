// Reading a whole file that is to be parsed, with a bound on its size.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// The bytes of a file, read into memory that is not cleared first.
class FileBytes {
public:
    std::string_view View() const { return {data_.get(), size_}; }

    // The bytes of a regular file (path in UTF-8) of at most maxBytes bytes; false, with no
    // bytes, when it is no regular file (a FIFO or a device could block or
    // never end), cannot be read or is larger.
    bool Read(const std::string& path, std::size_t maxBytes);
    // Whether the last Read refused the file for being larger.
    bool TooLarge() const { return tooLarge_; }

private:
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    bool tooLarge_ = false;
};
