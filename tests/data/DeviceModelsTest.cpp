/*
 * Checks the static model table against the per-type lookups: the family table holds 20 named
 * families in order, each covering kVariantsPerFamily consecutive types. FamilyOf, VariantOf,
 * KeyCount, LevelCount, HasRapidTrigger and HasBacklight must agree with the family entry for
 * every type inside a family. Types between or past the families have no family and variant -1,
 * but still get key and level counts, and sometimes rapid trigger, from the range tables.
 */
#include "app/data/DeviceModels.h"

#include <gtest/gtest.h>

namespace {

TEST(DeviceModels, FamiliesAreInTypeOrderWithTheirNames)
{
    constexpr std::string_view names[kFamilyCount] = {"Tullo", "Ravo", "Plenk", "Quor", "Mipo", "Wemi", "Vask",
                                                      "Ublo", "Lusk", "Yelk", "Xuno", "Kemro", "Jarv", "Hosk",
                                                      "Glent", "Fyro", "Drusk", "Oska", "Prill", "Nerva"};
    int rapidTriggerFamilies = 0;
    for (int i = 0; i < kFamilyCount; ++i) {
        EXPECT_EQ(kModelFamilies[i].Name, names[i]);
        if (i > 0) {
            // Each family starts at least kVariantsPerFamily types after the previous one, so
            // family ranges never overlap, though gaps between them are allowed.
            EXPECT_GE(kModelFamilies[i].FirstType, kModelFamilies[i - 1].FirstType + kVariantsPerFamily);
        }
        rapidTriggerFamilies += kModelFamilies[i].RapidTrigger;
    }
    // Eleven of the twenty families are flagged for rapid trigger.
    EXPECT_EQ(rapidTriggerFamilies, 11);
}

// The per-type range tables and the family table must agree on every model.
TEST(DeviceModels, RangeTablesAgreeWithFamiliesOnAllEightyTypes)
{
    int types = 0;
    for (const ModelFamily& family : kModelFamilies) {
        for (int v = 0; v < kVariantsPerFamily; ++v) {
            const int type = family.FirstType + v;
            SCOPED_TRACE(type);
            ++types;
            ASSERT_EQ(FamilyOf(type), &family);
            EXPECT_EQ(VariantOf(type), v);
            EXPECT_EQ(KeyCount(type), family.KeyCount);
            EXPECT_EQ(LevelCount(type), family.LevelCount());
            EXPECT_EQ(HasRapidTrigger(type), family.RapidTrigger);
            // Backlight follows the variant alone: only variants 0 and 3 of a family have it.
            EXPECT_EQ(HasBacklight(type), v == 0 || v == 3);
        }
    }
    // Twenty families of four variants each give the 80 types.
    EXPECT_EQ(types, 80);
}

TEST(DeviceModels, CountsOfTypesOutsideTheFamilies)
{
    struct Case {
        int Type;
        int Keys;
        int Levels;
        bool RapidTrigger;
    };
    // Gap types keep range-table counts; for example, type 9 reports 108 keys and 6 levels with no
    // family. Types 151 and 1000 fall past every range and report zero for everything.
    const Case cases[] = {
        {0, 108, 0, false},   {9, 108, 6, false},    {20, 108, 6, false},  {25, 104, 0, false},
        {30, 104, 0, false},  {35, 103, 2, false},   {40, 103, 2, false},  {45, 99, 0, true},
        {50, 99, 0, true},    {59, 87, 6, false},    {65, 87, 0, false},   {70, 87, 0, false},
        {79, 84, 9, false},   {90, 84, 9, false},    {99, 82, 9, false},   {110, 68, 9, false},
        {115, 66, 9, false},  {125, 85, 9, true},    {135, 100, 9, true},  {145, 108, 0, false},
        {150, 108, 0, false}, {151, 0, 0, false},    {1000, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type);
        EXPECT_EQ(FamilyOf(c.Type), nullptr);
        EXPECT_EQ(VariantOf(c.Type), -1);
        EXPECT_FALSE(HasBacklight(c.Type));
        EXPECT_EQ(KeyCount(c.Type), c.Keys);
        EXPECT_EQ(LevelCount(c.Type), c.Levels);
        EXPECT_EQ(HasRapidTrigger(c.Type), c.RapidTrigger);
    }
}

TEST(DeviceModels, GlentVariantsByProductOrder)
{
    // With backlight on variants 0 and 3 only, 103 lacking it and 104 having it places both in
    // Glent with 104 as its variant 3.
    EXPECT_EQ(FamilyOf(103)->Name, "Glent");
    EXPECT_FALSE(HasBacklight(103));
    EXPECT_TRUE(HasBacklight(104));
    EXPECT_EQ(FamilyOf(34)->Name, "Mipo");
    EXPECT_EQ(LevelCount(34), 2);
}

}  // namespace
