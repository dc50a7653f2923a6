// The two longest exchanges against the simulated keyboard: a full key
// write (9 layers x 108 keys, every key a long macro) and the full read
// back. Prints the reports per run, reports per second and the library's
// own CPU time per report on the calling thread (a USB full-speed keyboard
// needs 1 ms per report).
#include "device/KeshKBHWI.h"
#include "sim/SimKeyboard.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

constexpr int kSteps = 60; // step format 1: L = 240, five segments per key

double ThreadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e9 + t.tv_nsec;
}

// One simulated keyboard with a full table of macros, shared by both runs.
struct Setup {
    Setup() : keyboard(sim::KeyboardIdentity("5430"))
    {
        char pattern[] = "/tmp/keshbench-XXXXXX";
        folder = mkdtemp(pattern);
        setenv("KESHKB_SIM_DIR", folder.c_str(), 1);
        keyboard.Start(folder);
        device.__createDev();
        device.prepare();
        std::vector<int> macro = {2, 0, 1, 1, 0, kSteps};
        for (int i = 0; i < kSteps; ++i) {
            macro.push_back(4 + i % 100);
            macro.push_back(20 + i);
        }
        for (int level = 0; level < 9; ++level)
            for (int key = 1; key <= 108; ++key)
                device.setKeyConfiguration(level, key, macro.data(), static_cast<int>(macro.size()));
    }
    ~Setup()
    {
        device.__closeDev();
        keyboard.Stop();
        std::filesystem::remove_all(folder);
    }

    std::string folder;
    sim::SimKeyboard keyboard;
    CQerlHWI device;
};

Setup& Shared()
{
    static Setup setup;
    return setup;
}

void Report(benchmark::State& state, double reports, double cpuNs)
{
    const double runs = static_cast<double>(state.iterations());
    state.counters["reports"] = reports;
    state.counters["reports/s"] = benchmark::Counter(reports * runs, benchmark::Counter::kIsRate);
    state.counters["lib_us/report"] = cpuNs / (reports * runs) / 1000.0;
}

void BM_FullKeyWrite(benchmark::State& state)
{
    auto& s = Shared();
    double cpu = 0;
    std::size_t reports = 0;
    for (auto _ : state) {
        const double start = ThreadCpuNs();
        if (!s.device.writeKeyConfigurationToDev(nullptr, 108, 9))
            state.SkipWithError("key write failed");
        cpu += ThreadCpuNs() - start;
        state.PauseTiming();
        s.keyboard.Settle();
        reports = s.keyboard.Received().size();
        s.keyboard.ClearLog();
        state.ResumeTiming();
    }
    Report(state, static_cast<double>(reports), cpu);
}

void BM_FullKeyRead(benchmark::State& state)
{
    auto& s = Shared();
    s.device.writeKeyConfigurationToDev(nullptr, 108, 9);
    s.keyboard.Settle();
    s.keyboard.ClearLog();
    double cpu = 0;
    std::size_t reports = 0;
    for (auto _ : state) {
        const double start = ThreadCpuNs();
        if (!s.device.readKeyDefinationFromDev(nullptr))
            state.SkipWithError("key read failed");
        cpu += ThreadCpuNs() - start;
        state.PauseTiming();
        s.keyboard.Settle();
        reports = s.keyboard.Log().size();
        s.keyboard.ClearLog();
        state.ResumeTiming();
    }
    Report(state, static_cast<double>(reports), cpu);
}

BENCHMARK(BM_FullKeyWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FullKeyRead)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
