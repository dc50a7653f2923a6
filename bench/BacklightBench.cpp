// A full repaint of the backlight settings dialog at scale 2, with a button
// lit under the pointer and every key's ring in its own colour, beside the
// floor: one stretch of the whole canvas to the window's size, which every
// repaint makes once.
#include "app/backlight/BacklightIds.h"
#include "app/backlight/CQerlDialogBkLightSettings.h"
#include "app/data/CAppData.h"
#include "app/mainwindow/CQerlApp.h"
#include "platform/gui/CDC.h"
#include "platform/gui/GuiPlatform.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr float kScale = 2.0f;

void BM_BacklightRepaint(benchmark::State& state)
{
    CAppData data;
    data.DeviceType = 1;
    data.Scale = kScale;
    data.DialogScale = kScale;
    data.Language = TheAppData().Language;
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
    std::size_t next = 0;
    for (auto _ : state) {
        dialog.MousePoint = pointer[next++ % pointer.size()];
        QImage frame = dialog.Render();
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(BM_BacklightRepaint)->Unit(benchmark::kMillisecond);

// The floor: the dialog's whole background stretched once to the window.
void BM_BacklightCanvasStretchFloor(benchmark::State& state)
{
    CBitmap& background = TheApp().BkLightBitmaps[0];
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
BENCHMARK(BM_BacklightCanvasStretchFloor)->Unit(benchmark::kMillisecond);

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
