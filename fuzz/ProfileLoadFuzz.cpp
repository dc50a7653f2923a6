// Profile reader against arbitrary files: never a crash, a hang or an
// unbounded allocation, and whatever it accepts saves and loads back to the
// very same bytes.
#include "app/data/CAppData.h"

#include "fuzz/ScratchFolder.h"
#include "platform/xml/XmlText.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

const ScratchFolder& Folder()
{
    static const ScratchFolder folder("kesh_profile_fuzz_");
    return folder;
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input = Folder().File("input.pro");
    const std::string first = Folder().File("first.pro");
    const std::string second = Folder().File("second.pro");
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
