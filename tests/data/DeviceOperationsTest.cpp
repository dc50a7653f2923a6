// Device operations against the simulated keyboard: what the keyboard
// receives, what a read brings back, and that a failed read keeps the tables.
#include "app/data/DeviceOperations.h"

#include "app/data/DeviceModels.h"
#include "sim/SimFactoryState.h"

#include "tests/sim/SimTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace {

// A wait callback that does nothing, so operations run without real pauses.
const auto kNoWait = [](int) {};

// Key tables are initialised before ResetToDefaults, which fills them with the model's factory
// codes and modes.
std::unique_ptr<CAppData> NewApp(int deviceType)
{
    auto app = std::make_unique<CAppData>();
    app->DeviceType = deviceType;
    app->InitKeyTables();
    app->ResetToDefaults();
    return app;
}

// Each row is inserted at index 20000, past the end of any list built here, so the rows keep the
// given order; the round-trip tests below rely on that order coming back unchanged.
CPagedList Steps(std::initializer_list<const wchar_t*> texts, bool autoInterval = false, int playMode = 0)
{
    CPagedList list;
    list.SizeOfView = 9;
    list.Clear();
    for (const wchar_t* text : texts)
        list.InsertRow(20000, text);
    list.IsAutoInterval = autoInterval;
    list.PlayMode = playMode;
    return list;
}

int CodeOf(const CAppData& app, const wchar_t* name) { return app.StepCode(name); }

TEST(KeyConfigArray, BuildsEveryKindAsTheKeyboardExpects)
{
    auto app = NewApp(1);
    const int a = CodeOf(*app, L"A");
    // Code 43 for "A" is what the expected arrays below contain.
    ASSERT_EQ(a, 43);
    std::vector<int> array;

    // A recorded macro: step, delay, step.
    const CPagedList macro = Steps({L"A Down", L"<50 ms>", L"A UP"});
    // The macro array is a six-int header followed by one int per list item, so the three items
    // give 9 ints. Index 5 holds the step count, 2 = (3 + 1) / 2, and the int after the returned
    // length stays 0.
    ASSERT_EQ(BuildKeyConfigArray(*app, KEYMODE_MACRO, 0, macro, array), 9);
    EXPECT_EQ(std::vector<int>(array.begin(), array.begin() + 10),
              (std::vector<int>{2, 0, 1, 1, 0, 2, 43, 50, 43, 0}));

    // Play mode 1 sends no cycle count.
    ASSERT_EQ(BuildKeyConfigArray(*app, KEYMODE_MACRO, 0, Steps({L"A"}, true, 1), array), 7);
    EXPECT_EQ(array[2], 0);
    EXPECT_EQ(array[3], 0);
    EXPECT_EQ(array[4], 30);

    // A mouse code of 199 is sent as a two-value pair, while a media code goes out as a single
    // value after its count.
    ASSERT_EQ(BuildKeyConfigArray(*app, KEYMODE_MOUSE, 199, CPagedList(), array), 4);
    EXPECT_EQ(std::vector<int>(array.begin(), array.begin() + 4), (std::vector<int>{0, 2, 130, 130}));
    ASSERT_EQ(BuildKeyConfigArray(*app, KEYMODE_MEDIA, 110, CPagedList(), array), 3);
    EXPECT_EQ(std::vector<int>(array.begin(), array.begin() + 3), (std::vector<int>{0, 1, 110}));
    // Emulate uses a three-int header before its codes, so two steps give 5 ints.
    ASSERT_EQ(BuildKeyConfigArray(*app, KEYMODE_EMULATE, 0, Steps({L"A", L"A"}), array), 5);
    EXPECT_EQ(std::vector<int>(array.begin(), array.begin() + 5), (std::vector<int>{1, 30, 2, 43, 43}));
    // An unassigned key builds no ints at all, whatever code is passed.
    EXPECT_EQ(BuildKeyConfigArray(*app, KEYMODE_NONE, 5, CPagedList(), array), 0);
}

// 40000 step/delay pairs are far more than the array can hold, so this checks how the builder cuts
// the list.
TEST(KeyConfigArray, AListTooLongIsCutToWholeSteps)
{
    auto app = NewApp(1);
    CPagedList macro;
    macro.SizeOfView = 9;
    macro.Clear();
    for (int i = 0; i < 40000; ++i) {
        macro.Texts.push_back(L"A Down");
        macro.Children.emplace_back();
        macro.Texts.push_back(L"<5 ms>");
        macro.Children.emplace_back();
    }
    std::vector<int> array;
    const int ints = BuildKeyConfigArray(*app, KEYMODE_MACRO, 0, macro, array);
    // The array is sized to its fixed capacity, and the returned length leaves at least one int
    // spare.
    ASSERT_EQ(array.size(), static_cast<std::size_t>(kKeyConfigArraySize));
    EXPECT_LE(ints + 1, kKeyConfigArraySize);
    // n is the number of list items after the six-int header. An odd n means the cut falls after a
    // step rather than a delay, and index 5 then counts (n + 1) / 2 steps.
    const int n = ints - 6;
    EXPECT_EQ(n % 2, 1) << "the cut list ends with a step";
    EXPECT_EQ(array[5], (n + 1) / 2);
    EXPECT_EQ(array[ints - 1], 43);
}

TEST(KeyConfigArray, DecodesByKindAndCode)
{
    auto app = NewApp(1);
    struct Case {
        std::vector<int> array;
        int mode;
        int hwCode;
    };
    const Case cases[] = {
        {{0, 1, 157}, KEYMODE_MOUSE, 157}, {{0, 1, 173}, KEYMODE_MOUSE, 173},
        {{0, 1, 203}, KEYMODE_FUNCTION, 203}, {{0, 1, 204}, KEYMODE_KEY, 204},
        {{0, 1, 210}, KEYMODE_KEY, 210}, {{0, 1, 76}, KEYMODE_POWER, 76},
        {{0, 1, 108}, KEYMODE_MEDIA, 108}, {{0, 2, 130, 130}, KEYMODE_MOUSE, 199},
        {{0, 0}, KEYMODE_NONE, 7}, {{9, 0}, KEYMODE_NONE, 7},
    };
    for (const Case& c : cases) {
        // Mode and code start at sentinels. For the two NONE cases the code stays 7, so decoding
        // an unassigned key leaves hwCode untouched.
        int mode = -5;
        int hwCode = 7;
        // Decoding a non-list kind must leave the passed step list as it was.
        CPagedList steps = Steps({L"keep"});
        DecodeKeyConfigArray(*app, c.array.data(), static_cast<int>(c.array.size()), mode, hwCode, steps);
        EXPECT_EQ(mode, c.mode) << c.array[2];
        EXPECT_EQ(hwCode, c.hwCode) << c.array[2];
        EXPECT_EQ(steps.Count(), 1) << "the step list is kept";
    }

    // A macro of 7 steps, each with its delay (14 items), lands with the
    // view on its end.
    std::vector<int> macro = {2, 1, 0, 1, 0, 7};
    for (int k = 0; k < 7; ++k) {
        macro.push_back(43);
        macro.push_back(10 + k);
    }
    int mode = 0;
    int hwCode = 0;
    CPagedList steps;
    DecodeKeyConfigArray(*app, macro.data(), static_cast<int>(macro.size()), mode, hwCode, steps);
    EXPECT_EQ(mode, KEYMODE_MACRO);
    ASSERT_EQ(steps.Count(), 14);
    EXPECT_EQ(steps.Texts[1], L"<10 ms>");
    EXPECT_EQ(steps.Texts[13], L"<16 ms>");
    EXPECT_EQ(steps.PlayMode, 1);
    EXPECT_EQ(steps.SizeOfView, 9);
    // With 14 rows and a view of 9 rows, the view starts at 14 - 9 = 5. The cursor sits at 8, the
    // last row (13) counted from the view's start.
    EXPECT_EQ(steps.ViewStartAt, 5);
    EXPECT_EQ(steps.CursorPos, 8);

    // Counts larger than the array never read past it.
    const int lying[] = {0, 1000000, 43};
    DecodeKeyConfigArray(*app, lying, 3, mode, hwCode, steps);
    EXPECT_EQ(mode, KEYMODE_COMBO);
    EXPECT_EQ(steps.Count(), 1);
}

// The library gives a macro of any step format but 0 back with a delay after
// each step; the part of the array read must hold all of them.
TEST(KeyConfigArray, EveryStepFormatButZeroReadsWithItsDelays)
{
    auto app = NewApp(1);
    const std::vector<int> records[] = {
        {2, 0, 1, 1, 0, 3, 43, 5, 43, 6, 43, 0, 99, 99},
        {2, 0, 1, 2, 0, 3, 43, 5, 43, 6, 43, 0, 99, 99},
    };
    for (const std::vector<int>& record : records) {
        SCOPED_TRACE(record[3]);
        // Three steps with a delay after each, the last being 0, give 6 + 3 * 2 = 12 ints. The
        // trailing 99s lie outside that length.
        const int length = KeyDefinitionLength(record.data(), static_cast<int>(record.size()));
        EXPECT_EQ(length, 12);
        int mode = 0;
        int hwCode = 0;
        CPagedList steps;
        DecodeKeyConfigArray(*app, record.data(), length, mode, hwCode, steps);
        EXPECT_EQ(mode, KEYMODE_MACRO);
        // The final zero delay does not become a row, so three steps give five rows.
        EXPECT_EQ(steps.Texts, (std::vector<std::wstring>{L"A", L"<5 ms>", L"A", L"<6 ms>", L"A"}));
    }
    // Step format 0 carries no delays, so three steps take 6 + 3 = 9 ints and the 99 is past the
    // end.
    const int automatic[] = {2, 0, 1, 0, 30, 3, 43, 43, 43, 99};
    EXPECT_EQ(KeyDefinitionLength(automatic, 10), 9);
}

class DeviceOperationsSim : public ::testing::Test {
protected:
    // A fresh simulated keyboard with the given product id is started in the temporary folder. An
    // app of the given device type is then built and opened on it; both must succeed before a test
    // body runs.
    void Open(const char* productId, int deviceType)
    {
        keyboard = std::make_unique<sim::SimKeyboard>(sim::KeyboardIdentity(productId));
        ASSERT_TRUE(keyboard->Start(folder.path));
        app = NewApp(deviceType);
        ASSERT_TRUE(app->Device.__createDev());
    }
    simtest::SimFolder folder;
    std::unique_ptr<sim::SimKeyboard> keyboard;
    std::unique_ptr<CAppData> app;
};

TEST_F(DeviceOperationsSim, WrittenKeysReadBackUnchanged)
{
    Open("5430", 1);
    CAppData& a = *app;
    a.Mode[5][0] = KEYMODE_MACRO;
    a.ComboKey[5][0] = Steps({L"A Down", L"<50 ms>", L"A UP"});
    a.Mode[6][1] = KEYMODE_COMBO;
    a.ComboKey[6][1] = Steps({L"A", L"B", L"C", L"D"});
    a.Mode[7][8] = KEYMODE_MOUSE;
    a.HWCode[7][8] = 199;
    a.Mode[8][0] = KEYMODE_EMULATE;
    a.ComboKey[8][0] = Steps({L"A", L"B"});
    a.Mode[9][0] = KEYMODE_NONE;

    ASSERT_TRUE(RunDeviceOperation(a, OP_WRITE_KEYS, nullptr, kNoWait));
    // Settle lets the simulator finish handling the sent reports before anything is read back.
    keyboard->Settle();

    auto b = NewApp(1);
    // Both apps close their handles before b opens again, so the read goes through a newly created
    // connection.
    b->Device.__closeDev();
    a.Device.__closeDev();
    ASSERT_TRUE(b->Device.__createDev());
    ASSERT_TRUE(RunDeviceOperation(*b, OP_READ_ALL, nullptr, kNoWait));

    EXPECT_EQ(b->Mode[5][0], KEYMODE_MACRO);
    // "A Down" and "A UP" come back as plain "A" steps, so a recorded macro's press and release
    // text does not survive the trip.
    EXPECT_EQ(b->ComboKey[5][0].Texts, (std::vector<std::wstring>{L"A", L"<50 ms>", L"A"}));
    EXPECT_EQ(b->Mode[6][1], KEYMODE_COMBO);
    EXPECT_EQ(b->ComboKey[6][1].Count(), 4);
    // A decoded list puts its cursor on the last row, here the fourth at index 3.
    EXPECT_EQ(b->ComboKey[6][1].CursorPos, 3);
    EXPECT_EQ(b->Mode[7][8], KEYMODE_MOUSE);
    EXPECT_EQ(b->HWCode[7][8], 199);
    EXPECT_EQ(b->Mode[8][0], KEYMODE_EMULATE);
    EXPECT_EQ(b->Mode[9][0], KEYMODE_NONE);
    // A key left at its reset assignment reads back with the same mode and code that a held.
    EXPECT_EQ(b->Mode[1][0], KEYMODE_KEY);
    EXPECT_EQ(b->HWCode[1][0], a.HWCode[1][0]);
}

// Recorded macros end with the pause before they play again. Read back by a
// fresh program and written again, the keyboard holds the very records it
// held, and the read gives back the lists that were written.
TEST_F(DeviceOperationsSim, RecordedMacrosSurviveAReadAndAWriteAgain)
{
    Open("5430", 1);
    auto macro = [](std::initializer_list<const wchar_t*> texts, int playMode, int cycles) {
        CPagedList list = Steps(texts, false, playMode);
        list.Cycles = cycles;
        return list;
    };
    // The list holds 1 + 399 * 2 + 1 = 800 items and ends with a delay, like every list here
    // except key 9's.
    CPagedList longest = macro({L"A"}, 0, 2); // 400 steps, 31 segments
    for (int k = 1; k < 400; ++k) {
        longest.InsertRow(20000, L"<" + std::to_wstring(k) + L" ms>");
        longest.InsertRow(20000, k % 2 ? L"B" : L"A");
    }
    longest.InsertRow(20000, L"<50 ms>");
    struct Assigned {
        int key;
        int level;
        CPagedList steps;
    };
    const Assigned assigned[] = {
        {5, 0, macro({L"A", L"<84 ms>", L"B", L"<50 ms>"}, 0, 3)},
        {6, 4, macro({L"A", L"<65535 ms>"}, 1, 0)},
        {7, 8, macro({L"B", L"<7 ms>", L"A", L"<120 ms>"}, 2, 0)},
        {8, 2, longest},
        {9, 0, macro({L"A", L"<84 ms>", L"B"}, 0, 1)}, // ends with a step
    };
    for (const Assigned& a : assigned) {
        app->Mode[a.key][a.level] = KEYMODE_MACRO;
        app->ComboKey[a.key][a.level] = a.steps;
    }
    // Settles the simulator, then copies its stored key records so they can be compared across
    // writes.
    auto records = [&] {
        keyboard->Settle();
        return keyboard->WithState([](sim::SimDeviceState& state) { return state.keyRecords; });
    };
    ASSERT_TRUE(RunDeviceOperation(*app, OP_WRITE_KEYS, nullptr, kNoWait));
    const auto written = records();
    // The longest list must reach the keyboard as 31 segments in its slot.
    ASSERT_EQ(written.at(sim::SlotOf(3, 8)).size(), 31u);

    auto fresh = NewApp(1);
    app->Device.__closeDev();
    ASSERT_TRUE(fresh->Device.__createDev());
    ASSERT_TRUE(RunDeviceOperation(*fresh, OP_READ_ALL, nullptr, kNoWait));
    for (const Assigned& a : assigned) {
        SCOPED_TRACE(a.key);
        const CPagedList& read = fresh->ComboKey[a.key][a.level];
        EXPECT_EQ(fresh->Mode[a.key][a.level], KEYMODE_MACRO);
        // Texts, play mode, cycle count and auto-interval flag must all match, including the final
        // pause and the list that ends with a step.
        EXPECT_EQ(read.Texts, a.steps.Texts);
        EXPECT_EQ(std::tie(read.PlayMode, read.Cycles, read.IsAutoInterval),
                  std::tie(a.steps.PlayMode, a.steps.Cycles, a.steps.IsAutoInterval));
    }

    ASSERT_TRUE(RunDeviceOperation(*fresh, OP_WRITE_KEYS, nullptr, kNoWait));
    const auto rewritten = records();
    // The second write by the fresh app must produce exactly the same slots, each with segments
    // equal to the first write's.
    ASSERT_EQ(rewritten.size(), written.size());
    for (const auto& [slot, segments] : written)
        EXPECT_TRUE(rewritten.at(slot) == segments) << "slot " << slot;
}

// A list as long as the array allows reaches the library whole: the count
// and the codes passed agree.
TEST_F(DeviceOperationsSim, AListAtTheArraysCapIsPassedWhole)
{
    Open("5430", 1);
    CPagedList combo;
    combo.SizeOfView = 6;
    combo.Clear();
    // The list holds kKeyConfigArraySize - 2 items, filling the array after its two-int combo
    // header; only the last item is "B", so the check below can see the final code.
    for (int i = 0; i < kKeyConfigArraySize - 2; ++i) {
        combo.Texts.push_back(i + 1 < kKeyConfigArraySize - 2 ? L"A" : L"B");
        combo.Children.emplace_back();
    }
    app->Mode[1][0] = KEYMODE_COMBO;
    app->ComboKey[1][0] = combo;
    ASSERT_TRUE(RunDeviceOperation(*app, OP_WRITE_KEYS, nullptr, kNoWait));
    std::vector<int> given(kKeyConfigArraySize, 0);
    // Reads back what the library holds for key 1 after the write, not what the app built.
    ASSERT_TRUE(app->Device.getKeyConfiguration(0, 1, given.data(), kKeyConfigArraySize));
    // Index 1 carries the full item count, and the last slot of the array holds the final "B"
    // code.
    EXPECT_EQ(given[1], kKeyConfigArraySize - 2);
    EXPECT_EQ(given[kKeyConfigArraySize - 1], app->StepCode(L"B"));
}

// A recorded-step format the program never writes comes back with its own
// steps and delays; what the key before it left in the array is not read as
// its steps.
TEST_F(DeviceOperationsSim, AStepFormatTheProgramNeverWritesReadsBackItsOwnSteps)
{
    Open("5430", 1);
    app->Mode[5][0] = KEYMODE_COMBO;
    app->ComboKey[5][0] = Steps({L"A", L"B", L"C", L"D", L"E", L"F", L"G", L"H"});
    ASSERT_TRUE(RunDeviceOperation(*app, OP_WRITE_KEYS, nullptr, kNoWait));
    const int one = CodeOf(*app, L"1");
    const int two = CodeOf(*app, L"2");
    // A record in step format 2 with two steps and delays 70 and 0, placed into the library for
    // key 6 directly instead of through BuildKeyConfigArray.
    int otherFormat[] = {2, 0, 1, 2, 0, 2, one, 70, two, 0};
    app->Device.setKeyConfiguration(0, 6, otherFormat, 10);
    // Writes the library's whole buffer as it now stands, 108 keys by 9 levels, so key 5's
    // eight-step combo stays next to the injected record.
    ASSERT_TRUE(app->Device.writeKeyConfigurationToDev(nullptr, 108, 9));
    keyboard->Settle();

    auto b = NewApp(1);
    app->Device.__closeDev();
    ASSERT_TRUE(b->Device.__createDev());
    ASSERT_TRUE(RunDeviceOperation(*b, OP_READ_ALL, nullptr, kNoWait));
    // Key 5's combo still has its eight steps after the read.
    EXPECT_EQ(b->ComboKey[5][0].Count(), 8);
    EXPECT_EQ(b->Mode[6][0], KEYMODE_MACRO);
    EXPECT_FALSE(b->ComboKey[6][0].IsAutoInterval);
    // Only the injected record's own two steps and their 70 ms delay come back; the trailing zero
    // delay adds no row, and none of key 5's codes are read into key 6.
    EXPECT_EQ(b->ComboKey[6][0].Texts, (std::vector<std::wstring>{L"1", L"<70 ms>", L"2"}));
}

TEST_F(DeviceOperationsSim, MipoWritesTwoLevelsOfItsKeys)
{
    Open("5039", 31);
    ASSERT_TRUE(RunDeviceOperation(*app, OP_WRITE_KEYS, nullptr, kNoWait));
    keyboard->Settle();
    const auto slots = keyboard->WithState([](sim::SimDeviceState& state) { return state.keyRecords; });
    ASSERT_FALSE(slots.empty());
    for (const auto& [slot, records] : slots) {
        // Mipo has 103 keys and 2 levels, and the slots are laid out 108 per level. Every slot
        // written must therefore fall in the first 103 positions of the first two blocks.
        EXPECT_LT(slot % 108, 103) << slot;
        EXPECT_LT(slot / 108, 2) << slot;
    }
}

TEST_F(DeviceOperationsSim, LightAndTriggersTravelAndPastTheKeyCountIsZero)
{
    Open("5431", 51);
    for (int key = 1; key <= 108; ++key) {
        app->KeyLightTable[key][0] = key;
        app->KeyLightTable[key][2] = 255;
        app->KeyTriggerTable[key] = {5, 30, 2};
    }
    ASSERT_TRUE(RunDeviceOperation(*app, OP_WRITE_LIGHT, nullptr, kNoWait));
    ASSERT_TRUE(RunDeviceOperation(*app, OP_WRITE_TRIGGERS, nullptr, kNoWait));
    keyboard->Settle();
    const auto light = keyboard->WithState([](sim::SimDeviceState& s) { return s.light; });
    const auto trigger = keyboard->WithState([](sim::SimDeviceState& s) { return s.trigger; });
    // Both tables hold three values per key at 3 * (key - 1), so index 3 * 86 is key 87. The
    // trigger's middle value is TriggerDown, 30.
    EXPECT_EQ(light[3 * 86], 87);
    EXPECT_EQ(light[3 * 86 + 2], 255);
    EXPECT_EQ(trigger[3 * 86 + 1], 30);

    auto b = NewApp(51);
    app->Device.__closeDev();
    ASSERT_TRUE(b->Device.__createDev());
    ASSERT_TRUE(RunDeviceOperation(*b, OP_READ_LIGHT, nullptr, kNoWait));
    ASSERT_TRUE(RunDeviceOperation(*b, OP_READ_TRIGGERS, nullptr, kNoWait));
    EXPECT_EQ(b->KeyLightTable[87][0], 87);
    // Key 88 is past type 51's key count, so the 88 written into the app's light table is never
    // sent and reads back as 0.
    EXPECT_EQ(b->KeyLightTable[88][0], 0) << "keys past the model's count are not sent";
    EXPECT_EQ(b->KeyTriggerTable[87].TriggerDown, 30);
}

// A keyboard nobody has written to reads back as its model's factory reset,
// on every type: each key keeps its factory function (none of them comes back
// unassigned unless it has none) and the trigger values are the model's.
TEST(FactoryFreshKeyboard, ReadsBackAsTheResetOfItsModel)
{
    for (const ModelFamily& family : kModelFamilies) {
        for (int deviceType = family.FirstType; deviceType < family.FirstType + kVariantsPerFamily; ++deviceType) {
            SCOPED_TRACE(deviceType);
            simtest::SimFolder folder;
            auto keyboard = simtest::KeyboardOfType(deviceType);
            ASSERT_NE(keyboard, nullptr);
            // The simulator's state is seeded with the factory contents for this type before it
            // starts.
            keyboard->WithState([&](sim::SimDeviceState& s) { sim::PutFactoryState(s, deviceType); });
            ASSERT_TRUE(keyboard->Start(folder.path));
            const auto factory = NewApp(deviceType);
            auto read = NewApp(deviceType);
            // The reading app has every mode cleared to NONE and every trigger zeroed, so any
            // value that matches the factory app must have come from the keyboard.
            for (int key = 1; key <= 108; ++key) {
                read->KeyTriggerTable[key] = {};
                for (int level = 0; level < 9; ++level)
                    read->Mode[key][level] = KEYMODE_NONE;
            }
            ASSERT_TRUE(read->Device.__createDev());
            ASSERT_TRUE(RunDeviceOperation(*read, OP_READ_ALL, nullptr, kNoWait));

            int assigned = 0;
            for (int level = 0; level < family.LevelCount(); ++level) {
                for (int key = 1; key <= family.KeyCount; ++key) {
                    ASSERT_EQ(read->Mode[key][level], factory->Mode[key][level]) << "key " << key << " level " << level;
                    if (factory->Mode[key][level] != KEYMODE_NONE) {
                        ++assigned;
                        EXPECT_EQ(read->HWCode[key][level], factory->HWCode[key][level]);
                    }
                }
            }
            // At least every key on each set's top layer must have a function, giving KeyCount *
            // Sets assignments at the least.
            EXPECT_GE(assigned, family.KeyCount * family.Sets) << "every key of every top layer";
            if (family.RapidTrigger)
                for (int key = 1; key <= family.KeyCount; ++key) {
                    const KeyTrigger& r = read->KeyTriggerTable[key];
                    const KeyTrigger& f = factory->KeyTriggerTable[key];
                    EXPECT_EQ(std::tie(r.TriggerUp, r.TriggerDown, r.TriggerThreshold),
                              std::tie(f.TriggerUp, f.TriggerDown, f.TriggerThreshold));
                }
        }
    }
}

TEST_F(DeviceOperationsSim, CountersAndTheirExtremes)
{
    Open("5430", 1);
    keyboard->SetCounter(1, 5);
    // Keys 2 and 3 tie at 9 presses, and the most-pressed key comes out as 2, the lower key of the
    // tie.
    keyboard->SetCounter(2, 9);
    keyboard->SetCounter(3, 9);
    keyboard->SetCounter(4, 2);
    ASSERT_TRUE(RunDeviceOperation(*app, OP_READ_COUNTERS, nullptr, kNoWait));
    EXPECT_EQ(app->KeyCounter[2], 9);
    EXPECT_EQ(app->MostPressedKey, 2);
    EXPECT_EQ(app->LeastPressedKey, 4);
}

TEST_F(DeviceOperationsSim, AFailedReadKeepsTheTablesAndReportsIt)
{
    Open("5430", 1);
    app->Mode[10][0] = KEYMODE_MEDIA;
    app->HWCode[10][0] = 110;
    app->KeyLightTable[3][1] = 77;
    // A silent keyboard never answers, so the read must fail and leave the app's tables as they
    // were.
    keyboard->SetSilent(true);
    EXPECT_FALSE(RunDeviceOperation(*app, OP_READ_ALL, nullptr, kNoWait));
    EXPECT_EQ(app->Mode[10][0], KEYMODE_MEDIA);
    EXPECT_EQ(app->HWCode[10][0], 110);
    EXPECT_EQ(app->KeyLightTable[3][1], 77);
}

// Every write operation, run once whole to count its reports, then again on
// a keyboard that leaves just before taking the last one: every write of
// the second run may succeed, the operation must still fail.
TEST_F(DeviceOperationsSim, AWriteTheKeyboardLeftBeforeItsEndFails)
{
    Open("5431", 51);
    for (int operation : {OP_WRITE_KEYS, OP_WRITE_LIGHT, OP_WRITE_TRIGGERS}) {
        SCOPED_TRACE(operation);
        ASSERT_TRUE(RunDeviceOperation(*app, operation, nullptr, kNoWait));
        keyboard->Settle();
        // Counts the reports a complete run of this operation sends.
        const int reports = static_cast<int>(keyboard->Received().size());
        keyboard->ClearLog();
        // The keyboard is told to go away at the last report, so the second run can deliver at
        // most reports - 1 of them.
        keyboard->FailWriteAt(reports);
        EXPECT_FALSE(RunDeviceOperation(*app, operation, nullptr, kNoWait));
        keyboard->Settle();
        // Exactly one report fewer than the full run reaches the keyboard, and the operation must
        // still report failure.
        EXPECT_EQ(keyboard->Received().size(), static_cast<std::size_t>(reports - 1));
        keyboard->ClearLog();
        // The library opens the keyboard again as the program does after a
        // device-change notice.
        app->Device.__closeDev();
        ASSERT_TRUE(app->Device.__createDev());
    }
}

TEST_F(DeviceOperationsSim, ShortOperationsPostAFullBar)
{
    Open("5430", 1);
    simtest::MessageRecorder recorder;
    HWND window = platform::NewWindowHandle();
    int waited = 0;
    DeviceOperationJob job(*app, OP_READ_LIGHT);
    ASSERT_TRUE(job.Run(app->Device, window, [&](int ms) { waited += ms; }));
    // With a window, the job posts one progress message of 150 and waits 100 ms in total.
    EXPECT_EQ(recorder.Progress(window), (std::vector<WPARAM>{150}));
    EXPECT_EQ(waited, 100);

    DeviceOperationJob silent(*app, OP_READ_LIGHT);
    waited = 0;
    // With no window there is nothing to post to, and the job does not wait at all.
    silent.Run(app->Device, nullptr, [&](int ms) { waited += ms; });
    EXPECT_EQ(waited, 0);
    // Operation number 8 is not accepted, so the job reports itself invalid.
    EXPECT_FALSE(DeviceOperationJob(*app, 8).IsValid());
}

} // namespace
