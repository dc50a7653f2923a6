/*
 * Tests the factory default tables and the text notation they are built from. ApplyLayerNotation
 * parses entries of the form key or key range, then a colon, then a code, a code range or "same",
 * into one layer column of a table. BuildDefaultTable combines a family's top, Fn and Fn2 text
 * with per-variant clauses ("clears", "as", layer edits) into a full table for variant 0 to 3, and
 * rejects malformed text. DefaultKeyCode, DefaultKeyMode and FactoryTriggerDefaults map types,
 * levels and keys onto those tables, and ResetToDefaults applies them to a CAppData.
 */
#include "app/data/FactoryDefaults.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

TEST(FactoryDefaultsNotation, LayerEntries)
{
    DefaultTable table = {};
    // "same" gives each key its own number as code, and "7-9:20-22" pairs the two ranges in order,
    // so keys 7, 8 and 9 get 20, 21 and 22. A double space between entries is accepted, and only
    // the named layer, 1, is written.
    ASSERT_TRUE(ApplyLayerNotation("1-3:same 5:200  7-9:20-22 108:255", 1, table));
    EXPECT_EQ(table[1][1], 1);
    EXPECT_EQ(table[3][1], 3);
    EXPECT_EQ(table[4][1], 0);
    EXPECT_EQ(table[5][1], 200);
    EXPECT_EQ(table[7][1], 20);
    EXPECT_EQ(table[9][1], 22);
    EXPECT_EQ(table[108][1], 255);
    EXPECT_EQ(table[1][0], 0);
    EXPECT_TRUE(ApplyLayerNotation("", 0, table));
}

TEST(FactoryDefaultsNotation, MalformedLayerEntriesAreRejected)
{
    // Rejected inputs include: ranges of different lengths, keys outside 1 to 108, codes above 255
    // or negative, non-numbers, open or reversed ranges, a second colon, and an entry with a
    // missing key or missing colon.
    const char* bad[] = {"1-3:10-11", "0:5", "109:1", "1:256", "1:x", "1-:2", "3-1:same", "1:2:3", "1", ":4",
                         "1:-1", "1-2:4-3"};
    for (const char* text : bad) {
        DefaultTable table = {};
        EXPECT_FALSE(ApplyLayerNotation(text, 0, table)) << text;
    }
    DefaultTable table = {};
    // Layers are 0 to 2, so layer 3 and layer -1 are refused.
    EXPECT_FALSE(ApplyLayerNotation("1:1", 3, table));
    EXPECT_FALSE(ApplyLayerNotation("1:1", -1, table));
}

TEST(FactoryDefaultsNotation, VariantClauses)
{
    const FamilyDefaultsText family = {
        10, "1-4:same", "1:150 2:135 3:168 4:136", "as Fn except 1:0",
        {"clears 135-136", "as 11; Fn Fn2 4:9; clears 168", "Top 2:77"}};
    DefaultTable full;
    // Variant 0 is the full table. Fn2 copies Fn except key 1, which gets 0, so full[1][2] is 0
    // while full[2][2] keeps 135.
    ASSERT_TRUE(BuildDefaultTable(family, 0, full));
    EXPECT_EQ(full[1][1], 150);
    EXPECT_EQ(full[1][2], 0);
    EXPECT_EQ(full[2][2], 135);

    DefaultTable table;
    // "clears 135-136" zeroes those codes on the Fn layers: key 2 (135) on layer 1 and key 4 (136)
    // on layer 2. Code 168 and the top layer are left alone.
    ASSERT_TRUE(BuildDefaultTable(family, 1, table));
    EXPECT_EQ(table[2][1], 0);
    EXPECT_EQ(table[4][2], 0);
    EXPECT_EQ(table[3][1], 168);
    EXPECT_EQ(table[2][0], 2) << "a cleared code on another layer stays";

    // "as 11" starts from type 11's table, variant 1 of a family starting at 10, so key 2 stays
    // cleared. Key 4 is then set to 9 on both Fn layers and 168 is cleared, while key 4's
    // top-layer code 4 stays.
    ASSERT_TRUE(BuildDefaultTable(family, 2, table));
    EXPECT_EQ(table[2][1], 0);
    EXPECT_EQ(table[4][1], 9);
    EXPECT_EQ(table[4][2], 9);
    EXPECT_EQ(table[3][1], 0);
    EXPECT_EQ(table[4][0], 4);

    // "Top 2:77" edits the top layer only; key 2's Fn code 135 is kept from the full table.
    ASSERT_TRUE(BuildDefaultTable(family, 3, table));
    EXPECT_EQ(table[2][0], 77);
    EXPECT_EQ(table[2][1], 135);
}

TEST(FactoryDefaultsNotation, MalformedFamiliesAreRejected)
{
    struct Case {
        std::string_view Fn2;
        std::string_view Variant;
    };
    const Case cases[] = {
        {"like Fn", "clears 1"},       {"as Fn except", "clears 1"}, {"as Fn 1:0", "clears 1"},
        {"", ""},                      {"", "clears"},               {"", "clears 1, x"},
        {"", "clears 300"},            {"", "as 12"},                {"", "as 10"},
        {"", "as 13"},                 {"", "Fn"},                   {"", "Fn3 1:1"},
        {"", "Fn 1:1:1"},              {"", "removes 1"},
    };
    for (const Case& c : cases) {
        const FamilyDefaultsText family = {10, "1-4:same", "1:150", c.Fn2, {c.Variant, "as 11", "as 11"}};
        DefaultTable table;
        // A case passes only if all three variants build, so a malformed Fn2 or first-variant
        // clause fails the whole expression.
        const bool built = BuildDefaultTable(family, 0, table) && BuildDefaultTable(family, 1, table) &&
                           BuildDefaultTable(family, 2, table);
        EXPECT_FALSE(built) << c.Fn2 << " | " << c.Variant;
    }
    const FamilyDefaultsText family = {10, "1:1", "", "", {"clears 1", "clears 1", "clears 1"}};
    DefaultTable table;
    // Variants are 0 to 3, so 4 and -1 are refused.
    EXPECT_FALSE(BuildDefaultTable(family, 4, table));
    EXPECT_FALSE(BuildDefaultTable(family, -1, table));
}

struct CodeCase {
    int Type;
    int Key;
    int Level;
    int Code;
};

TEST(FactoryDefaults, SpotChecks)
{
    // Each case is written as type, key, level, but DefaultKeyCode takes type, level, key. Keys
    // outside 1 to the key count, levels outside 0 to 8, and levels beyond a one-set family's
    // layers give 0. Types that are not a model give -1.
    const CodeCase cases[] = {
        // Tullo: Fn key on every level, Esc with the layers repeating per set.
        {1, 72, 0, 156}, {1, 72, 4, 156}, {1, 72, 8, 156}, {1, 1, 0, 1}, {1, 1, 3, 1}, {1, 1, 6, 1},
        {1, 1, 1, 150}, {1, 1, 2, 150}, {1, 1, 5, 150}, {1, 1, 7, 150}, {1, 2, 1, 0},
        {1, 11, 1, 135}, {2, 11, 1, 0}, {1, 81, 1, 168}, {4, 81, 1, 0}, {4, 11, 1, 135},
        // Ravo: two layers per set.
        {5, 1, 2, 1}, {5, 1, 3, 150}, {5, 1, 5, 150}, {5, 1, 8, 1}, {5, 83, 1, 170}, {7, 1, 1, 0},
        {41, 71, 1, 198}, {11, 8, 1, 76}, {71, 69, 1, 203}, {61, 29, 1, 112},
        {41, 91, 0, 71}, {41, 92, 0, 156}, {41, 92, 1, 156}, {41, 92, 2, 156}, {41, 99, 0, 107},
        // Variants that do more than clear codes.
        {11, 41, 1, 0}, {13, 41, 1, 176}, {13, 8, 1, 0}, {63, 41, 1, 176}, {63, 29, 1, 0}, {63, 2, 1, 0},
        {81, 1, 1, 150}, {81, 1, 2, 0}, {81, 18, 1, 139}, {84, 18, 1, 137}, {84, 19, 2, 139}, {84, 20, 5, 135},
        {98, 20, 1, 135}, {98, 36, 1, 0}, {97, 12, 1, 0},
        {111, 2, 1, 136}, {111, 2, 2, 2}, {111, 1, 2, 14}, {112, 2, 1, 2}, {112, 7, 1, 7}, {112, 8, 1, 149},
        {112, 60, 1, 0}, {113, 2, 1, 2}, {113, 9, 1, 9}, {113, 9, 2, 9}, {113, 21, 1, 0}, {113, 60, 1, 0},
        {114, 5, 1, 137}, {114, 7, 1, 135}, {114, 5, 2, 5}, {112, 9, 1, 168},
        // Other top layers with their irregular rows.
        {31, 73, 0, 74}, {31, 81, 0, 78}, {31, 103, 0, 107}, {101, 15, 0, 14}, {111, 54, 0, 154},
        {111, 57, 0, 166}, {121, 78, 0, 70}, {121, 79, 0, 70}, {131, 100, 0, 107}, {81, 74, 0, 166},
        // Mipo has one set: its levels of further sets are empty, as is every
        // key past a model's key count.
        {31, 1, 1, 150}, {31, 1, 2, 0}, {31, 1, 3, 0}, {31, 72, 8, 0}, {101, 69, 0, 0}, {101, 108, 1, 0},
        {1, 109, 0, 0}, {1, 1000, 0, 0}, {1, -1, 0, 0}, {1, 1, 9, 0}, {1, 1, -1, 0}, {1, 0, 0, 0},
        // Not a model.
        {0, 1, 0, -1}, {9, 1, 0, -1}, {145, 1, 0, -1}, {-3, 1, 0, -1},
    };
    for (const CodeCase& c : cases)
        EXPECT_EQ(DefaultKeyCode(c.Type, c.Level, c.Key), c.Code) << c.Type << " key " << c.Key << " level " << c.Level;
}

TEST(FactoryDefaults, InvariantsOverAllEightyTypes)
{
    // The only codes the factory sheets use.
    auto allowed = [](int code) { return code <= 183 || code == 198 || code == 203 || code == 207; };
    for (const ModelFamily& family : kModelFamilies) {
        const DefaultTable* full = FactoryDefaultTable(family.FirstType);
        ASSERT_NE(full, nullptr);
        // The variant-0 table is the reference for each variant's top layer.
        for (int v = 0; v < kVariantsPerFamily; ++v) {
            const int type = family.FirstType + v;
            SCOPED_TRACE(type);
            const DefaultTable* table = FactoryDefaultTable(type);
            ASSERT_NE(table, nullptr);
            for (int layer = 0; layer < kTableLayers; ++layer)
                EXPECT_EQ((*table)[0][layer], 0);
            for (int key = 1; key < kKeySlots; ++key) {
                SCOPED_TRACE(key);
                const auto& row = (*table)[key];
                // Within the key count every key has a non-zero top-layer code shared by all
                // variants; past it all three layers are empty.
                if (key <= family.KeyCount) {
                    EXPECT_NE(row[0], 0) << "every key has a top-layer code";
                    EXPECT_EQ(row[0], (*full)[key][0]) << "variants change only the Fn layers";
                } else {
                    EXPECT_EQ(row[0] | row[1] | row[2], 0) << "nothing past the key count";
                }
                if (family.LayersPerSet == 2) {
                    EXPECT_EQ(row[2], 0);
                }
                for (int layer = 0; layer < kTableLayers; ++layer)
                    EXPECT_TRUE(allowed(row[layer])) << int(row[layer]);
                // Each level shows its layer of the table, by the family's scheme.
                for (int level = 0; level < kLevels; ++level) {
                    const int layer = level % family.LayersPerSet;
                    const bool inTable = family.Sets > 1 || level < family.LayersPerSet;
                    EXPECT_EQ(DefaultKeyCode(type, level, key), inTable ? row[layer] : 0) << "level " << level;
                }
            }
        }
    }
}

TEST(FactoryDefaults, FamiliesSharingLayersAgree)
{
    // Same top layer in full; Xuno also has Yelk's Fn layer.
    const std::pair<int, int> sameTop[] = {{1, 5}, {1, 11}, {1, 141}, {51, 55}, {51, 61}, {71, 75}, {91, 95}, {101, 105}};
    for (const auto& [a, b] : sameTop) {
        for (int key = 0; key < kKeySlots; ++key)
            EXPECT_EQ((*FactoryDefaultTable(a))[key][0], (*FactoryDefaultTable(b))[key][0]) << a << "/" << b << " key " << key;
    }
    // Types 71 to 74 have whole tables identical to those of the type four higher.
    for (int type = 71; type <= 74; ++type)
        EXPECT_EQ(*FactoryDefaultTable(type), *FactoryDefaultTable(type + 4));
}

TEST(FactoryDefaults, ModeOfDefaultCode)
{
    // Pairs are code and expected mode number. The boundaries, such as 74/75, 77/78 and 107/108,
    // show where each code range ends, and negative codes share mode 1 while very large codes fall
    // to 7.
    const std::pair<int, int> cases[] = {
        {-5, 1}, {0, 0},   {1, 1},   {74, 1},  {75, 8},  {77, 8},  {78, 1},  {107, 1}, {108, 5},
        {125, 5}, {126, 6}, {134, 6}, {135, 7}, {156, 7}, {157, 6}, {158, 6}, {159, 7}, {172, 7},
        {173, 6}, {174, 7}, {197, 7}, {198, 6}, {199, 1}, {202, 1}, {203, 7}, {204, 1}, {205, 7},
        {209, 7}, {210, 1}, {221, 1}, {222, 7}, {255, 7}, {1 << 30, 7},
    };
    for (const auto& [code, mode] : cases)
        EXPECT_EQ(DefaultKeyMode(code), mode) << code;
}

TEST(FactoryDefaults, TriggerDefaultsByType)
{
    struct Case {
        int Type;
        int Up;
        int Down;
        int Threshold;
        int Tracked;
    };
    // Models without their own trigger values, and unknown types such as 0, -1 and 145, get {10,
    // 25, 0} with tracked key 30.
    const Case cases[] = {
        {1, 10, 35, 2, 30},  {24, 10, 35, 2, 30},  {45, 10, 35, 2, 30},  {50, 10, 35, 2, 30},
        {54, 10, 35, 2, 30}, {41, 8, 35, 2, 39},   {71, 8, 35, 2, 34},   {75, 10, 35, 1, 34},
        {91, 8, 35, 2, 32},  {104, 8, 35, 3, 18},  {121, 6, 20, 1, 34},  {131, 6, 20, 1, 39},
        {144, 6, 20, 1, 30}, {0, 10, 25, 0, 30},   {5, 10, 25, 0, 30},   {81, 10, 25, 0, 30},
        {111, 10, 25, 0, 30}, {145, 10, 25, 0, 30}, {-1, 10, 25, 0, 30},
    };
    for (const Case& c : cases) {
        const TriggerDefaults* d = FactoryTriggerDefaults(c.Type);
        ASSERT_NE(d, nullptr) << c.Type;
        EXPECT_EQ(d->Trigger.TriggerUp, c.Up) << c.Type;
        EXPECT_EQ(d->Trigger.TriggerDown, c.Down) << c.Type;
        EXPECT_EQ(d->Trigger.TriggerThreshold, c.Threshold) << c.Type;
        EXPECT_EQ(d->TrackedKey, c.Tracked) << c.Type;
    }
    // These types have no trigger defaults at all, so the lookup returns null.
    for (int type : {125, 130, 135, 140})
        EXPECT_EQ(FactoryTriggerDefaults(type), nullptr) << type;
}

class ResetToDefaultsTest : public ::testing::Test {
protected:
    std::unique_ptr<CAppData> data = std::make_unique<CAppData>();

    // Puts a non-default value in every field ResetToDefaults touches, so each check below proves
    // that the reset rewrote it.
    void Scribble()
    {
        data->PredefinedMacro.SetRowText(0, L"m");
        data->PredefinedCombo.SizeOfView = 2;
        for (int key = 0; key < kKeySlots; ++key) {
            data->KeyLightTable[key][1] = 200;
            data->KeyCounter[key] = 7;
            data->KeyTriggerTable[key] = {1, 2, 3};
            for (int level = 0; level < kLevels; ++level) {
                data->HWCode[key][level] = 43;
                data->Mode[key][level] = KEYMODE_MACRO;
                data->ComboKey[key][level].SizeOfView = 9;
                data->ComboKey[key][level].SetRowText(0, L"A Down");
                data->ComboKey[key][level].Cycles = 5;
            }
        }
        data->MostPressedKey = 3;
        data->TrackedKey = 77;
    }
};

TEST_F(ResetToDefaultsTest, TulloAfterUse)
{
    data->DeviceType = 1;
    Scribble();
    data->ResetToDefaults();

    EXPECT_EQ(data->PredefinedMacro.Count(), 0);
    EXPECT_EQ(data->PredefinedMacro.SizeOfView, 9);
    EXPECT_EQ(data->PredefinedCombo.SizeOfView, 6);
    EXPECT_EQ(data->PredefinedEmu.SizeOfView, 9);
    EXPECT_EQ(data->MostPressedKey, -1);
    EXPECT_EQ(data->LeastPressedKey, -1);
    EXPECT_EQ(data->TrackedKey, 30);
    for (int key = 0; key < kKeySlots; ++key) {
        EXPECT_EQ(data->KeyLightTable[key][1], 0);
        EXPECT_EQ(data->KeyCounter[key], 0);
        EXPECT_EQ(data->KeyTriggerTable[key].TriggerDown, 35);
        for (int level = 0; level < kLevels; ++level) {
            const CPagedList& list = data->ComboKey[key][level];
            EXPECT_EQ(list.Count(), 0);
            EXPECT_EQ(list.Cycles, 1);
            // The reset empties each list and restores its cycle count but keeps the scribbled
            // view size of 9.
            EXPECT_EQ(list.SizeOfView, 9) << "the reset keeps the lists' view size";
            EXPECT_EQ(data->HWCode[key][level], DefaultKeyCode(1, level, key));
            EXPECT_EQ(data->Mode[key][level], DefaultKeyMode(data->HWCode[key][level]));
        }
    }
    for (int level = 0; level < kLevels; ++level) {
        EXPECT_EQ(data->HWCode[72][level], 156);
        EXPECT_EQ(data->Mode[72][level], KEYMODE_FUNCTION);
        // Tullo has three layers per set, so key 1 is a plain key on levels 0, 3 and 6 and gets Fn
        // code 150 on the others.
        EXPECT_EQ(data->Mode[1][level], level % 3 == 0 ? KEYMODE_KEY : KEYMODE_FUNCTION);
    }
    EXPECT_EQ(data->Mode[2][1], KEYMODE_NONE);
}

TEST_F(ResetToDefaultsTest, TriggersAndTrackedKeyByModel)
{
    const struct {
        int Type;
        KeyTrigger Trigger;
        int Tracked;
    } cases[] = {{101, {8, 35, 3}, 18}, {81, {10, 25, 0}, 30}, {125, {1, 2, 3}, 77}, {0, {10, 25, 0}, 30}};
    for (const auto& c : cases) {
        data->DeviceType = c.Type;
        Scribble();
        data->ResetToDefaults();
        for (const KeyTrigger& t : data->KeyTriggerTable) {
            EXPECT_EQ(t.TriggerUp, c.Trigger.TriggerUp) << c.Type;
            EXPECT_EQ(t.TriggerDown, c.Trigger.TriggerDown) << c.Type;
            EXPECT_EQ(t.TriggerThreshold, c.Trigger.TriggerThreshold) << c.Type;
        }
        EXPECT_EQ(data->TrackedKey, c.Tracked) << c.Type;
    }
}

TEST_F(ResetToDefaultsTest, MipoLeavesNothingBeyondItsLevelsAndKeys)
{
    data->DeviceType = 33;
    Scribble();
    data->ResetToDefaults();
    EXPECT_EQ(data->HWCode[1][0], 1);
    EXPECT_EQ(data->HWCode[1][1], 150);
    for (int key = 0; key < kKeySlots; ++key) {
        for (int level = 0; level < kLevels; ++level) {
            // Mipo has 103 keys and 2 levels, so slot 0, keys past 103 and levels from 2 up are
            // left with code 0 and no mode.
            if (key == 0 || key > 103 || level >= 2) {
                EXPECT_EQ(data->HWCode[key][level], 0) << key << "/" << level;
                EXPECT_EQ(data->Mode[key][level], KEYMODE_NONE) << key << "/" << level;
            }
        }
    }
}

TEST_F(ResetToDefaultsTest, UnknownModelKeepsCodesButResetsTheRest)
{
    data->DeviceType = 0;
    Scribble();
    data->HWCode[5][2] = 0;
    data->HWCode[6][3] = 168;
    // Type 0 has no factory table, so the scribbled codes stay and each mode is recomputed from
    // its code: 43 becomes a key, 0 none, 168 a function.
    data->ResetToDefaults();
    EXPECT_EQ(data->HWCode[1][0], 43);
    EXPECT_EQ(data->Mode[1][0], KEYMODE_KEY);
    EXPECT_EQ(data->Mode[5][2], KEYMODE_NONE);
    EXPECT_EQ(data->Mode[6][3], KEYMODE_FUNCTION);
    EXPECT_EQ(data->ComboKey[1][0].Count(), 0);
    EXPECT_EQ(data->KeyCounter[1], 0);
    EXPECT_EQ(data->PredefinedMacro.SizeOfView, 9);
}

TEST(DefaultKeyCodeOfTheAppData, FollowsItsDeviceType)
{
    // The two-argument DefaultKeyCode reads the type from the global app data, so the test sets it
    // and restores the saved value, leaving nothing behind for other tests.
    CAppData& app = TheAppData();
    const int saved = app.DeviceType;
    app.DeviceType = 0;
    EXPECT_EQ(DefaultKeyCode(0, 1), -1);
    app.DeviceType = 41;
    EXPECT_EQ(DefaultKeyCode(1, 71), 198);
    EXPECT_EQ(DefaultKeyCode(0, 100), 0);
    app.DeviceType = 31;
    // Type 31 is Mipo with a single set, so level 2 has no code.
    EXPECT_EQ(DefaultKeyCode(2, 1), 0);
    app.DeviceType = saved;
}

}  // namespace
