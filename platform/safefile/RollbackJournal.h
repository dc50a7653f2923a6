// The copy of a file's old bytes that a rewrite in place makes first, as a
// rollback journal: made whole and flushed to disk before the file is
// touched, removed once the file holds its new bytes, and held locked by its
// save for as long as the save lives. A copy that no live save holds is hot:
// its save was cut short. Whoever next opens or saves the file, holding its
// lock exclusively, settles it first: where the file does not read whole
// (its rewrite was cut: it is then a beginning of its new bytes, which never
// reads whole), the copy's bytes are put back; either way the copy goes.
#pragma once

#include "platform/safefile/FileTrouble.h"

#include <string>
#include <string_view>
#include <sys/stat.h>

class LockedFile;

// Whether bytes are a whole file of their kind (a whole XML document).
using WholeCheck = bool (*)(std::string_view bytes);

// Names a copy may bear, tried in turn where one is taken.
inline constexpr int kCopyNames = 16;
// Beside target: "NAME.copy-before-save", "NAME.copy-before-save-2" and on.
std::string CopyNameBeside(const std::string& target, int number);
// In the saver's cache folder, where it must say which file it belongs to:
// "NAME.DEVICE-INODE.copy-before-save" and on, for the file with stat st.
std::string CopyNameInCache(const std::string& cache, const std::string& target, const struct stat& st, int number);

// Whether anything bears a copy's name for the file at target with stat st,
// beside it or in this user's cache: only then need an open settle copies.
bool MayHaveCopies(const std::string& target, const struct stat& st);

// With file at target locked exclusively: settles every hot copy of it,
// beside it or in this user's cache. A file at a copy's name is taken for
// one only when it is itself whole; anything else there, or one this user
// may not read, is left alone. CutShort where this user may not end it all
// (write the file where it must, remove every copy): nothing changes then.
// Where the file system takes no locks nothing is settled (a copy may be a
// live save's).
FileTrouble SettleHotCopies(const std::string& target, const LockedFile& file, WholeCheck isWhole);
