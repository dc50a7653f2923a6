// Writing a file's new bytes into the file itself, for a file that must stay
// the same file: of the same owner and group, under every name it has.
#pragma once

#include <string>

// Writes the bytes of the open file content, from its start, over the file at
// target, as editors save: a whole copy of the old bytes is first put beside
// it as "NAME.copy-before-save" ("...-2" and on where that is taken, NAME cut
// short where the copy's name would not fit), flushed to disk, and removed
// once the new bytes are. A rewrite cut short leaves that copy; one that
// fails puts the old bytes back. False when target cannot be both read and
// written, or any step fails.
bool RewriteInPlace(const std::string& target, int content);
