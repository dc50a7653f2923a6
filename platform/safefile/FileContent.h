// Moving a file's bytes between open files, as a save does.
#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>

// Writes from's bytes, from its start to its end, over to's from its start;
// the count written, or -1.
off_t CopyBytes(int from, int to);

// Makes to's bytes those of from, flushed to disk: to is cut to nothing
// first.
bool ReplaceBytes(int from, int to);

// The bytes of the open file fd, from its start; false where it cannot be
// read or holds more than maxBytes.
bool ReadAllBytes(int fd, std::size_t maxBytes, std::string& bytes);
