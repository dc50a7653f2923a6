// Save and load of a full profile: every key entry a 100-step macro and full
// preset lists. Users expect either to feel instant.
#include "app/data/CAppData.h"

#include "platform/xml/XmlText.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr int kSteps = 100;
constexpr int kPresets = 50;

CPagedList Macro(int seed)
{
    CPagedList steps;
    steps.SizeOfView = 9;
    for (int i = 0; i < kSteps; ++i) {
        if (i % 3 == 1)
            steps.SetRowText(20000, L"<" + std::to_wstring(seed + i) + L" ms>");
        else
            steps.SetRowText(20000, i % 3 == 0 ? L"Left CTRL Down" : L"Left CTRL UP");
    }
    return steps;
}

std::unique_ptr<CAppData> FullState()
{
    auto d = std::make_unique<CAppData>();
    for (CPagedList* presets : {&d->PredefinedCombo, &d->PredefinedMacro, &d->PredefinedEmu}) {
        presets->SizeOfView = 9;
        for (int p = 0; p < kPresets; ++p) {
            presets->SetRowText(20000, L"\u9884\u8bbe <" + std::to_wstring(p) + L">");
            presets->SetRowChild(presets->CursorPos, Macro(p));
        }
    }
    for (int key = 1; key < kKeySlots; ++key) {
        d->KeyLightTable[key][0] = key;
        d->KeyCounter[key] = key * 1000;
        d->KeyTriggerTable[key] = {10, 35, 2};
        for (int level = 0; level < kLevels; ++level) {
            d->Mode[key][level] = KEYMODE_MACRO;
            d->ComboKey[key][level] = Macro(key + level);
        }
    }
    return d;
}

std::string BenchPath()
{
    return (std::filesystem::temp_directory_path() / ("kesh_profile_bench_" + std::to_string(::getpid()) + ".pro"))
        .string();
}

void BM_SaveProfile(benchmark::State& state)
{
    const auto d = FullState();
    const std::wstring path = Utf8ToWide(BenchPath());
    for (auto _ : state)
        benchmark::DoNotOptimize(d->SaveProfile(path));
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(BenchPath()));
    std::filesystem::remove(BenchPath());
}

void BM_LoadProfile(benchmark::State& state)
{
    const std::wstring path = Utf8ToWide(BenchPath());
    FullState()->SaveProfile(path);
    auto d = std::make_unique<CAppData>();
    for (auto _ : state)
        benchmark::DoNotOptimize(d->LoadProfile(path));
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(BenchPath()));
    std::filesystem::remove(BenchPath());
}

}  // namespace

BENCHMARK(BM_SaveProfile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadProfile)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
