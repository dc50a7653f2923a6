/*
 * Checks the resids tables against fixed expectations: which picture ids each DeviceType requires,
 * which ids fill each field of BitmapIdsFor, and whether RequiredBitmapIds and AllBitmapIds agree
 * with those fields. RequiredBitmapIds must return a sorted list with no duplicates. That list is
 * compared whole for types outside the families, and checked field by field for the family types.
 */
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using namespace resids;

namespace {

// Binary search gives a correct answer only on an ascending list; RequiredBitmapIds is asserted
// sorted below before it is searched.
bool Holds(const std::vector<int>& ids, int id) { return std::binary_search(ids.begin(), ids.end(), id); }

// What every DeviceType loads, 0 and the unknown values included.
const std::vector<int> kConstantIds{107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121,
                                    125, 126, 127, 128, 129, 130, 138, 139, 140, 141, 166, 167, 168, 173, 174, 175};

} // namespace

TEST(ResourceIds, OutsideTheFamiliesOnlyTheConstantPicturesAreNeeded)
{
    // Zero, negative numbers, gaps between families and a large value must all give exactly the
    // constant list.
    for (int type : {0, -3, 9, 10, 15, 145, 1000})
        EXPECT_EQ(RequiredBitmapIds(type), kConstantIds) << "DeviceType " << type;
    // The trigger value editor's background follows the range, not the family.
    std::vector<int> above = kConstantIds;
    // Type 125 needs editor background 720 instead of 174. The expected list swaps that one id and
    // is sorted again, because 720 left in 174's slot would break the order comparison.
    std::replace(above.begin(), above.end(), 174, 720);
    std::sort(above.begin(), above.end());
    EXPECT_EQ(RequiredBitmapIds(125), above);
}

TEST(ResourceIds, FieldsFollowTheTablesCases)
{
    // One row per sampled type. An empty array ({}) value-initialises to zeros, which is the
    // expected value for families without trigger or track pictures.
    struct Case {
        int type;
        std::array<int, 3> main;
        std::array<int, 3> page6;
        std::array<int, 2> bkLight;
        std::array<int, 2> multiSelect;
        std::array<int, 2> trigger;
        std::array<int, 3> track;
        // The rows give 174 up to type 114 and 720 for types 121 and 144.
        int triggerSetBackground;
    };
    const Case cases[] = {
        {1, {101, 102, 103}, {122, 123, 124}, {131, 132}, {142, 132}, {170, 171}, {177, 178, 178}, 174},
        {4, {157, 158, 156}, {152, 123, 124}, {131, 132}, {142, 132}, {170, 171}, {177, 178, 178}, 174},
        {6, {183, 190, 179}, {192, 196, 191}, {204, 208}, {201, 208}, {}, {}, 174},
        {13, {214, 218, 210}, {223, 226, 221}, {234, 238}, {231, 238}, {}, {}, 174},
        {57, {377, 362, 354}, {193, 196, 191}, {372, 376}, {369, 376}, {}, {}, 174},
        {83, {462, 466, 458}, {484, 486, 480}, {472, 476}, {473, 476}, {}, {}, 174},
        {84, {463, 467, 459}, {485, 487, 481}, {474, 478}, {475, 478}, {}, {}, 174},
        {98, {525, 529, 521}, {547, 549, 543}, {536, 540}, {537, 540}, {}, {}, 174},
        {114, {611, 615, 607}, {633, 635, 629}, {622, 626}, {623, 626}, {}, {}, 174},
        {121, {640, 644, 636}, {655, 659, 654}, {650, 652}, {651, 652}, {661, 662}, {664, 665, 665}, 720},
        {144, {700, 704, 696}, {688, 689, 684}, {710, 712}, {711, 712}, {715, 716}, {718, 719, 719}, 720},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const BitmapIds ids = BitmapIdsFor(c.type);
        EXPECT_EQ(ids.main, c.main);
        // Index 5 is the sixth page. Pages 0 and 6 must be the same for every type.
        EXPECT_EQ(ids.keyMap[5], c.page6);
        EXPECT_EQ(ids.keyMap[0], (std::array<int, 3>{107, 108, 109}));
        EXPECT_EQ(ids.keyMap[6], (std::array<int, 3>{125, 126, 127}));
        EXPECT_EQ(ids.bkLight, c.bkLight);
        EXPECT_EQ(ids.multiSelect, c.multiSelect);
        EXPECT_EQ(ids.trigger, c.trigger);
        EXPECT_EQ(ids.track, c.track);
        // Only the first of the three editor ids varies by type.
        EXPECT_EQ(ids.triggerSet, (std::array<int, 3>{c.triggerSetBackground, 175, 173}));
        EXPECT_EQ(ids.virtualKeyboard, (std::array<int, 3>{167, 168, 166}));
    }
}

TEST(ResourceIds, RequiredListIsTheSortedUnionOfTheFields)
{
    for (int type : FamilyDeviceTypes()) {
        const std::vector<int> ids = RequiredBitmapIds(type);
        ASSERT_TRUE(std::is_sorted(ids.begin(), ids.end()));
        // On a sorted list any duplicate is adjacent, so reaching end means each id appears once.
        ASSERT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << type;
        for (const BitmapUse& use : BitmapUses(BitmapIdsFor(type)))
            EXPECT_TRUE(Holds(ids, use.id)) << type << ": " << use.id;
        EXPECT_TRUE(std::all_of(ids.begin(), ids.end(), [](int id) { return id > 0; }));
        for (int constant : {128, 138, 139, 141, 166})
            EXPECT_TRUE(Holds(ids, constant));
    }
    // The families without a rapid-trigger page load neither it nor the tracking page.
    EXPECT_FALSE(Holds(RequiredBitmapIds(5), 170));
    // Pins the number of family types, so a family added or dropped fails here.
    EXPECT_EQ(FamilyDeviceTypes().size(), 80u);
}

TEST(ResourceIds, AllIdsCoverEveryDeviceType)
{
    const std::vector<int> all = AllBitmapIds();
    for (int type : {0, 1, 57, 84, 144})
        for (int id : RequiredBitmapIds(type))
            EXPECT_TRUE(Holds(all, id)) << id;
    // Both editor backgrounds must be present, since each type requires only one of them.
    EXPECT_TRUE(Holds(all, 720));
    EXPECT_TRUE(Holds(all, 174));
}
