// What the window repaint benchmarks share: the data a window opens on, the
// repaint loop, the floor every repaint pays (one stretch of a whole canvas
// to the window's size) and a main that starts Qt with the bundle's art of
// one DeviceType.
#pragma once

#include "app/data/CAppData.h"
#include "app/mainwindow/CQerlApp.h"
#include "platform/gui/CBitmap.h"
#include "platform/gui/CDC.h"
#include "platform/gui/GuiPlatform.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace benchsupport {

// The first DeviceType at scale, in the language the benchmarks run in.
inline void AtScale(CAppData& data, float scale)
{
    data.DeviceType = 1;
    data.Scale = scale;
    data.DialogScale = scale;
    data.Language = TheAppData().Language;
}

// One full repaint of window per iteration, with the pointer on each of
// pointer's points in turn (where it is when there are none).
template <class Window>
void Repaints(benchmark::State& state, Window& window, const std::vector<POINT>& pointer = {})
{
    std::size_t next = 0;
    for (auto _ : state) {
        if (!pointer.empty())
            window.MousePoint = pointer[next++ % pointer.size()];
        QImage frame = window.Render();
        benchmark::DoNotOptimize(frame);
    }
}

inline void StretchFloor(benchmark::State& state, CBitmap& background, float scale)
{
    const int width = static_cast<int>(static_cast<float>(background.Width()) * scale);
    const int height = static_cast<int>(static_cast<float>(background.Height()) * scale);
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

// Runs the registered benchmarks with the art of deviceType loaded from the
// bundle beside the program, the skinned windows' texts in language.
inline int RunWithArt(int argc, char** argv, int deviceType, const char* language = "en-US")
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    GuiPlatform platform;
    CQerlApp app;
    app.CreateDrawingResources();
    TheAppData().Language = language;
    std::wstring problem;
    const QString bundle = QCoreApplication::applicationDirPath() + "/KeshKBRES";
    if (!app.LoadBitmaps({bundle.toStdWString()}, deviceType, problem)) {
        std::fprintf(stderr, "no art in %s: build the kesh_bundle target first\n", qPrintable(bundle));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace benchsupport
