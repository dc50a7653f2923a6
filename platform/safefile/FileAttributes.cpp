#include "platform/safefile/FileAttributes.h"

#include <cerrno>
#include <string>
#include <cstring>
#include <sys/xattr.h>

namespace {

// Reads into text what read gives, growing it while the answer outgrows it
// (an attribute may change between asking its size and reading it).
template <class Read>
bool ReadGrowing(std::string& text, Read read)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        const ssize_t size = read(nullptr, 0);
        if (size < 0)
            return false;
        text.resize(static_cast<std::size_t>(size));
        const ssize_t got = read(text.data(), text.size());
        if (got >= 0) {
            text.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE)
            return false;
    }
    return false;
}

}  // namespace

bool AttributeValue(int fd, const char* name, std::string& value)
{
    return ReadGrowing(value, [&](char* into, std::size_t size) { return ::fgetxattr(fd, name, into, size); });
}

bool CopyAttributes(int from, int to)
{
    std::string names;
    if (!ReadGrowing(names, [&](char* into, std::size_t size) { return ::flistxattr(from, into, size); }))
        return errno == ENOTSUP;
    std::string value;
    std::string present;
    // The names, each ended by a zero.
    for (const char* name = names.c_str(); name < names.c_str() + names.size(); name += std::strlen(name) + 1) {
        if (!AttributeValue(from, name, value))
            return false;
        // One the new file has already (a label given to every new file)
        // needs no privilege to keep.
        if (AttributeValue(to, name, present) && present == value)
            continue;
        if (::fsetxattr(to, name, value.data(), value.size(), 0) != 0)
            return false;
    }
    return true;
}
