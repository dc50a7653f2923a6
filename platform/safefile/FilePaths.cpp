/*
 * Works on paths with string operations and link reads: a path's folder, the /proc path of a
 * descriptor, and the file that a chain of symbolic links ends at.
 */
#include "platform/safefile/FilePaths.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Links followed before giving up, as the kernel does.
constexpr int kMaxLinkHops = 40;

// The text of the link at path; empty when it cannot be read.
std::string ReadLink(const std::string& path)
{
    // readlink neither NUL-terminates nor reports a cut, so a result that fills the buffer is
    // retried with twice the room.
    std::string text(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink(path.c_str(), text.data(), text.size());
        if (n < 0)
            return {};
        if (static_cast<std::size_t>(n) < text.size()) {
            text.resize(static_cast<std::size_t>(n));
            return text;
        }
        text.resize(text.size() * 2);
    }
}

}  // namespace

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // "a" gives ".", "/a" gives "/", "x/y/a" gives "x/y".
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string DescriptorPath(int fd)
{
    std::string path = "/proc/self/fd/";
    path += std::to_string(fd);
    return path;
}

std::string FinalTarget(std::string path)
{
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        struct stat st {};
        // A path that cannot be examined, such as one that does not exist yet, is returned as it
        // is.
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        const std::string link = ReadLink(path);
        if (link.empty())
            return {};
        // A relative link resolves from its own folder: "d/l" to "t" gives "d/t"; with no slash,
        // npos + 1 is 0 and the link stands alone.
        path = link.front() == '/' ? link : path.substr(0, path.rfind('/') + 1) + link;
    }
    return {};
}
