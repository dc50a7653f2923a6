/*
 * Takes the cache base from XDG_CACHE_HOME, then HOME, then the password entry, accepting only
 * absolute paths. It then makes the program's folder under that base when asked, and returns it
 * only if lstat shows a directory owned by the effective user with no group or other write bit.
 */
#include "platform/safefile/CacheFolder.h"

#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

std::string CacheFolder(bool make)
{
    std::string cache;
    // A relative path here is to be ignored, as the desktop's rules say.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg != nullptr && xdg[0] == '/')
        cache = xdg;
    else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/')
        cache = std::string(home) + "/.cache";
    else if (const passwd* user = ::getpwuid(::geteuid()); user != nullptr && user->pw_dir[0] == '/')
        cache = std::string(user->pw_dir) + "/.cache";
    else
        return {};
    // A failed mkdir is ignored; the lstat check below decides.
    if (make)
        ::mkdir(cache.c_str(), S_IRWXU);
    cache += "/kesh-vuzuvuvudor";
    if (make)
        ::mkdir(cache.c_str(), S_IRWXU);
    struct stat st {};
    if (::lstat(cache.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() ||
        (st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return {};
    return cache;
}
