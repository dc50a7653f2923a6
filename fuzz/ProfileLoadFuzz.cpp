// Profile reader against arbitrary files: never a crash, a hang or an
// unbounded allocation, and whatever it accepts saves and loads back to the
// very same bytes.
#include "app/data/CAppData.h"

#include "platform/xml/XmlText.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// One scratch folder per process, removed at exit.
struct ScratchFolder {
    ScratchFolder()
        : path((std::filesystem::temp_directory_path() / ("kesh_profile_fuzz_" + std::to_string(::getpid()))).string())
    {
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

const std::string& Folder()
{
    static const ScratchFolder folder;
    return folder.path;
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input = Folder() + "/input.pro";
    const std::string first = Folder() + "/first.pro";
    const std::string second = Folder() + "/second.pro";
    std::ofstream(input, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));

    auto appData = std::make_unique<CAppData>();
    if (!appData->LoadProfile(Utf8ToWide(input)))
        return 0;
    if (!appData->SaveProfile(Utf8ToWide(first)))
        std::abort();
    auto again = std::make_unique<CAppData>();
    if (!again->LoadProfile(Utf8ToWide(first)) || !again->SaveProfile(Utf8ToWide(second)))
        std::abort();
    if (ReadBytes(first) != ReadBytes(second))
        std::abort();
    return 0;
}
