// Key capture and macro recording driven by scripted hook events on a fake
// clock of 1000 ticks per second (one tick is one millisecond).
#include "app/data/CAppData.h"
#include "app/data/CPagedList.h"
#include "app/keyassign/rules/KeyCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Event times are in ticks, and at this frequency each tick is one millisecond, so delays read
// straight from the times.
constexpr std::int64_t kFrequency = 1000;

// The key tables for DeviceType 1 are built once on first use and shared by every test in the
// file.
const CAppData& Catalogue()
{
    static CAppData* app = [] {
        auto* data = new CAppData;
        data->DeviceType = 1;
        data->InitKeyTables();
        return data;
    }();
    return *app;
}

// This is one scripted hook event. `time` is in ticks, `up` marks a release, and `shift` is the
// ShiftProbe passed along with this event only.
struct Event {
    std::int64_t time;
    int vk;
    bool up;
    bool extended = false;
    ShiftProbe shift{};
};

// The four capture targets. Targets returns pointers to these members on each call, so the capture
// writes straight into them, and singleKey starts at -1 for nothing.
struct Lists {
    int singleKey = -1;
    CPagedList combo, macro, emu;
    CaptureTargets Targets() { return {&singleKey, &combo, &macro, &emu}; }
};

// Each call starts a fresh KeyCapture and ShiftMemory. It feeds every event as an encoded hook
// wParam and lParam and sums the stepRangeDelta values. The list for the mode is returned, while
// Single returns an empty vector and callers read lists.singleKey instead.
std::vector<std::wstring> Capture(CaptureMode mode, const std::vector<Event>& events, Lists& lists, int* rangeGrowth = nullptr)
{
    KeyCapture capture;
    ShiftMemory memory;
    capture.Start(mode, lists.Targets());
    int growth = 0;
    for (const Event& e : events) {
        growth += capture
                      .OnHookKey(EncodeHookWParam(e.vk, e.up, false), EncodeHookLParam(e.extended), e.time, kFrequency,
                                 e.shift, memory, Catalogue(), lists.Targets())
                      .stepRangeDelta;
    }
    if (rangeGrowth)
        *rangeGrowth = growth;
    switch (mode) {
    case CaptureMode::Combo: return lists.combo.Texts;
    case CaptureMode::Macro: return lists.macro.Texts;
    case CaptureMode::Emu: return lists.emu.Texts;
    default: return {};
    }
}

constexpr int A = 'A', B = 'B';

TEST(KeyCapture, MacroWithRecordedDelaysAlternatesKeysAndDelays)
{
    struct Case {
        const char* what;
        std::vector<Event> events;
        std::vector<std::wstring> steps;
    };
    // The auto-repeat case times its delay from the last repeat: 1600 - 1560 = 40 ms. The held-key
    // case turns 1070 - 1000 into a leading "<70 ms>". In the Shift case, the probe decides
    // between the left and right names, and an empty probe gives plain "SHIFT".
    const Case cases[] = {
        {"first event without delay, clock starting at 0",
         {{0, A, false}, {120, A, true}},
         {L"A Down", L"<120 ms>", L"A UP"}},
        {"auto-repeat as repeated key-downs: one Down, delay from the last repeat",
         {{1000, A, false}, {1500, A, false}, {1530, A, false}, {1560, A, false}, {1600, A, true}},
         {L"A Down", L"<40 ms>", L"A UP"}},
        {"a release of a key held at the start is dropped but times the first step",
         {{1000, B, true}, {1070, A, false}, {1100, A, true}},
         {L"<70 ms>", L"A Down", L"<30 ms>", L"A UP"}},
        {"pauses above 65.535 s are capped",
         {{5, A, false}, {5 + 70000, A, true}},
         {L"A Down", L"<65535 ms>", L"A UP"}},
        {"keypad Enter against main Enter",
         {{0, 13, false, true}, {10, 13, true, true}, {20, 13, false}, {30, 13, true}},
         {L"(Enter) Down", L"<10 ms>", L"(Enter) UP", L"<10 ms>", L"ENTER Down", L"<10 ms>", L"ENTER UP"}},
        {"left and right Shift resolved from the platform's state",
         {{0, 16, false, false, {true, false, 0, 0}},
          {10, 16, true, false, {false, false, 1, 0}},
          {20, 16, false, false, {false, true, 1, 0}},
          {30, 16, true, false, {false, false, 1, 1}},
          {40, 16, false, false, {}},
          {50, 16, true, false, {false, false, 1, 1}}},
         {L"LSHIFT Down", L"<10 ms>", L"LSHIFT UP", L"<10 ms>", L"RSHIFT Down", L"<10 ms>", L"RSHIFT UP",
          L"<10 ms>", L"SHIFT Down", L"<10 ms>", L"SHIFT UP"}},
    };
    for (const Case& c : cases) {
        Lists lists;
        EXPECT_EQ(Capture(CaptureMode::Macro, c.events, lists), c.steps) << c.what;
    }
}

TEST(KeyCapture, AutomaticIntervalRecordsKeyStepsOnly)
{
    Lists lists;
    lists.macro.IsAutoInterval = true;
    lists.macro.Delay = 80;
    int growth = 0;
    // In automatic-interval mode no delay steps are recorded. The growth of 3 equals the three key
    // steps.
    const auto steps = Capture(CaptureMode::Macro, {{0, A, false}, {50, A, true}, {90, B, false}}, lists, &growth);
    EXPECT_EQ(steps, (std::vector<std::wstring>{L"A Down", L"A UP", L"B Down"}));
    EXPECT_EQ(growth, 3);
    EXPECT_TRUE(lists.macro.IsAutoInterval);
    EXPECT_EQ(lists.macro.Delay, 80); // the start keeps the play settings
}

TEST(KeyCapture, MacroStopsGrowingAtItsLimits)
{
    // This builds 1700 events that alternate A down and A up, 10 ms apart.
    std::vector<Event> events;
    for (int i = 0; i < 1700; ++i)
        events.push_back({i * 10, A, i % 2 == 1});

    Lists recorded;
    // With recorded delays the macro stops at 799 steps.
    EXPECT_EQ(Capture(CaptureMode::Macro, events, recorded).size(), 799u);

    // A leading uncounted release makes the counts even: at 798 the next
    // counted event finds room for its delay step only.
    std::vector<Event> shifted = {{0, B, true}};
    for (const Event& e : events)
        shifted.push_back({e.time + 5, e.vk, e.up});
    Lists evenCount;
    const auto steps = Capture(CaptureMode::Macro, shifted, evenCount);
    EXPECT_EQ(steps.size(), 799u);
    EXPECT_EQ(steps.back(), L"<10 ms>");

    Lists automatic;
    automatic.macro.IsAutoInterval = true;
    // In automatic mode, where only key steps are kept, the same events stop at 1600 steps.
    EXPECT_EQ(Capture(CaptureMode::Macro, events, automatic).size(), 1600u);
}

TEST(KeyCapture, FinishingARecordingClosesWithFiftyMilliseconds)
{
    CPagedList presets;
    presets.SizeOfView = 9;
    presets.SetRowText(20000, L"m1");

    CPagedList macro;
    macro.SetRowText(20000, L"A Down");
    // Finishing appends "<50 ms>" and returns 1.
    EXPECT_EQ(FinishMacroRecording(macro, presets), 1);
    EXPECT_EQ(macro.Texts.back(), L"<50 ms>");
    EXPECT_EQ(presets.Children[0].Texts, std::vector<std::wstring>{L"A Down"}); // stored before the closing step

    CPagedList empty;
    // An empty recording returns 0 and gets no closing step. A full one of 799 steps returns 0 and
    // is left at 799.
    EXPECT_EQ(FinishMacroRecording(empty, presets), 0);
    EXPECT_EQ(empty.Count(), 0);

    CPagedList full;
    for (int i = 0; i < 799; ++i)
        full.SetRowText(20000, L"x");
    EXPECT_EQ(FinishMacroRecording(full, presets), 0);
    EXPECT_EQ(full.Count(), 799);
}

TEST(KeyCapture, CombinationAndEmulationTakeSixNewPresses)
{
    const std::vector<Event> twice = {{0, A, false}, {10, A, false}, {20, A, true}, {30, A, false}};
    Lists combo;
    // The second A key-down at 10 is taken as a repeat and ignored. After the release, the
    // key-down at 30 counts as a new press, so "A" appears twice.
    EXPECT_EQ(Capture(CaptureMode::Combo, twice, combo), (std::vector<std::wstring>{L"A", L"A"}));

    std::vector<Event> seven;
    for (int i = 0; i < 7; ++i) {
        seven.push_back({i * 20, 'A' + i, false});
        seven.push_back({i * 20 + 10, 'A' + i, true});
    }
    Lists emu;
    int growth = 0;
    // Only the first six of seven presses are kept, and the reported range growth matches at 6.
    EXPECT_EQ(Capture(CaptureMode::Emu, seven, emu, &growth),
              (std::vector<std::wstring>{L"A", L"B", L"C", L"D", L"E", L"F"}));
    EXPECT_EQ(growth, 6);
    Lists comboSeven;
    EXPECT_EQ(Capture(CaptureMode::Combo, seven, comboSeven).size(), 6u);
}

TEST(KeyCapture, SingleKeyTakesEachNewPress)
{
    Lists lists;
    // The later new press B replaces A. The repeated B key-down leaves it unchanged.
    Capture(CaptureMode::Single, {{0, A, false}, {10, A, true}, {20, B, false}, {30, B, false}}, lists);
    EXPECT_EQ(lists.singleKey, Catalogue().DeviceToKeyCode[Catalogue().KeyToDeviceCode[B]]);
    Capture(CaptureMode::Single, {{0, 13, false, true}}, lists);
    // Extended Enter keeps its extended bit: 256 + 13 = 269 in the low nine bits.
    EXPECT_EQ(lists.singleKey & 0x1FF, 269);
}

TEST(KeyCapture, DelayArithmetic)
{
    // The delay is the tick difference scaled to milliseconds. 999 ticks at 1000 per second is 999
    // ms, and 1,500,000 ticks at 10 MHz is 150 ms. Huge spans cap at 65535, and a backward clock
    // or zero frequency gives 0.
    EXPECT_EQ(CaptureDelayMs(1999, 1000, 1000), 999);
    EXPECT_EQ(CaptureDelayMs(3'000'000'000LL + 1'500'000, 3'000'000'000LL, 10'000'000), 150);
    EXPECT_EQ(CaptureDelayMs(INT64_MAX, 0, 1), 65535);
    EXPECT_EQ(CaptureDelayMs(5, 10, 1000), 0); // a clock that went back
    EXPECT_EQ(CaptureDelayMs(10, 5, 0), 0);
    // The wParam and lParam encoders round-trip through DecodeHookKey with all three flags set.
    const HookKey key = DecodeHookKey(EncodeHookWParam(0x41, true, true), EncodeHookLParam(true));
    EXPECT_EQ(key.vk, 0x41);
    EXPECT_TRUE(key.up && key.system && key.extended);
    EXPECT_EQ(KeyEventCode(13, true, true), 512 + 256 + 13);
    EXPECT_EQ(KeyEventCode(0x41, false, true), 0x41); // only Enter takes the extended bit
}

} // namespace
