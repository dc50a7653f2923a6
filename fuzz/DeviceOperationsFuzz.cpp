// Reports from the keyboard through the program's own path, for models whose
// key and level counts differ: a read of everything and a counter read, with
// the real definition arrays, applied to CAppData (decoding every definition,
// recounting the most and least pressed keys); and the input itself as one
// definition array, decoded and built again.
#include "app/data/CAppData.h"
#include "app/data/DeviceOperations.h"
#include "fuzz/ScriptedKeyboard.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// One model of each shape: 108 keys on 9 and on 6 levels, 104, 103 on 2
// levels, 87, 84 without rapid trigger, 68.
constexpr int kTypes[] = {1, 5, 21, 31, 51, 81, 101};
constexpr std::size_t kTypeCount = std::size(kTypes);

CAppData& App(std::size_t which)
{
    static std::array<std::unique_ptr<CAppData>, kTypeCount> apps;
    auto& app = apps[which];
    if (!app) {
        app = std::make_unique<CAppData>();
        app->DeviceType = kTypes[which];
        app->InitKeyTables();
    }
    return *app;
}

void CheckList(const CPagedList& list)
{
    if (list.Texts.size() != list.Children.size())
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    CAppData& app = App(data[0] % kTypeCount);
    ++data;
    --size;

    auto* keyboard = new ScriptedKeyboard(data, size);
    CQerlHWI device(keyboard);
    const auto noWait = [](int) {};
    for (int operation : {OP_READ_ALL, OP_READ_COUNTERS}) {
        keyboard->rewind();
        DeviceOperationJob job(app, operation);
        job.Run(device, nullptr, noWait);
        job.ApplyTo(app);
    }
    for (int key = 0; key < kKeySlots; ++key)
        for (int level = 0; level < kLevels; ++level)
            CheckList(app.ComboKey[key][level]);
    if (app.MostPressedKey == 0 || app.MostPressedKey > 108 || app.LeastPressedKey == 0 || app.LeastPressedKey > 108)
        std::abort();

    // The input as a definition array of its own length (the read above
    // passes the program's full room).
    std::vector<int> array(size / sizeof(int));
    if (!array.empty())
        std::memcpy(array.data(), data, array.size() * sizeof(int));
    int mode = 0, hwCode = 0;
    CPagedList steps;
    DecodeKeyConfigArray(app, array.data(), static_cast<int>(array.size()), mode, hwCode, steps);
    CheckList(steps);
    std::vector<int> built;
    const int length = BuildKeyConfigArray(app, mode, hwCode, steps, built);
    if (length < 0 || static_cast<std::size_t>(length) > built.size() || length > kKeyConfigArraySize)
        std::abort();
    return 0;
}
