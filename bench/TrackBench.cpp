// A full repaint of the key travel tracking page at scale 2, with a key
// under the pointer, the tracked key marked and the gauge half down, beside
// the floor: one stretch of a whole canvas to the window's size, which every
// repaint makes once.
#include "app/data/CAppData.h"
#include "app/mainwindow/CQerlApp.h"
#include "app/track/QerlDialogTrack.h"
#include "app/track/TrackIds.h"
#include "bench/GuiBenchSupport.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr float kScale = 2.0f;

void BM_TrackPageRepaint(benchmark::State& state)
{
    CAppData data;
    benchsupport::AtScale(data, kScale);
    data.TrackedKey = 30;
    QerlDialogTrack page(data);
    page.OnInitDialog();
    page.KillTimer(trackids::kPollTimer);
    page.GaugeHeight = 26;
    // The pointer moves between two keys, as it does over the keyboard.
    std::vector<POINT> pointer;
    for (int key : {31, 60}) {
        const RECT r = FindKey(page.Items, key)->Rect;
        pointer.push_back({r.left + 2, r.top + 2});
    }
    benchsupport::Repaints(state, page, pointer);
}
BENCHMARK(BM_TrackPageRepaint)->Unit(benchmark::kMillisecond);

// The floor: the page's whole background stretched once to the window.
void BM_TrackCanvasStretchFloor(benchmark::State& state)
{
    benchsupport::StretchFloor(state, TheApp().TrackBitmaps[0], kScale);
}
BENCHMARK(BM_TrackCanvasStretchFloor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return benchsupport::RunWithArt(argc, argv, 1); }
