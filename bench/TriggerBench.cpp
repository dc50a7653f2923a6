// A full repaint of the rapid trigger page and of its value editor at
// scale 2, with a button lit under the pointer, a hovered key's values and a
// selection, beside the floor: one stretch of a whole canvas to the window's
// size, which every repaint makes once.
#include "app/data/CAppData.h"
#include "app/mainwindow/CQerlApp.h"
#include "app/trigger/QerlDialogTrigger.h"
#include "app/trigger/QerlDialogTriggerSet.h"
#include "app/trigger/TriggerIds.h"
#include "app/trigger/TriggerSetIds.h"
#include "bench/GuiBenchSupport.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

constexpr float kScale = 2.0f;

void SetUpData(CAppData& data)
{
    benchsupport::AtScale(data, kScale);
    for (int key = 1; key < kKeySlots; ++key)
        data.KeyTriggerTable[key] = {6 + key % 28, 36 - key % 20, key % 5};
    data.EditedTrigger = {8, 35, 2};
}

void BM_TriggerPageRepaint(benchmark::State& state)
{
    CAppData data;
    SetUpData(data);
    QerlDialogTrigger page(data);
    page.OnInitDialog();
    // A third of the keys selected, as after a few clicks.
    std::vector<POINT> pointer;
    for (KeyItem& item : page.Items) {
        if (item.Id >= triggerids::kFirstKey && item.KeyNumber % 3 == 0)
            page.OnLButtonUp(0, {item.Rect.left + 1, item.Rect.top + 1});
        if (item.Id == triggerids::kReadButton || item.KeyNumber == 30)
            pointer.push_back({item.Rect.left + 2, item.Rect.top + 2});
    }
    benchsupport::Repaints(state, page, pointer);
}
BENCHMARK(BM_TriggerPageRepaint)->Unit(benchmark::kMillisecond);

void BM_TriggerEditorRepaint(benchmark::State& state)
{
    CAppData data;
    SetUpData(data);
    QerlDialogTriggerSet editor(data);
    editor.OnInitDialog();
    const RECT plus = FindItem(editor.Items, triggersetids::kUpperPlus)->Rect;
    benchsupport::Repaints(state, editor, {{plus.left + 1, plus.top + 1}});
}
BENCHMARK(BM_TriggerEditorRepaint)->Unit(benchmark::kMillisecond);

// The floor: the page's whole background stretched once to the window.
void BM_TriggerCanvasStretchFloor(benchmark::State& state)
{
    benchsupport::StretchFloor(state, TheApp().TriggerBitmaps[0], kScale);
}
BENCHMARK(BM_TriggerCanvasStretchFloor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return benchsupport::RunWithArt(argc, argv, 1); }
