/*
 * Checks the info panel's text builders: the model tag, the header with most- and least-pressed
 * keys, each key's block of per-level assignments, the whole panel for a mouse point, and literal
 * %s filling. A fixture holds a CAppData and four items: slot 0 is a non-key, and slots 1 to 3 are
 * keys 1 to 3 in a row. Each test sets DeviceType, Language, ProgramPage and the Mode and HWCode
 * tables, then compares exact wide strings. Expected names and tips are read back through
 * DeviceKeyName and KeyTips, so they follow whatever tables InitKeyTables built.
 */
#include "app/data/CAppData.h"
#include "app/mainwindow/rules/InfoPanelText.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

using namespace mainrules;

namespace {

// The CAppData is created on the heap once per test, and the four items are rebuilt by SetUp.
class InfoPanelTest : public ::testing::Test {
protected:
    std::unique_ptr<CAppData> app = std::make_unique<CAppData>();
    std::array<KeyItem, 4> items;

    // InitKeyTables runs after the new DeviceType is stored and before the language is set. Name
    // and Tip below read the key names and tips from app.
    void Use(int deviceType, const char* language)
    {
        app->DeviceType = deviceType;
        app->InitKeyTables();
        app->Language = language;
    }

    void SetUp() override
    {
        items[0].Id = 90; // a button: its English label is empty
        for (int k = 1; k <= 3; ++k) {
            items[k].Id = 99 + k;
            items[k].KeyNumber = k;
            // Keys 1, 2 and 3 span x 50–90, 100–140 and 150–190, all at y 100–140. The point
            // (60,120) lies in key 1, and (90,120) sits on its right edge.
            items[k].Rect = {k * 50, 100, k * 50 + 40, 140};
        }
        items[1].Label["en-US"] = L"Esc";
        items[2].Label["en-US"] = L"F1";
        items[3].Label["en-US"] = L"%s%n"; // a label is inserted, never read as a format
        Use(1, "en-US");
        // A count of -1 prints nothing. Blocks built from these defaults therefore start with a
        // line break and no number, while a count set to 42 or 0 is printed.
        for (auto& count : app->KeyCounter)
            count = -1;
    }

    // level indexes the per-key Mode and HWCode tables. Three-layer devices use page * 3 + layer,
    // so level 4 is the Fn layer of page 1.
    void Assign(int key, int level, int mode, int code)
    {
        app->Mode[key][level] = mode;
        app->HWCode[key][level] = code;
    }
    std::wstring Name(int code) const { return app->DeviceKeyName(code); }
    // Row 0 of KeyTips is used for zh-CN and row 1 for any other language.
    std::wstring Tip(int code) const { return app->KeyTips[app->Language == "zh-CN" ? 0 : 1][code]; }
};

// Known types get a bracketed model name. Types 0, 9 and 145 fall outside every family, and 145
// lies past the last one, so they get an empty tag.
TEST_F(InfoPanelTest, ModelTags)
{
    EXPECT_EQ(ModelTag(1), L"[Tullo(RGB)BT]");
    EXPECT_EQ(ModelTag(13), L"[Plenk(S)WP]");
    EXPECT_EQ(ModelTag(33), L"[Mipo]");
    EXPECT_EQ(ModelTag(84), L"[Kemro(RGB)Ble]");
    EXPECT_EQ(ModelTag(144), L"[Nerva(RGB)]");
    EXPECT_EQ(ModelTag(0), L"");
    EXPECT_EQ(ModelTag(9), L"");
    EXPECT_EQ(ModelTag(145), L"");
}

TEST_F(InfoPanelTest, HeaderNamesPressedKeysInEnglish)
{
    struct Case {
        const char* language;
        int deviceType;
        int most;
        int least;
        std::wstring expected;
    };
    const Case cases[] = {
        {"en-US", 1, -1, -1,
         L"Kesh Vuzuvuvudor Software [Ver 1.0.3][Tullo(RGB)BT]\r\nHighest:       Lowest:      Counter: "},
        {"zh-CN", 1, -1, -1, L"Kesh 编程软件 [版本 1.0.3][Tullo(RGB)BT]\r\n高频键：      低频键：     敲击次数："},
        {"zh-CN", 4, 1, 2, L"Kesh 编程软件 [版本 1.0.3][Tullo(RGB)]\r\n高频键：Esc  低频键：F1 敲击次数："},
        {"en-US", 1, 3, 50, // user-visible text stays literal; a key no item has takes slot 0's label
         L"Kesh Vuzuvuvudor Software [Ver 1.0.3][Tullo(RGB)BT]\r\nHighest: %s%n  Lowest:  Counter: "},
        {"en-US", 41, 100, 109, // beyond Wemi's 99 keys
         L"Kesh Vuzuvuvudor Software [Ver 1.0.3][Wemi(RGB)BLe]\r\nHighest:       Lowest:      Counter: "},
        {"en-US", 9, 1, 1, L"Kesh Vuzuvuvudor Software [Ver 1.0.3]\r\nHighest: Esc  Lowest: Esc Counter: "},
    };
    // The same app is reused across cases, so each case sets all four fields it depends on.
    for (const auto& c : cases) {
        app->Language = c.language;
        app->DeviceType = c.deviceType;
        app->MostPressedKey = c.most;
        app->LeastPressedKey = c.least;
        EXPECT_EQ(InfoPanelHeader(*app, items), c.expected) << c.deviceType << " " << c.most;
    }
}

// ProgramPage 1 on a three-layer type uses levels 3, 4 and 5 and is labelled Program2. The block
// starts with the key's count, 42.
TEST_F(InfoPanelTest, ThreeLayerBlockOnPageTwo)
{
    app->ProgramPage = 1;
    app->KeyCounter[2] = 42;
    Assign(2, 3, KEYMODE_KEY, 1);
    Assign(2, 4, KEYMODE_FUNCTION, 150);
    Assign(2, 5, KEYMODE_NONE, 0);
    EXPECT_EQ(InfoPanelKeyBlock(*app, 2), L"42\r\nProgram2:" + (L"\r\nTopLayer Key:Single " + Name(1)) +
                                              (L"\r\nFnLayer Key Key:Function " + Name(150) + L" (" + Tip(150) + L")") +
                                              L"\r\nFn2Layer Key:Not set ");
    EXPECT_FALSE(Tip(150).empty());
}

// Type 5 has two layers, so page 2 uses levels 4 and 5 and is labelled Program3. A single-key line
// ends with an extra line break; a line with a tip in brackets does not.
TEST_F(InfoPanelTest, TwoLayerBlockHasBlankLines)
{
    Use(5, "zh-CN");
    app->ProgramPage = 2;
    app->KeyCounter[1] = 0;
    Assign(1, 4, KEYMODE_KEY, 1);
    Assign(1, 5, KEYMODE_MOUSE, 126);
    EXPECT_EQ(InfoPanelKeyBlock(*app, 1), L"0\r\n\r\n编程键盘3：" + (L"\r\n顶层键：单键 " + Name(1) + L"\r\n") +
                                              (L"\r\nFn组合键：鼠标键 " + Name(126) + L" (" + Tip(126) + L")"));
    Use(5, "en-US");
    Assign(1, 5, KEYMODE_KEY, 2);
    EXPECT_EQ(InfoPanelKeyBlock(*app, 1), L"0\r\n\r\nProgram3:" + (L"\r\nTopLayer Key:Single " + Name(1) + L"\r\n") +
                                              (L"\r\nFnLayer Key:Single " + Name(2) + L"\r\n"));
}

// Mipo reads levels 0 and 1 whatever ProgramPage holds, and prints no program line.
TEST_F(InfoPanelTest, MipoShowsTwoLevelsWithoutProgramLine)
{
    Use(31, "en-US");
    app->ProgramPage = 2; // not part of Mipo's levels
    Assign(1, 0, KEYMODE_KEY, 1);
    Assign(1, 1, KEYMODE_MOUSE, 126);
    EXPECT_EQ(InfoPanelKeyBlock(*app, 1), (L"\r\nTopLayer Key:Single " + Name(1)) +
                                              (L"\r\nFnLayer Key:Mouse " + Name(126) + L" (" + Tip(126) + L")"));
}

// On the NoneFn scheme, level 5 (LeftFn) is listed before level 4 (RightFn). The order therefore
// differs from the level order.
TEST_F(InfoPanelTest, NoneFnListsLeftFnBeforeRightFn)
{
    Use(81, "en-US");
    app->ProgramPage = 1;
    Assign(1, 3, KEYMODE_KEY, 1);
    Assign(1, 4, KEYMODE_KEY, 3); // RightFn
    Assign(1, 5, KEYMODE_KEY, 2); // LeftFn
    EXPECT_EQ(InfoPanelKeyBlock(*app, 1), L"\r\nProgram2:" + (L"\r\nNoneFn Key:Single " + Name(1)) +
                                              (L"\r\nLeftFn Key:Single " + Name(2)) +
                                              (L"\r\nRightFn Key:Single " + Name(3)));
    app->Language = "zh-CN";
    EXPECT_EQ(InfoPanelKeyBlock(*app, 1), L"\r\n编程键盘2：" + (L"\r\n无Fn键：单键 " + Name(1)) +
                                              (L"\r\n左Fn键：单键 " + Name(2)) + (L"\r\n右Fn键：单键 " + Name(3)));
}

// Type 15 has no layer scheme, so the block is only the count.
TEST_F(InfoPanelTest, OutsideEverySchemeOnlyTheCount)
{
    app->DeviceType = 15;
    app->KeyCounter[1] = 7;
    EXPECT_EQ(InfoPanelKeyBlock(*app, 1), L"7");
}

// Bad input still yields fixed text: an unknown mode gives an empty description, an unknown code
// gives "--" placeholders, and combo texts are joined with " | " without reading %-sequences. Key
// 500 and a huge page index read as unset, and the page's program label is empty.
TEST_F(InfoPanelTest, BadDataGivesDefinedTexts)
{
    Assign(1, 0, 12, 3);              // unknown mode: no name, no summary
    Assign(1, 1, KEYMODE_MOUSE, 5000); // unknown code
    Assign(1, 2, KEYMODE_COMBO, 0);
    app->ComboKey[1][2].Texts = {L"%s%s%n", L"%d"};
    EXPECT_EQ(InfoPanelKeyBlock(*app, 1), L"\r\nProgram1:\r\nTopLayer Key: " L"\r\nFnLayer Key Key:Mouse -- -- (-- --)"
                                          L"\r\nFn2Layer Key:Combo %s%s%n | %d");

    // Keys and pages outside the tables read as empty.
    EXPECT_EQ(InfoPanelKeyBlock(*app, 500), L"\r\nProgram1:\r\nTopLayer Key:Not set \r\nFnLayer Key:Not set "
                                            L"\r\nFn2Layer Key:Not set ");
    app->ProgramPage = 1 << 30;
    EXPECT_EQ(InfoPanelKeyBlock(*app, 1), L"\r\n\r\nTopLayer Key:Not set \r\nFnLayer Key:Not set \r\nFn2Layer Key:Not set ");
}

// The panel is the header plus one block for each non-text key under the point, in slot order. A
// point on the right edge or off every key adds nothing.
TEST_F(InfoPanelTest, WholePanelAppendsEveryKeyUnderTheMouse)
{
    app->KeyCounter[1] = 5;
    app->KeyCounter[2] = 6;
    const std::wstring header = InfoPanelHeader(*app, items);
    EXPECT_EQ(InfoPanelText(*app, items, {0, 0}), header);
    EXPECT_EQ(InfoPanelText(*app, items, {60, 120}), header + InfoPanelKeyBlock(*app, 1));
    EXPECT_EQ(InfoPanelText(*app, items, {90, 120}), header); // right edge is outside

    items[2].Rect = items[1].Rect; // overlapping keys: both blocks, in slot order
    EXPECT_EQ(InfoPanelText(*app, items, {60, 120}), header + InfoPanelKeyBlock(*app, 1) + InfoPanelKeyBlock(*app, 2));
    items[1].TextOnly = true;
    EXPECT_EQ(InfoPanelText(*app, items, {60, 120}), header + InfoPanelKeyBlock(*app, 2));
}

// Each %s is replaced, in order, by the next argument taken literally. Missing arguments become
// empty, and a % without s is kept.
TEST(FillFormat, InsertsArgumentsLiterally)
{
    EXPECT_EQ(FillFormat(L"a%sb%sc", {L"%s", L"x"}), L"a%sbxc");
    EXPECT_EQ(FillFormat(L"%s %s (%s)", {L"1"}), L"1  ()");
    EXPECT_EQ(FillFormat(L"100%", {L"x"}), L"100%");
}

} // namespace
