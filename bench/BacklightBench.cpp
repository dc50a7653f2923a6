// A full repaint of the backlight settings dialog at scale 2, with a button
// lit under the pointer and every key's ring in its own colour, beside the
// floor: one stretch of the whole canvas to the window's size, which every
// repaint makes once.
#include "app/backlight/BacklightIds.h"
#include "app/backlight/CQerlDialogBkLightSettings.h"
#include "app/data/CAppData.h"
#include "app/mainwindow/CQerlApp.h"
#include "bench/GuiBenchSupport.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr float kScale = 2.0f;

void BM_BacklightRepaint(benchmark::State& state)
{
    CAppData data;
    benchsupport::AtScale(data, kScale);
    for (int key = 1; key < kKeySlots; ++key)
        data.KeyLightTable[key][key % 3] = key * 2;
    CQerlDialogBkLightSettings dialog(data);
    dialog.OnInitDialog();
    // The pointer moves between a button, which lights, and a key, which
    // does not.
    std::vector<POINT> pointer;
    for (int id : {backlight::kWriteButton, KeyItemId(30)}) {
        const RECT r = FindItem(dialog.Items, id)->Rect;
        pointer.push_back({r.left + 2, r.top + 2});
    }
    benchsupport::Repaints(state, dialog, pointer);
}
BENCHMARK(BM_BacklightRepaint)->Unit(benchmark::kMillisecond);

// The floor: the dialog's whole background stretched once to the window.
void BM_BacklightCanvasStretchFloor(benchmark::State& state)
{
    benchsupport::StretchFloor(state, TheApp().BkLightBitmaps[0], kScale);
}
BENCHMARK(BM_BacklightCanvasStretchFloor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return benchsupport::RunWithArt(argc, argv, 1); }
