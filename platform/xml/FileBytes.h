// Reading a whole file that is to be parsed, with a bound on its size.
#pragma once

#include <cstddef>
#include <string>

// The bytes of a regular file of at most maxBytes bytes; false when it is no
// regular file (a FIFO or a device could block or never end), cannot be read
// or is larger.
bool ReadFileBytes(const std::wstring& path, std::size_t maxBytes, std::string& bytes);
