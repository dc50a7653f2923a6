#include "platform/safefile/FileAttributes.h"

#include <cerrno>
#include <cstring>
#include <set>
#include <string>
#include <string_view>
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

// The names of fd's attributes into names, each ended by a zero; none where
// its file system takes none.
bool NamesOf(int fd, std::string& names)
{
    if (ReadGrowing(names, [&](char* into, std::size_t size) { return ::flistxattr(fd, into, size); }))
        return true;
    names.clear();
    return errno == ENOTSUP;
}

// The names, each still ended by its zero in names.
std::set<std::string_view> Split(const std::string& names)
{
    std::set<std::string_view> split;
    for (const char* name = names.c_str(); name < names.c_str() + names.size(); name += std::strlen(name) + 1)
        split.insert(name);
    return split;
}

}  // namespace

bool AttributeValue(int fd, const char* name, std::string& value)
{
    return ReadGrowing(value, [&](char* into, std::size_t size) { return ::fgetxattr(fd, name, into, size); });
}

bool CopyAttributes(int from, int to)
{
    std::string fromNames;
    std::string toNames;
    if (!NamesOf(from, fromNames) || !NamesOf(to, toNames))
        return false;
    const std::set<std::string_view> given = Split(fromNames);
    for (const std::string_view name : Split(toNames))
        if (!given.contains(name) && ::fremovexattr(to, name.data()) != 0 && errno != ENODATA)
            return false;
    std::string value;
    std::string present;
    for (const std::string_view name : given) {
        if (!AttributeValue(from, name.data(), value))
            return false;
        // One the new file has already (a label given to every new file)
        // needs no privilege to keep.
        if (AttributeValue(to, name.data(), present) && present == value)
            continue;
        if (::fsetxattr(to, name.data(), value.data(), value.size(), 0) != 0)
            return false;
    }
    return true;
}
