// The program's costs a user feels: one full repaint of the main window's
// skinned picture at scale 1 and 2, and the wall time of read-all and
// write-keys against the simulated keyboard.
#include "app/data/CAppData.h"
#include "app/data/DeviceOperations.h"
#include "app/mainwindow/CQerlApp.h"
#include "app/mainwindow/CSkinnedDialog.h"
#include "app/mainwindow/layouts/MainLayouts.h"
#include "platform/gui/GuiPlatform.h"
#include "sim/SimKeyboard.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

// The Tullo main window's picture with every key hovered in turn.
class MainPicture : public CSkinnedDialog {
public:
    explicit MainPicture(float scale) : CSkinnedDialog(1, Items), scale_(scale) {}
    BOOL OnInitDialog() override
    {
        FillMainLayout(kTulloLayout, 1, Items);
        CQerlApp& app = TheApp();
        SetUpSkin(&app.MainBitmaps[0], &app.MainBitmaps[1], &app.MainBitmaps[2], scale_);
        ScaleSkinItems();
        return TRUE;
    }
    MainItems Items{};

private:
    float scale_;
};

void BM_MainWindowRepaint(benchmark::State& state)
{
    const float scale = static_cast<float>(state.range(0));
    MainPicture window(scale);
    window.OnInitDialog();
    int key = 0;
    for (auto _ : state) {
        const RECT& r = window.Items[static_cast<std::size_t>(15 + key++ % 108)].Rect;
        window.MousePoint = {r.left + 1, r.top + 1};
        QImage frame = window.Render();
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(BM_MainWindowRepaint)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

struct SimulatedKeyboard {
    SimulatedKeyboard() : keyboard(sim::KeyboardIdentity("5430"))
    {
        char pattern[] = "/tmp/kesh-bench-XXXXXX";
        folder = mkdtemp(pattern);
        setenv("KESHKB_SIM_DIR", folder.c_str(), 1);
        keyboard.Start(folder);
    }
    ~SimulatedKeyboard()
    {
        keyboard.Stop();
        std::filesystem::remove_all(folder);
    }
    std::string folder;
    sim::SimKeyboard keyboard;
};

void RunOperation(benchmark::State& state, int operation)
{
    SimulatedKeyboard simulated;
    auto app = std::make_unique<CAppData>();
    app->DeviceType = 1;
    app->InitKeyTables();
    app->ResetToDefaults();
    app->Device.__createDev();
    for (auto _ : state) {
        if (!RunDeviceOperation(*app, operation, nullptr, nullptr))
            state.SkipWithError("the operation failed");
    }
}

void BM_WriteKeys(benchmark::State& state) { RunOperation(state, OP_WRITE_KEYS); }
void BM_ReadAll(benchmark::State& state) { RunOperation(state, OP_READ_ALL); }
BENCHMARK(BM_WriteKeys)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadAll)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    GuiPlatform platform;
    CQerlApp app;
    app.CreateDrawingResources();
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
