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
#include "platform/gui/CDC.h"
#include "platform/gui/GuiPlatform.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

constexpr float kScale = 2.0f;

void SetUpData(CAppData& data)
{
    data.DeviceType = 1;
    data.Scale = kScale;
    data.DialogScale = kScale;
    data.Language = TheAppData().Language;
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
    std::size_t next = 0;
    for (auto _ : state) {
        page.MousePoint = pointer[next++ % pointer.size()];
        QImage frame = page.Render();
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(BM_TriggerPageRepaint)->Unit(benchmark::kMillisecond);

void BM_TriggerEditorRepaint(benchmark::State& state)
{
    CAppData data;
    SetUpData(data);
    QerlDialogTriggerSet editor(data);
    editor.OnInitDialog();
    const RECT plus = FindItem(editor.Items, triggersetids::kUpperPlus)->Rect;
    for (auto _ : state) {
        editor.MousePoint = {plus.left + 1, plus.top + 1};
        QImage frame = editor.Render();
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(BM_TriggerEditorRepaint)->Unit(benchmark::kMillisecond);

// The floor: the page's whole background stretched once to the window.
void BM_TriggerCanvasStretchFloor(benchmark::State& state)
{
    CBitmap& background = TheApp().TriggerBitmaps[0];
    const int width = static_cast<int>(static_cast<float>(background.Width()) * kScale);
    const int height = static_cast<int>(static_cast<float>(background.Height()) * kScale);
    CDC art;
    art.SelectObject(&background);
    CBitmap window(QImage(width, height, QImage::Format_RGB32));
    CDC target;
    target.SelectObject(&window);
    target.SetStretchBltMode(HALFTONE);
    for (auto _ : state) {
        target.StretchBlt(0, 0, width, height, &art, 0, 0, background.Width(), background.Height(), SRCCOPY);
        benchmark::DoNotOptimize(window.Image());
    }
}
BENCHMARK(BM_TriggerCanvasStretchFloor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    GuiPlatform platform;
    CQerlApp app;
    app.CreateDrawingResources();
    TheAppData().Language = "en-US";
    std::wstring problem;
    const QString bundle = QCoreApplication::applicationDirPath() + "/KeshKBRES";
    if (!app.LoadBitmaps(bundle, 1, problem)) {
        std::fprintf(stderr, "no art in %s: build the kesh_bundle target first\n", qPrintable(bundle));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
