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
// replaced file keeps its permissions, owner, group, access list and other
// extended attributes. Where the new file cannot take the owner, group or an
// attribute, the old file has other names, or its folder takes no new file
// (the content then waits in memory), the old file takes the new content
// itself (see InPlaceRewrite.h). The old file is locked (flock) from before
// it is read until the new content is in place, so that saves of it by
// several processes take turns and end as one of them, whole; where the file
// system takes no locks the save goes on without. Destroyed uncommitted,
// after any failed step, or with its process killed, it leaves the target as
// it was and nothing beside it (where the file system offers unnamed files;
// elsewhere a killed process leaves its named temporary file, which a later
// save of the same user in the folder removes).
class AtomicFileWriter {
public:
    // path: UTF-8.
    explicit AtomicFileWriter(const std::string& path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    bool Write(std::string_view bytes);
    // True when every step succeeded and the file is in place.
    bool Commit();

private:
    bool Replace();

    std::string target_;
    std::unique_ptr<SaveTemporary> temp_;
    bool inMemory_ = false;  // no file can be made beside the target
    bool ok_ = false;
};

// Writes the parts, in order, as one AtomicFileWriter; false, with the
// temporary file removed, when any step fails.
bool SaveFileAtomically(const std::string& path, std::initializer_list<std::string_view> parts);
