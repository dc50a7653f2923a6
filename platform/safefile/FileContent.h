// Moving a file's bytes between open files, as a save does.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>

// Writes from's bytes, from its start to its end, over to's from its start;
// the count written, or -1.
off_t CopyBytes(int from, int to);

// Makes to's bytes those of from, flushed to disk: to is cut to nothing
// first.
bool ReplaceBytes(int from, int to);

// The bytes of the open file fd, from its start, without copying them where
// the file can be mapped into memory. Only for a file nobody else can cut
// shorter meanwhile, such as a save's own temporary file: a mapped page past
// a file's end ends the process.
class WholeFileView {
public:
    explicit WholeFileView(int fd);
    ~WholeFileView();
    WholeFileView(const WholeFileView&) = delete;
    WholeFileView& operator=(const WholeFileView&) = delete;

    // False where the file could be neither mapped nor read.
    bool Ok() const { return ok_; }
    std::string_view View() const { return view_; }

private:
    void* mapped_ = nullptr;
    std::size_t mappedBytes_ = 0;
    std::string read_;  // where it could not be mapped
    std::string_view view_;
    bool ok_ = false;
};
