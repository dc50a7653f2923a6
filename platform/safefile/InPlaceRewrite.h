// Writing a file's new bytes into the file itself, for a file that must stay
// the same file: of the same owner and group, under every name it has, or in
// a folder that takes no new file.
#pragma once

#include <string>
#include <sys/stat.h>

// Writes the bytes of the open file content, from its start, over file (open
// for reading and writing, locked exclusively by the caller, with stat old,
// at target), as editors save. A whole copy of the old bytes is first made
// and flushed to disk as the rewrite's rollback journal (RollbackJournal.h):
// beside the file, or, where the saver may not write target's folder, in the
// saver's cache folder (CacheFolder.h; the save fails where it has none of
// its own). The file is then cut to nothing and takes the new bytes, so a
// rewrite cut short leaves a beginning of them, which never reads whole, and
// the copy, which the next open or save puts back. The copy is removed once
// the new bytes are flushed; a rewrite that fails puts the old bytes back.
// Who may read the copy: CopyReaders.h. False when any step fails.
bool RewriteInPlace(const std::string& target, int file, const struct stat& old, int content);
