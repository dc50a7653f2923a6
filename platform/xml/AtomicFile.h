// Saving a file so that a failure at any step leaves the previous one intact.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

class SaveTemporary;

// A file written in pieces to a temporary file in the target's folder and,
// on Commit, flushed to disk and renamed over the target. The target is the
// file a write to the path would reach: a link stays a link and the file it
// leads to is replaced. A file its user may not write is refused, and a
// replaced file keeps its permissions, owner and group. Where the new file
// cannot take the owner or group, or the old file has other names, the old
// file takes the new content itself (see InPlaceRewrite.h). Destroyed
// uncommitted, after any failed step, or with its process killed, it leaves
// the target as it was and nothing beside it (where the file system offers
// unnamed files; elsewhere a killed process leaves its named temporary file,
// which a later save in the folder removes).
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
    std::string target_;
    std::unique_ptr<SaveTemporary> temp_;
    bool inPlace_ = false;
    bool ok_ = false;
};

// Writes the parts, in order, as one AtomicFileWriter; false, with the
// temporary file removed, when any step fails.
bool SaveFileAtomically(const std::wstring& path, std::initializer_list<std::string_view> parts);
