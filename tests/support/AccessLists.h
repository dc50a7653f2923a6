// Access lists as the kernel keeps them, for tests that give files one and
// read them back.
#pragma once

#include <sys/types.h>
#include <sys/xattr.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>

namespace testsupport {

constexpr const char* kAccessList = "system.posix_acl_access";
constexpr const char* kDefaultList = "system.posix_acl_default";

using AccessEntry = std::array<std::uint32_t, 3>;  // tag, permissions, id
constexpr std::uint32_t kAnyone = 0xFFFFFFFF;     // the id of entries that name nobody
constexpr std::uint32_t kUserObj = 1, kUser = 2, kGroupObj = 4, kGroup = 8, kMask = 0x10, kOther = 0x20;

// The bytes of an access list as the kernel keeps it in an extended
// attribute: a version, then tag, permissions and id of each entry in order,
// little-endian.
inline std::string AccessList(std::initializer_list<AccessEntry> entries)
{
    std::string bytes;
    const auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>(value >> (8 * i) & 0xFF);
    };
    put(2, 4);
    for (const auto& [tag, permissions, id] : entries) {
        put(tag, 2);
        put(permissions, 2);
        put(id, 4);
    }
    return bytes;
}

// The attribute's value; empty where p has none.
inline std::string AttributeOf(const std::filesystem::path& p, const char* name)
{
    std::string value(4096, '\0');
    const ssize_t size = ::getxattr(p.c_str(), name, value.data(), value.size());
    value.resize(size < 0 ? 0 : static_cast<std::size_t>(size));
    return value;
}

}  // namespace testsupport
