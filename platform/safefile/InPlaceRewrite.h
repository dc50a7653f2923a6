// Writing a file's new bytes into the file itself, for a file that must stay
// the same file: of the same owner and group, under every name it has, or in
// a folder that takes no new file.
#pragma once

#include <string>
#include <sys/stat.h>

// Writes the bytes of the open file content, from its start, over file (open
// for reading and writing, locked by the caller, with stat old, at target),
// as editors save. A whole copy of the old bytes is first put beside it as
// "NAME.copy-before-save" ("...-2" and on where that is taken, NAME cut short
// where the copy's name would not fit), or, where the saver may not write
// target's folder, under that name in the saver's cache folder
// ("$XDG_CACHE_HOME/kesh-vuzuvuvudor", else "~/.cache/kesh-vuzuvuvudor").
// The copy is flushed to disk before the file is touched and removed once the
// new bytes are; a rewrite cut short leaves it there for the user, and one
// that fails puts the old bytes back. The copy has the file's group and mode
// where the saver may give them, and never more readers than the file. False
// when any step fails.
bool RewriteInPlace(const std::string& target, int file, const struct stat& old, int content);
