// Writing a file's new content into the file itself, for a file that must
// stay the same file (of the same owner and group, under every name it has,
// or in a folder that takes no new file), so that a rewrite cut short at any
// point, by a kill or a lost power, leaves the old content or the new one for
// every reader.
//
// What keeps the content while the rewrite runs is a journal in the file
// itself, past its content: nothing beside it is a copy of it, whatever its
// name or bytes, so no file anyone else may make, and no lock anyone takes on
// one, has a say in what the file holds. Only a user who may write the file
// can put a journal in it, and every user who may read the file, and no
// other, can read it; it lies under every name the file has.
//
// A rewrite first writes, from a page boundary past both contents, a record
// of where each lies and as many zero bytes as the old content ends in, and
// flushes them; then the new content and the same record again, and flushes
// them: the last record commits the new content. Then it writes the new
// content at the file's start, flushes it, and cuts the file to its length.
// A reader (JournaledContent.h) of a file whose last bytes are a committed
// record reads its new content; one whose journal is not committed reads
// the old content, which the first record bounds. Where the file's new size
// reached the disk and the first record did not, the file ends in zero bytes
// from that page boundary: their number past the record's length tells how
// many zero bytes the old content ends in.
//
// Who settles a journal cut short: a save holds the file's exclusive lock
// from start to end (AtomicFile.h), so under that lock no rewrite of it is
// live. A save that may read the file puts it in order before it journals,
// so journals never pile up. An open puts it in order only once the content
// it read loaded whole, and only if it gets the lock at once and the file
// still gives that content (FileBytes.h); any other reader, and every reader
// where the file system takes no locks, reads that content and changes
// nothing.
#pragma once

#include "platform/safefile/JournaledContent.h"

#include <string_view>

// Writes content over file (open for writing, and locked exclusively by the
// caller), the file's reader needing no access to its old content. True once
// the new content is committed: it then is the file's content for every
// reader, even where the file could not be cut to it afterwards. False, with
// the old content the file's, where it could not be committed.
bool RewriteInPlace(int file, std::string_view content);

// Makes the content at place (LocateContent of file, open for reading and
// writing and locked exclusively) the file's only bytes, so that at any
// point the file gives that content to every reader. False where a step
// failed: the file still gives it.
bool SettleInPlace(int file, const ContentPlace& place);
