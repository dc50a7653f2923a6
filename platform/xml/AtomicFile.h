// Saving a file so that a failure at any step leaves the previous one intact.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// A file written in pieces to a temporary file in the target's folder and,
// on Commit, flushed to disk and renamed over the target; a replaced file
// keeps its permissions. Destroyed uncommitted, or after any failed step, it
// removes the temporary file and leaves the target as it was.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const std::wstring& path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    bool Write(std::string_view bytes);
    // True when every step succeeded and the file is in place.
    bool Commit();

private:
    void Discard();

    std::string target_;
    std::string temp_;
    int fd_ = -1;
    bool ok_ = false;
};

// Writes the parts, in order, as one AtomicFileWriter; false, with the
// temporary file removed, when any step fails.
bool SaveFileAtomically(const std::wstring& path, std::initializer_list<std::string_view> parts);
