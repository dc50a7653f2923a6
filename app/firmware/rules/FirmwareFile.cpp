/*
 * Reads a firmware file whole into a string, but only a regular file of bounded size. It then
 * refuses a short read, a NUL inside the bytes, or text the device library rejects. Every failure
 * comes back as a result code with an empty text.
 */
#include "app/firmware/rules/FirmwareFile.h"

#include "app/firmware/rules/FirmwareTexts.h"
#include "device/KeshKBHWI.h"
#include "platform/xml/XmlText.h"

#include <climits>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <new>

namespace firmwarerules {

namespace {

// The file is closed on every return path.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

int CheckLoadedBytes(std::size_t expected, std::string_view read)
{
    // Fewer bytes than the size measured at open means the file shrank or the read failed.
    if (read.size() < expected)
        return kFirmwareShortRead;
    if (read.find('\0') != std::string_view::npos)
        return kFirmwareHasNul;
    return kFirmwareWritten;
}

FirmwareText LoadFirmwareFile(const std::wstring& path)
{
    const std::string file = WideToUtf8(path);
    // Only regular files: a FIFO or a device would block or never end.
    std::error_code unreadable;
    // The error_code overload makes a file it cannot examine give false instead of throwing.
    if (path.empty() || !std::filesystem::is_regular_file(file, unreadable))
        return {kFirmwareCannotOpen, {}};
    const std::unique_ptr<std::FILE, FileCloser> in(std::fopen(file.c_str(), "rb"));
    if (!in)
        return {kFirmwareCannotOpen, {}};
    if (std::fseek(in.get(), 0, SEEK_END) != 0)
        return {kFirmwareShortRead, {}};
    // ftell gives -1 on failure, which is caught before the cast to size_t.
    const long end = std::ftell(in.get());
    if (end < 0 || std::fseek(in.get(), 0, SEEK_SET) != 0)
        return {kFirmwareShortRead, {}};
    const auto size = static_cast<std::size_t>(end);
    // The bound is checked before any memory is allocated.
    if (size > kMaxFirmwareBytes)
        return {kFirmwareNoMemory, {}};

    FirmwareText loaded{kFirmwareWritten, {}};
    try {
        loaded.text.resize(size);
    } catch (const std::bad_alloc&) {
        return {kFirmwareNoMemory, {}};
    }
    // The string is trimmed to what was actually read, so CheckLoadedBytes sees any shortfall.
    loaded.text.resize(std::fread(loaded.text.data(), 1, size, in.get()));
    loaded.result = CheckLoadedBytes(size, loaded.text);
    // This guarantees that the cast to int below cannot overflow.
    static_assert(kMaxFirmwareBytes <= INT_MAX);
    if (loaded.result == kFirmwareWritten &&
        !CQerlHWI::IsFirmwareText(loaded.text.data(), static_cast<int>(loaded.text.size())))
        loaded.result = kFirmwareNotFirmware;
    if (loaded.result != kFirmwareWritten)
        loaded.text.clear();
    return loaded;
}

} // namespace firmwarerules
