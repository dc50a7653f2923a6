// Saving a file so that a failure at any step leaves the previous one intact.
#pragma once

#include "platform/safefile/FileTrouble.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

class SaveTemporary;

// A file written in pieces to a temporary file in the target's folder and,
// on Commit, flushed to disk and renamed over the target. The target is the
// file a write to the path would reach: a link stays a link and the file it
// leads to is replaced. A file its user may not write is refused. A replaced
// file keeps its permissions, owner, group, access list and other extended
// attributes, and gains none (a folder's default access list stays out).
// Where the new file cannot be made so, the old file has other names, or its
// folder takes no new file (the content then waits in memory), the old file
// takes the new content itself, through a journal it holds meanwhile
// (InPlaceRewrite.h). A file that is gone by Commit is made as any new file.
//
// Locks: the old file is locked exclusively (flock) from before it is read
// until the new content is in place, so saves of it by several processes
// take turns and end as one of them, whole, and reads (FileBytes.h) come
// before or after, never during. Where the file system takes no locks the
// save goes on without. The wait is bounded (LockWait.h): a holder that
// keeps the lock fails the save as InUse, with nothing changed.
//
// Destroyed uncommitted, after any failed step, or with its process killed,
// it leaves the target as it was for every reader and nothing beside it
// (where the file system offers unnamed files; elsewhere a killed process
// leaves its named temporary file, which a later save of the same user in
// the folder removes). Killed in a rewrite in place, it leaves the old or the
// new content, as its journal in the file says (FileBytes.h reads it).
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
    // Why Commit failed.
    FileTrouble Trouble() const { return trouble_; }

private:
    bool Replace();
    // Gives the file made for the saver alone the mode a new file has.
    bool MakeAsNewFile();

    std::string target_;
    std::unique_ptr<SaveTemporary> temp_;
    bool inMemory_ = false;  // no file can be made beside the target
    bool ok_ = false;
    bool madePrivate_ = false;  // made for the saver alone, as it replaces a file
    FileTrouble trouble_ = FileTrouble::None;
};

// Writes the parts, in order, as one AtomicFileWriter; false, with the
// temporary file removed, when any step fails.
bool SaveFileAtomically(const std::string& path, std::initializer_list<std::string_view> parts);
