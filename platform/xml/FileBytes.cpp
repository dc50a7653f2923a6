/*
 * Checks with stat that the path is a regular file within the bound before opening it, then
 * measures the open file again and reads exactly that many bytes.
 */
#include "platform/xml/FileBytes.h"

#include "platform/xml/XmlText.h"

#include <fstream>
#include <sys/stat.h>

bool ReadFileBytes(const std::wstring& path, std::size_t maxBytes, std::string& bytes)
{
    const std::string file = WideToUtf8(path);
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || static_cast<std::size_t>(info.st_size) > maxBytes)
        return false;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // The size is taken again from the open stream, because the file may have changed since stat.
    if (size < 0 || static_cast<std::size_t>(size) > maxBytes)
        return false;
    in.seekg(0, std::ios::beg);
    bytes.assign(static_cast<std::size_t>(size), '\0');
    return size == 0 || static_cast<bool>(in.read(bytes.data(), size));
}
