// A profile file all the way to the key write: whatever a file holds, the
// definitions built for the keyboard stay inside their arrays, and the
// library encodes them into records for a keyboard that takes every report.
#include "app/data/CAppData.h"
#include "app/data/DeviceOperations.h"

#include "fuzz/ScratchFolder.h"
#include "fuzz/ScriptedKeyboard.h"
#include "platform/xml/XmlText.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

namespace {

std::string ScratchFile()
{
    static const ScratchFolder folder("kesh_keywrite_fuzz_");
    return folder.File("input.pro");
}

CAppData& App()
{
    static const std::unique_ptr<CAppData> app = [] {
        auto made = std::make_unique<CAppData>();
        made->DeviceType = 1;
        made->InitKeyTables();
        return made;
    }();
    return *app;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = ScratchFile();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    CAppData& app = App();
    app.ResetToDefaults();
    if (!app.LoadProfile(Utf8ToWide(path)))
        return 0;
    // Preparing the key write builds the definition of every assigned key;
    // running it hands them to the library, which sends their records.
    DeviceOperationJob job(app, OP_WRITE_KEYS);
    CQerlHWI device(new ScriptedKeyboard(nullptr, 0));
    job.Run(device, nullptr, [](int) {});
    return 0;
}
