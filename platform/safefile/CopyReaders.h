// Who may read the copy of a file's old bytes that a rewrite in place keeps.
#pragma once

#include <sys/stat.h>

// Makes copy, of the open file with stat old, the file's to read as far as
// the saver may: its owner and group, else its group, else the saver's alone;
// its mode bits as the file's, but for those of a group or owner it could not
// be given.
void GiveCopyTheFilesReaders(int copy, int file, const struct stat& old);
