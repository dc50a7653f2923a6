// The program's folder in the saver's cache, for files that may not lie
// beside the file they belong to.
#pragma once

#include <string>

// "$XDG_CACHE_HOME/kesh-vuzuvuvudor", else "~/.cache/kesh-vuzuvuvudor",
// made (0700) where missing when make is set. Empty where the user has no
// cache folder, or where the folder is not the user's own: a link, another
// user's, or writable by others (they could put or take files there).
std::string CacheFolder(bool make);
