// A full repaint of the multi-key colour selection at scale 2, with the Set
// Color button lit under the pointer and a third of the keys marked, beside
// the floor: one stretch of the whole canvas to the window's size, which
// every repaint makes once.
#include "app/backlight/CQerlDialogBkLightMultiSelect.h"
#include "app/backlight/MultiSelectIds.h"
#include "app/data/CAppData.h"
#include "app/mainwindow/CQerlApp.h"
#include "bench/GuiBenchSupport.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float kScale = 2.0f;

void BM_MultiSelectRepaint(benchmark::State& state)
{
    CAppData data;
    benchsupport::AtScale(data, kScale);
    for (int key = 1; key < kKeySlots; ++key)
        data.MultiKeyExchange.KeyColours[key][key % 3] = 40 + key;
    CQerlDialogBkLightMultiSelect dialog(data);
    dialog.OnInitDialog();
    for (const KeyItem& item : dialog.Items)
        if (item.Id >= multiselect::kFirstKeyId && item.KeyNumber % 3 == 0)
            dialog.OnLButtonUp(0, {item.Rect.left + 1, item.Rect.top + 1});
    const RECT button = FindItem(dialog.Items, multiselect::kSetColorButton)->Rect;
    dialog.MousePoint = {button.left + 2, button.top + 2};
    benchsupport::Repaints(state, dialog);
}
BENCHMARK(BM_MultiSelectRepaint)->Unit(benchmark::kMillisecond);

// The floor: the dialog's whole background stretched once to the window.
void BM_MultiSelectCanvasStretchFloor(benchmark::State& state)
{
    benchsupport::StretchFloor(state, TheApp().MultiSelectBitmaps[0], kScale);
}
BENCHMARK(BM_MultiSelectCanvasStretchFloor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return benchsupport::RunWithArt(argc, argv, 1); }
