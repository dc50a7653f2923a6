// A full repaint of the firmware update dialog at scale 2, with a button lit
// under the pointer and the bar a third full, beside the floor: one stretch
// of the whole canvas to the window's size, which every repaint makes once.
#include "app/data/CAppData.h"
#include "app/firmware/CQerlDialogFirmwareUpdate.h"
#include "app/firmware/FirmwareIds.h"
#include "bench/GuiBenchSupport.h"

#include <cwchar>
#include <vector>

namespace {

constexpr float kScale = 2.0f;

// No keyboard is open: the version text is the benchmark's.
class BenchDialog : public CQerlDialogFirmwareUpdate {
public:
    using CQerlDialogFirmwareUpdate::CQerlDialogFirmwareUpdate;

protected:
    bool ReadVersion(wchar_t* text) override
    {
        std::wcscpy(text, L"Tullo;V1.2.0");
        return true;
    }
};

void BM_FirmwareDialogRepaint(benchmark::State& state)
{
    CAppData data;
    benchsupport::AtScale(data, kScale);
    BenchDialog dialog(data);
    dialog.OnInitDialog();
    dialog.ProgressPercent = 33;
    std::vector<POINT> pointer;
    for (const KeyItem& item : dialog.Items)
        if (item.Id == firmwareids::kOpenButton || item.Id == firmwareids::kUpdateButton)
            pointer.push_back({item.Rect.left + 2, item.Rect.top + 2});
    benchsupport::Repaints(state, dialog, pointer);
}
BENCHMARK(BM_FirmwareDialogRepaint)->Unit(benchmark::kMicrosecond);

// The floor: the dialog's whole background stretched once to the window.
void BM_FirmwareCanvasStretchFloor(benchmark::State& state)
{
    benchsupport::StretchFloor(state, TheApp().FirmwareBitmaps[0], kScale);
}
BENCHMARK(BM_FirmwareCanvasStretchFloor)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return benchsupport::RunWithArt(argc, argv, 1); }
