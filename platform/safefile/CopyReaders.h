// Who may read the copy of a file's old bytes that a rewrite in place keeps.
#pragma once

#include <sys/stat.h>

// Makes copy, of the open file with stat old, readable by those who may read
// the file and no one else, as far as the saver may: it takes the file's
// owner and group, else its group; the file's access list, or none where the
// file has none (not the one the copy's folder gives new files); and the
// file's read and write bits, with read and write for the saver where it is
// not the owner. Where the group or the access list cannot be given, the copy
// is the saver's alone (read and write for its owner, no access list).
void GiveCopyTheFilesReaders(int copy, int file, const struct stat& old);
