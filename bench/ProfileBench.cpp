// Save and load of a full profile: every key entry a 100-step macro and full
// preset lists. Users expect either to feel instant. Also the preparation of a
// key write of such a keyboard, which names every step's device code.
#include "app/data/CAppData.h"
#include "app/data/DeviceOperations.h"

#include "platform/safefile/AtomicFile.h"
#include "platform/safefile/JournalRecord.h"
#include "platform/xml/XmlPullReader.h"
#include "platform/xml/XmlText.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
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

// The same save by a user for whom the profile must stay the same file (here
// one with a second name; a member of its group saving another's profile is
// the same): written into the file itself, through its journal.
void BM_SaveProfileInPlace(benchmark::State& state)
{
    const auto d = FullState();
    const std::wstring path = Utf8ToWide(BenchPath());
    d->SaveProfile(path);
    const std::string link = BenchPath() + ".link";
    std::filesystem::create_hard_link(BenchPath(), link);
    for (auto _ : state)
        benchmark::DoNotOptimize(d->SaveProfile(path));
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(BenchPath()));
    std::filesystem::remove(link);
    std::filesystem::remove(BenchPath());
}

// An open of a file of the full profile's size made of nothing but journals
// nested one in another, each of whose commit fails its check: the reader
// checks each byte once, so it costs no more than a plain load.
void BM_LoadNestedJournals(benchmark::State& state)
{
    std::filesystem::remove(BenchPath());
    FullState()->SaveProfile(Utf8ToWide(BenchPath()));
    std::string bytes(std::filesystem::file_size(BenchPath()) / JournalRecord::kPage * JournalRecord::kPage, 'x');
    for (std::uint64_t end = bytes.size(); end > 4 * JournalRecord::kPage;) {
        JournalRecord half;
        half.start = end / 2 / JournalRecord::kPage * JournalRecord::kPage;
        half.oldSize = half.start - JournalRecord::kPage;
        half.newSize = end - half.start - 2 * JournalRecord::kBytes;
        half.newCheck = 1;
        bytes.replace(half.start, JournalRecord::kBytes, half.Encode());
        bytes.replace(end - JournalRecord::kBytes, JournalRecord::kBytes, half.Encode());
        end = half.oldSize;
    }
    std::ofstream(BenchPath(), std::ios::binary | std::ios::trunc) << bytes;
    auto d = std::make_unique<CAppData>();
    for (auto _ : state)
        benchmark::DoNotOptimize(d->LoadProfile(Utf8ToWide(BenchPath())));
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
    std::filesystem::remove(BenchPath());
}

std::string SavedBytes()
{
    FullState()->SaveProfile(Utf8ToWide(BenchPath()));
    std::ifstream in(BenchPath(), std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::filesystem::remove(BenchPath());
    return bytes;
}

// The floors the profile load and save are measured against: pugixml's parse
// of the same bytes, and writing them to a file the way every save does.
void BM_ParseFloor(benchmark::State& state)
{
    const std::string bytes = SavedBytes();
    for (auto _ : state) {
        pugi::xml_document doc;
        benchmark::DoNotOptimize(doc.load_buffer(bytes.data(), bytes.size(),
                                                 pugi::parse_escapes | pugi::parse_cdata | pugi::parse_declaration));
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}

void BM_WriteFloor(benchmark::State& state)
{
    const std::string bytes = SavedBytes();
    const std::string path = BenchPath();
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveFileAtomically(path, {bytes}));
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
    std::filesystem::remove(BenchPath());
}

// Step names spread over the catalogue, so lookups are not all alike.
constexpr const wchar_t* kStepNames[] = {L"Left CTRL", L"A", L"ENTER", L"F13", L"VolumeDown", L"Sleep", L"Reserved"};

void BM_BuildKeyWrite(benchmark::State& state)
{
    auto d = std::make_unique<CAppData>();
    d->DeviceType = 1;  // Tullo: 108 keys on 9 levels
    d->InitKeyTables();
    d->ResetToDefaults();
    for (int key = 1; key < kKeySlots; ++key) {
        for (int level = 0; level < kLevels; ++level) {
            CPagedList steps;
            steps.SizeOfView = 9;
            for (int i = 0; i < kSteps; ++i) {
                const std::wstring name = kStepNames[(key + level + i / 2) % std::size(kStepNames)];
                steps.SetRowText(20000, i % 3 == 1 ? L"<" + std::to_wstring(key + i) + L" ms>"
                                                   : name + (i % 2 == 0 ? L" Down" : L" UP"));
            }
            d->Mode[key][level] = KEYMODE_MACRO;
            d->ComboKey[key][level] = std::move(steps);
        }
    }
    for (auto _ : state) {
        DeviceOperationJob job(*d, OP_WRITE_KEYS);
        benchmark::DoNotOptimize(&job);
    }
}

}  // namespace

BENCHMARK(BM_SaveProfile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveProfileInPlace)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadProfile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadNestedJournals)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildKeyWrite)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
