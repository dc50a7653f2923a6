// Lookups of the key-code catalogue: names, notes, summaries, step codes.
#include "app/data/CAppData.h"
#include "app/data/KeyCatalog.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>
#include <vector>

namespace {

using keycatalog::kUnknownName;

// Keeps one catalogue per device type in a static map, built on first use and shared by all tests
// in this file. Tests that const_cast it to switch Language set it back to zh-CN afterwards;
// otherwise later tests would read English texts from the shared object.
const CAppData& CatalogFor(int deviceType)
{
    static std::map<int, std::unique_ptr<CAppData>> built;
    auto& app = built[deviceType];
    if (!app) {
        app = std::make_unique<CAppData>();
        app->DeviceType = deviceType;
        app->InitKeyTables();
    }
    return *app;
}

TEST(KeyCatalogLookup, KeyCodeNameMasksAndAddsTheDirection)
{
    struct Case {
        int code;
        bool withDirection;
        const wchar_t* expected;
    };
    // The low nine bits pick the key, and codes of 512 or more, or below zero, get " UP". For
    // example, 65 + 1024 masks to 65 and still reads as a release, and 65 - 512 = -447 also masks
    // to 65. INT_MIN masks to 0, while -1 and INT_MAX mask to 511; none of these has a name, so
    // they give "-- --" with no direction.
    const Case cases[] = {
        {65, true, L"A Down"},
        {65 + 512, true, L"A UP"},
        {65, false, L"A"},
        {65 + 1024, true, L"A UP"},
        {65 - 512, true, L"A UP"},  // negative codes count as releases
        {7, true, L"-- --"},
        {-1, true, L"-- --"},
        {INT_MIN, true, L"-- --"},
        {INT_MAX, false, L"-- --"},
        {269, false, L"(Enter)"},
        {192, false, L"`"},
        {226 + 512, true, L"`(> Europe2) UP"},
        {382, true, L"Move Left Down"},
    };
    const CAppData& app = CatalogFor(1);
    for (const Case& c : cases)
        EXPECT_EQ(app.KeyCodeName(c.code, c.withDirection), c.expected) << c.code;
}

TEST(KeyCatalogLookup, DeviceKeyNameByModel)
{
    struct Case {
        int deviceType;
        int deviceCode;
        const wchar_t* expected;
    };
    // Names depend on the model. Code 182 is named on type 1 but not on type 11, 141 is "Reserved"
    // with no model but "Breathe" on type 11, and 137 differs between types 83 and 84. Codes below
    // 0 or past the table give "-- --".
    const Case cases[] = {
        {1, 0, L"-- --"},
        {1, 107, L"(Enter)"},
        {1, 182, L"LowLatency Dongle"},
        {11, 182, L"-- --"},
        {1, 186, L"-- --"},
        {1, 76, L"Sleep"},
        {1, 14, L"`"},
        {1, 204, L"`(> Europe2)"},
        {1, 210, L"F13"},
        {1, 221, L"F24"},
        {1, 126, L"Move Left"},
        {1, 134, L"Wheel Down"},
        {1, -5, L"-- --"},
        {1, 1023, L"-- --"},
        {1, 1024, L"-- --"},
        {1, INT_MAX, L"-- --"},
        {1, INT_MIN, L"-- --"},
        {0, 141, L"Reserved"},
        {11, 141, L"Breathe"},
        {83, 137, L"Demonstrate"},
        {84, 137, L"Lamp Effect"},
        {105, 137, L"Lamp Effect"},
        {91, 146, L"Direction"},
        {11, 146, L"Reserved"},
        {81, 166, L"LeftFn Key"},
        {84, 156, L"RightFn Key"},
        {111, 154, L"RShift/Up Key"},
        {111, 151, L"RShift/Up Switch"},
        {71, 151, L"Number Lock"},
        {11, 176, L"Backspace and /| Exchange"},
        {141, 176, L"OLED Switch"},
        {81, 181, L"BTD4"},
        {1, 183, L"-- --"},
        {81, 183, L"Shutdown Time"},
        {1, 203, L"(00)"},
        {31, 203, L"-- --"},
        {1, 199, L"Double click left key"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CatalogFor(c.deviceType).DeviceKeyName(c.deviceCode), c.expected)
            << c.deviceType << " / " << c.deviceCode;
}

TEST(KeyCatalogLookup, NotesByModelAndLanguage)
{
    struct Case {
        int deviceType;
        int deviceCode;
        const char* language;
        const wchar_t* expected;
    };
    // KeyTip picks its text by the app's Language. Codes outside the noted range, including 125,
    // 210, 256 and negatives, give an empty string rather than a bare prefix.
    const Case cases[] = {
        {1, 130, "en-US", L"Function Notes:The left key of mouse"},
        {1, 130, "zh-CN", L"功能注释：鼠标左键"},
        {1, 150, "zh-CN", L"功能注释：锁键盘(锁住时锁Key指示灯亮，解锁时锁key指示灯灭)；掉电不记忆"},
        {1, 185, "en-US", L"Function Notes:None,Reserved"},
        {11, 146, "zh-CN", L"功能注释：无，保留备用"},
        {81, 146, "en-US", L"Function Notes:Light Effect Direction Switch,Each light effect direction has its own shutdown memory"},
        {91, 146, "en-US", L"Function Notes:Light Effect Direction to left,Each light effect direction has its own shutdown memory"},
        {1, 137, "en-US", L"Function Notes:Switch the light effect of backlight;Shutdown memory"},
        {95, 137, "zh-CN", L"功能注释：键盘背景灯效演示切换;关机记忆"},
        {1, 125, "en-US", L""},
        {1, 210, "en-US", L""},
        {1, 256, "en-US", L""},
        {1, -1, "zh-CN", L""},
        {1, INT_MIN, "zh-CN", L""},
    };
    for (const Case& c : cases) {
        // The shared catalogue is changed in place, so Language is restored after each case.
        CAppData& app = const_cast<CAppData&>(CatalogFor(c.deviceType));
        app.Language = c.language;
        EXPECT_EQ(keycatalog::KeyTip(app, c.deviceCode), c.expected) << c.deviceType << " / " << c.deviceCode;
        app.Language = "zh-CN";
    }
}

TEST(KeyCatalogLookup, ModeAndProgramNamesFollowTheLanguage)
{
    CAppData& app = const_cast<CAppData&>(CatalogFor(1));
    EXPECT_EQ(keycatalog::ModeName(app, 0), L"未设置");
    EXPECT_EQ(keycatalog::ModeName(app, 7), L"操控键");
    EXPECT_EQ(keycatalog::ProgramName(app, 0), L"编程键盘1：");
    app.Language = "en-US";
    EXPECT_EQ(keycatalog::ModeName(app, 8), L"Power");
    EXPECT_EQ(keycatalog::ProgramName(app, 4), L"Program5:");
    // Mode indexes run 0..8 and program indexes 0..4. Anything else, INT_MIN and INT_MAX included,
    // gives an empty string.
    for (int bad : {-1, 9, INT_MAX, INT_MIN})
        EXPECT_EQ(keycatalog::ModeName(app, bad), L"") << bad;
    for (int bad : {-1, 5, INT_MIN})
        EXPECT_EQ(keycatalog::ProgramName(app, bad), L"") << bad;
    // Restores the shared catalogue's language for the tests that follow.
    app.Language = "zh-CN";
}

TEST(KeyCatalogLookup, StepCodeResolvesNamesAndDelays)
{
    struct Case {
        int deviceType;
        const wchar_t* text;
        int expected;
    };
    // StepCode drops a trailing direction and looks up the name case-sensitively, so "a" gives 0;
    // it reads "<N ms>" as the delay N. The text must match exactly: "Volume Down" and "A  UP"
    // (two spaces) give 0, and "<1ms>" without the space is not a delay. A delay past int range
    // saturates to INT_MAX.
    const Case cases[] = {
        {1, L"A", 43},
        {1, L"A UP", 43},
        {1, L"A Down", 43},
        {1, L"a", 0},
        {1, L"<30 ms>", 30},
        {1, L"<250 ms>", 250},
        // The Sleep virtual key has no device code; the power function of
        // the same name does.
        {1, L"Sleep", 76},
        {1, L"Sleep UP", 76},
        // A shared name resolves to the lowest code that has a device code.
        {1, L"Reserved", 141},
        {11, L"Reserved", 146},
        {1, L"ENTER", 54},
        {1, L"(Enter) Down", 107},
        {1, L"F13", 210},
        {1, L"VolumeDown", 114},
        {1, L"Volume Down", 0},
        {1, L"LowLatency Dongle", 182},
        {11, L"LowLatency Dongle", 0},
        {81, L"BTD4", 181},
        {1, L"`(> Europe2)", 204},
        {1, L"", 0},
        {1, L"-- --", 0},
        {1, L"A  UP", 0},
        // Delay texts that are short or malformed read as 0.
        {1, L"ms>", 0},
        {1, L"<ms>", 0},
        {1, L"<1ms>", 0},
        {1, L"<x ms>", 0},
        {1, L"A ms>", 0},
        {1, L"<99999999999 ms>", INT_MAX},
        {1, L"<-7 ms>", -7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CatalogFor(c.deviceType).StepCode(c.text), c.expected) << c.deviceType;
}

TEST(KeyCatalogLookup, DelayAndShortStepTexts)
{
    // DelayOfStepText accepts a space after "<" and saturates to INT_MIN below range. Text without
    // the closing " ms>" gives 0.
    EXPECT_EQ(keycatalog::DelayOfStepText(L"<5 ms>"), 5);
    EXPECT_EQ(keycatalog::DelayOfStepText(L"< 7 ms>"), 7);
    EXPECT_EQ(keycatalog::DelayOfStepText(L"<-99999999999 ms>"), INT_MIN);
    EXPECT_EQ(keycatalog::DelayOfStepText(L"<12"), 0);

    struct Case {
        const wchar_t* step;
        const wchar_t* expected;
    };
    // ShortStepText turns a delay into its bare number and removes a direction suffix. These cases
    // also fix three details: "Volume Down Down" stays whole while "Volume Down UP" loses its "
    // UP"; a suffix with nothing before it stays; and lower-case "down" is not a direction.
    const Case cases[] = {
        {L"<100 ms>", L"100"},
        {L"<1 ms>", L"1"},
        {L"<ab>", L"<ab>"},
        {L"<a>b ms>", L"<a>b ms>"},
        {L"A Down", L"A"},
        {L"A UP", L"A"},
        {L"Volume Down Down", L"Volume Down Down"},
        {L"Volume Down UP", L"Volume Down"},
        {L" Down", L" Down"},
        {L" UP", L" UP"},
        {L"A down", L"A down"},
        {L"", L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keycatalog::ShortStepText(c.step), c.expected);
}

// Each test gets its own type-1 catalogue, so slot writes never reach the catalogues cached by
// CatalogFor.
class KeyCatalogAssignmentText : public ::testing::Test {
protected:
    void SetUp() override
    {
        app_ = std::make_unique<CAppData>();
        app_->DeviceType = 1;
        app_->InitKeyTables();
    }

    // Writes one slot (key 5, level 2) whole: mode, hardware code and step texts. It adds one
    // empty child list per text, so Children stays the same length as Texts.
    void Assign(int mode, std::vector<std::wstring> items, int hwCode = 0)
    {
        app_->Mode[5][2] = mode;
        app_->HWCode[5][2] = hwCode;
        app_->ComboKey[5][2].Texts = items;
        app_->ComboKey[5][2].Children.assign(items.size(), CPagedList());
    }

    std::wstring Text() const { return app_->AssignmentText(5, 2); }

    std::unique_ptr<CAppData> app_;
};

// Key, mouse, media and power modes name the hardware code the way DeviceKeyName does: 43 gives
// "A", while 5000 and -3 give "-- --". Combo joins its texts with " | ", macro joins the short
// forms with commas, and none, emulate and unknown modes give nothing.
TEST_F(KeyCatalogAssignmentText, SummarisesEachMode)
{
    Assign(KEYMODE_NONE, {L"A"}, 43);
    EXPECT_EQ(Text(), L"");
    Assign(KEYMODE_KEY, {}, 43);
    EXPECT_EQ(Text(), L"A");
    Assign(KEYMODE_MOUSE, {}, 199);
    EXPECT_EQ(Text(), L"Double click left key");
    Assign(KEYMODE_MEDIA, {}, 5000);
    EXPECT_EQ(Text(), L"-- --");
    Assign(KEYMODE_POWER, {}, -3);
    EXPECT_EQ(Text(), L"-- --");
    Assign(KEYMODE_COMBO, {L"LCTRL", L"C"});
    EXPECT_EQ(Text(), L"LCTRL | C");
    Assign(KEYMODE_EMULATE, {});
    EXPECT_EQ(Text(), L"");
    Assign(KEYMODE_MACRO, {L"A Down", L"<100 ms>", L"A UP"});
    EXPECT_EQ(Text(), L"A,100,A");
    Assign(KEYMODE_MACRO, {L"Volume Down Down", L"Volume Down UP"});
    EXPECT_EQ(Text(), L"Volume Down Down,Volume Down");
    for (int bad : {9, -1, INT_MAX}) {
        Assign(bad, {L"A"}, 43);
        EXPECT_EQ(Text(), L"") << bad;
    }
}

TEST_F(KeyCatalogAssignmentText, MacroSummaryStopsPastOneHundredTwenty)
{
    // The macro summary adds items while it stays at most 120 characters; once it passes that, "
    // ... ..." is appended and the rest dropped. Worked cases: 120 x's fit exactly, and 119 x's
    // plus ",y" make 121, so "z" is dropped. A single 121-character item is kept whole and still
    // marked.
    const std::wstring x119(119, L'x');
    Assign(KEYMODE_MACRO, {std::wstring(120, L'x')});
    EXPECT_EQ(Text(), std::wstring(120, L'x'));
    Assign(KEYMODE_MACRO, {x119, L"y", L"z"});
    EXPECT_EQ(Text(), x119 + L",y ... ...");
    Assign(KEYMODE_MACRO, {std::wstring(121, L'x')});
    EXPECT_EQ(Text(), std::wstring(121, L'x') + L" ... ...");
}

TEST_F(KeyCatalogAssignmentText, OutOfRangeKeyOrLevelIsEmpty)
{
    Assign(KEYMODE_KEY, {}, 43);
    // Key -1 or 109, and level -1 or 9, give an empty text even though the slot in range holds a
    // key.
    for (auto [key, level] : {std::pair{-1, 0}, {109, 0}, {5, 9}, {5, -1}, {INT_MAX, INT_MIN}})
        EXPECT_EQ(app_->AssignmentText(key, level), L"") << key << " / " << level;
}

}  // namespace
