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
// of where each lies, and flushes it; then the new content and the same
// record again, and flushes them: the last record commits the new content.
// Then it writes the new content at the file's start, flushes it, and cuts
// the file to its length. A reader of a file whose last bytes are a committed
// record reads its new content; one whose journal is not committed reads the
// old content, which the first record bounds.
//
// Who settles a journal cut short: a save holds the file's exclusive lock
// from start to end (AtomicFile.h), so under that lock no rewrite of it is
// live. A reader who holds it and may write the file writes the content the
// journal gives back into the file the same way (FileBytes.h); any other
// reader, and every reader where the file system takes no locks, reads that
// content and changes nothing. A save needs no settling first: its journal
// lies past any earlier one, and its last step leaves its own content alone.
#pragma once

#include <cstddef>
#include <string_view>

// Writes content over file (open for writing, and locked exclusively by the
// caller), the file's reader needing no access to its old content. True once
// the new content is committed: it then is the file's content for every
// reader, even where the file could not be cut to it afterwards. False, with
// the old content the file's, where it could not be committed.
bool RewriteInPlace(int file, std::string_view content);

// What a file whose bytes are these holds for its readers: bytes themselves,
// or, where rewrites of it were cut short, the content their journals give.
struct FileContentRead {
    std::string_view content;
    bool unsettled = false;  // a journal is still in the file
};
FileContentRead ContentOfFile(std::string_view bytes);

// The most bytes a file holds whose content, and whose previous content, are
// at most maxBytes, while a rewrite of it is unsettled.
std::size_t UnsettledFileBound(std::size_t maxBytes);
