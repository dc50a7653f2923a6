// The program's costs a user feels: start-up to the first painted frame, one
// full repaint of the main window with every kind of mode mark at scale 1
// and 2 beside its floor (the background put once onto the window), and the
// wall time of read-all and write-keys against the simulated keyboard.
#include "app/data/CAppData.h"
#include "app/data/DeviceOperations.h"
#include "app/mainwindow/CQerlApp.h"
#include "app/mainwindow/CQerlDlg.h"
#include "app/mainwindow/layouts/MainLayouts.h"
#include "bench/GuiBenchSupport.h"
#include "bench/SimulatedKeyboard.h"
#include "platform/gui/ScriptedServices.h"

#include <QCoreApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

namespace {

// One assignment of each mode, taken by the keys in turn so that every mode
// mark is on the picture.
struct Assignment {
    int mode;
    int code;
    std::initializer_list<const wchar_t*> steps;
};

const std::array<Assignment, 9> kAssignments{{
    {KEYMODE_KEY, 43, {}},
    {KEYMODE_COMBO, 0, {L"LCTRL", L"C"}},
    {KEYMODE_MACRO, 0, {L"A Down", L"<50 ms>", L"A UP"}},
    {KEYMODE_EMULATE, 0, {L"A", L"B"}},
    {KEYMODE_MEDIA, 110, {}},
    {KEYMODE_MOUSE, 130, {}},
    {KEYMODE_FUNCTION, 150, {}},
    {KEYMODE_POWER, 75, {}},
    {KEYMODE_NONE, 0, {}},
}};

void AssignEveryMode(CAppData& data, int level)
{
    for (int key = 1; key < kKeySlots; ++key) {
        const Assignment& a = kAssignments[static_cast<std::size_t>(key - 1) % kAssignments.size()];
        data.Mode[key][level] = a.mode;
        data.HWCode[key][level] = a.code;
        CPagedList& steps = data.ComboKey[key][level];
        steps.SizeOfView = 9;
        steps.Clear();
        for (const wchar_t* step : a.steps)
            steps.InsertRow(20000, step);
    }
}

// The Tullo main window set up as OnInitDialog leaves it, without a keyboard.
class MainPicture : public CQerlDlg {
public:
    MainPicture(CAppData& data, float scale) : CQerlDlg(data)
    {
        const MainLayoutSpec& layout = kTulloLayout;
        FillMainLayout(layout, 1, Items);
        CQerlApp& theApp = TheApp();
        SetUpSkin(&theApp.MainBitmaps[0], &theApp.MainBitmaps[1], &theApp.MainBitmaps[2], scale);
        InfoPanel.Create(this, kInfoPanelId, CEdit::Style{true, true, false});
        InfoPanel.MoveWindow(InfoPanelRect(layout.infoPanel, scale));
        ScaleSkinItems();
    }
    // Client rectangles of the keys, in slot order.
    std::vector<RECT> KeyRects() const
    {
        std::vector<RECT> out;
        for (const KeyItem& item : Items)
            if (item.Id >= 100 && !item.TextOnly)
                out.push_back(item.Rect);
        return out;
    }
};

void BM_MainWindowRepaint(benchmark::State& state)
{
    const float scale = static_cast<float>(state.range(0));
    CAppData data;
    data.DeviceType = 1;
    data.InitKeyTables();
    data.ResetToDefaults();
    AssignEveryMode(data, 0);
    MainPicture window(data, scale);
    const std::vector<RECT> keys = window.KeyRects();
    std::size_t next = 0;
    for (auto _ : state) {
        const RECT& r = keys[next++ % keys.size()];
        window.MousePoint = {r.left + 1, r.top + 1};
        QImage frame = window.Render();
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(BM_MainWindowRepaint)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The floor of a repaint at the same scales.
void BM_MainCanvasBlitFloor(benchmark::State& state)
{
    benchsupport::StretchFloor(state, TheApp().MainBitmaps[0], static_cast<float>(state.range(0)));
}
BENCHMARK(BM_MainCanvasBlitFloor)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// From a fresh data object to the main window's first frame, as the program
// starts on a keyboard found at once; the read question is answered No.
void BM_StartupToFirstFrame(benchmark::State& state)
{
    SimulatedKeyboard simulated;
    ScriptedServices services;
    for (auto _ : state) {
        services.messageBoxAnswers = {IDNO};
        {
            CAppData data;
            data.DeviceType = data.Device.DetectDeviceType();
            data.InitKeyTables();
            CQerlDlg window(data);
            window.OnInitDialog();
            if (!services.messageBoxes.empty()) {
                state.SkipWithError("the keyboard did not open");
                break;
            }
            QImage frame = window.Render();
            benchmark::DoNotOptimize(frame);
        }
        state.PauseTiming();
        services.messageBoxes.clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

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

// The skinned windows draw their texts in the program-wide language, which
// starts as Chinese.
int main(int argc, char** argv) { return benchsupport::RunWithArt(argc, argv, 1, "zh-CN"); }
