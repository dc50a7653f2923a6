/*
 * Maps each DeviceType to the bitmap ids its windows load and lists them as uses. BitmapIdsFor
 * starts from the ids common to every type, then overlays the family table (main triple and page 6
 * background per variant) and the window table (page 6 hover and selected, backlight,
 * multi-select, trigger and track per type range). BitmapUses turns the result into id, window,
 * face and page entries, and RequiredBitmapIds and AllBitmapIds reduce those to sorted,
 * duplicate-free id lists.
 */
#include "resources/ResourceIds.h"

#include <algorithm>
#include <initializer_list>
#include <span>

namespace resids {

namespace {

using Triple = std::array<int, 3>;

// Per family, in variant order (RGB wireless, (S) wireless, (S) wired, RGB
// wired): the main window's three pictures and the background of key
// assignment page 6.
struct FamilyRow {
    int first;
    std::array<Triple, 4> main;
    std::array<int, 4> page6;
};

// Several variants repeat a triple, and families share page 6 backgrounds, so one id can serve
// many types; family 11 loads one triple for all four variants.
constexpr auto kFamilyRows = std::to_array<FamilyRow>({
    {1, {{{101, 102, 103}, {146, 148, 147}, {154, 155, 153}, {157, 158, 156}}}, {122, 151, 150, 152}},
    {5, {{{186, 190, 182}, {183, 190, 179}, {184, 188, 180}, {185, 189, 181}}}, {195, 192, 193, 194}},
    {11, {{{214, 218, 210}, {214, 218, 210}, {214, 218, 210}, {214, 218, 210}}}, {225, 222, 223, 224}},
    {21, {{{246, 250, 242}, {243, 247, 239}, {244, 248, 240}, {246, 250, 242}}}, {122, 151, 150, 152}},
    {31, {{{276, 280, 272}, {273, 277, 269}, {274, 278, 270}, {275, 279, 271}}}, {225, 222, 223, 224}},
    {41, {{{300, 304, 296}, {297, 301, 293}, {298, 302, 294}, {300, 304, 296}}}, {122, 151, 150, 152}},
    {51, {{{330, 334, 326}, {327, 331, 323}, {328, 332, 324}, {330, 334, 326}}}, {122, 151, 150, 152}},
    {55, {{{360, 364, 356}, {357, 361, 353}, {377, 362, 354}, {359, 363, 355}}}, {195, 192, 193, 194}},
    {61, {{{383, 387, 379}, {383, 387, 379}, {383, 387, 379}, {383, 387, 379}}}, {225, 222, 223, 224}},
    {71, {{{409, 413, 405}, {406, 410, 402}, {407, 411, 403}, {409, 413, 405}}}, {424, 421, 422, 423}},
    {75, {{{439, 443, 435}, {436, 440, 432}, {437, 441, 433}, {439, 443, 435}}}, {424, 421, 422, 423}},
    {81, {{{460, 464, 456}, {461, 465, 457}, {462, 466, 458}, {463, 467, 459}}}, {482, 483, 484, 485}},
    {91, {{{492, 496, 488}, {493, 497, 489}, {494, 498, 490}, {492, 496, 488}}}, {507, 508, 509, 510}},
    {95, {{{522, 526, 518}, {523, 527, 519}, {524, 528, 520}, {525, 529, 521}}}, {544, 545, 546, 547}},
    {101, {{{554, 558, 550}, {555, 559, 551}, {556, 560, 552}, {554, 558, 550}}}, {569, 570, 571, 572}},
    {105, {{{584, 588, 580}, {585, 589, 581}, {586, 590, 582}, {584, 588, 580}}}, {599, 600, 601, 602}},
    {111, {{{608, 612, 604}, {609, 613, 605}, {610, 614, 606}, {611, 615, 607}}}, {630, 631, 632, 633}},
    {121, {{{640, 644, 636}, {641, 645, 637}, {642, 646, 638}, {640, 644, 636}}}, {655, 656, 657, 658}},
    {131, {{{670, 674, 666}, {671, 675, 667}, {672, 676, 668}, {670, 674, 666}}}, {685, 686, 687, 688}},
    {141, {{{700, 704, 696}, {701, 705, 697}, {702, 706, 698}, {700, 704, 696}}}, {685, 686, 687, 688}},
});

// Ids that follow the family, with the three single types that differ from
// the rest of theirs. 0 where the window does not exist for the family.
struct WindowRow {
    int first;
    int last;
    std::array<int, 2> page6; // hover, selected
    std::array<int, 2> bkLight;
    std::array<int, 2> multiSelect;
    std::array<int, 2> trigger;
    Triple track;
};

// Some families are split into ranges: types 81 to 83 and type 84 take different page 6, backlight
// and multi-select ids, as do 95 to 97 and 98, and 111 to 113 and 114. An empty {} leaves the
// trigger and track ids 0, and BitmapUses drops those.
constexpr auto kWindowRows = std::to_array<WindowRow>({
    {1, 4, {123, 124}, {131, 132}, {142, 132}, {170, 171}, {177, 178, 178}},
    {5, 8, {196, 191}, {204, 208}, {201, 208}, {}, {}},
    {11, 14, {226, 221}, {234, 238}, {231, 238}, {}, {}},
    {21, 24, {123, 124}, {258, 262}, {255, 262}, {264, 265}, {267, 268, 268}},
    {31, 34, {226, 221}, {288, 292}, {285, 289}, {}, {}},
    {41, 44, {123, 124}, {312, 316}, {309, 316}, {318, 319}, {321, 322, 322}},
    {51, 54, {123, 124}, {342, 346}, {339, 346}, {348, 349}, {351, 352, 352}},
    {55, 58, {196, 191}, {372, 376}, {369, 376}, {}, {}},
    {61, 64, {226, 221}, {397, 401}, {394, 401}, {}, {}},
    {71, 74, {425, 420}, {417, 419}, {416, 419}, {427, 428}, {430, 431, 431}},
    {75, 78, {425, 420}, {447, 449}, {446, 449}, {451, 452}, {454, 455, 455}},
    {81, 83, {486, 480}, {472, 476}, {473, 476}, {}, {}},
    {84, 84, {487, 481}, {474, 478}, {475, 478}, {}, {}},
    {91, 94, {511, 506}, {502, 504}, {503, 504}, {513, 514}, {516, 517, 517}},
    {95, 97, {548, 542}, {534, 538}, {535, 538}, {}, {}},
    {98, 98, {549, 543}, {536, 540}, {537, 540}, {}, {}},
    {101, 104, {573, 568}, {564, 566}, {565, 566}, {575, 576}, {578, 579, 579}},
    {105, 108, {603, 598}, {594, 596}, {595, 596}, {}, {}},
    {111, 113, {634, 628}, {620, 624}, {621, 624}, {}, {}},
    {114, 114, {635, 629}, {622, 626}, {623, 626}, {}, {}},
    {121, 124, {659, 654}, {650, 652}, {651, 652}, {661, 662}, {664, 665, 665}},
    {131, 134, {689, 684}, {680, 682}, {681, 682}, {691, 692}, {694, 695, 695}},
    {141, 144, {689, 684}, {710, 712}, {711, 712}, {715, 716}, {718, 719, 719}},
});

constexpr int kPage6 = 5; // index of page 6 in BitmapIds::keyMap

// Pages 1..7 but 6: background 104 + 3p, hover 105 + 3p, selected 106 + 3p.
constexpr Triple KeyMapPage(int page) { return {104 + 3 * page, 105 + 3 * page, 106 + 3 * page}; }

} // namespace

bool IsFamilyDeviceType(int deviceType)
{
    // A type counts when it lies within four of a family's first type.
    return std::any_of(kFamilyFirstTypes.begin(), kFamilyFirstTypes.end(),
                       [&](int first) { return deviceType >= first && deviceType < first + 4; });
}

BitmapIds BitmapIdsFor(int deviceType)
{
    BitmapIds ids;
    // Page 1 gets 107, 108, 109 and page 7 gets 125, 126, 127; page 6 is left for the tables
    // below.
    for (int page = 1; page <= 7; ++page)
        if (page - 1 != kPage6)
            ids.keyMap[page - 1] = KeyMapPage(page);
    ids.firmware = {128, 129, 130};
    ids.scrollBar = 138;
    ids.progress = {139, 140, 141};
    ids.virtualKeyboard = {167, 168, 166};
    // Types 121 to 144 take a different trigger setting background, while hover and selected are
    // the same for all.
    ids.triggerSet = {deviceType >= 121 && deviceType <= 144 ? 720 : 174, 175, 173};

    // Each row covers first to first + 3. A type outside every row, such as 0, keeps BitmapIds'
    // defaults for main and for the page 6 background.
    for (const FamilyRow& row : kFamilyRows) {
        const int variant = deviceType - row.first;
        if (variant < 0 || variant > 3)
            continue;
        ids.main = row.main[variant];
        ids.keyMap[kPage6][0] = row.page6[variant];
    }
    // Type 84 takes main {463, 467, 459} and page 6 background 485 from family 81's last variant,
    // but hover 487 and selected 481 from its own row.
    for (const WindowRow& row : kWindowRows) {
        if (deviceType < row.first || deviceType > row.last)
            continue;
        ids.keyMap[kPage6][1] = row.page6[0];
        ids.keyMap[kPage6][2] = row.page6[1];
        ids.bkLight = row.bkLight;
        ids.multiSelect = row.multiSelect;
        ids.trigger = row.trigger;
        ids.track = row.track;
    }
    return ids;
}

std::vector<BitmapUse> BitmapUses(const BitmapIds& ids)
{
    std::vector<BitmapUse> uses;
    // Pairs ids with faces by position. The face iterator moves on even when an id is skipped, so
    // a 0 leaves the later ids on their own faces; faces needs one entry for each id.
    const auto add = [&](std::span<const int> faceIds, Window window, std::initializer_list<Face> faces, int page = 0) {
        auto face = faces.begin();
        for (int id : faceIds) {
            if (id > 0)
                uses.push_back({id, window, *face, page});
            ++face;
        }
    };
    const auto kStates = {Face::Background, Face::Hover, Face::Selected};
    const auto kOverlaid = {Face::Background, Face::Overlay};
    add(ids.main, Window::Main, kStates);
    for (int page = 1; page <= 7; ++page)
        add(ids.keyMap[page - 1], Window::KeyMap, kStates, page);
    add(ids.firmware, Window::Firmware, kStates);
    add(ids.bkLight, Window::Backlight, {Face::Background, Face::Hover});
    // The scroll bar has a single id, wrapped as a one-element span.
    add(std::span(&ids.scrollBar, 1), Window::ScrollBar, {Face::Skin});
    add(ids.progress, Window::Progress, {Face::Background, Face::Hover, Face::Bar});
    add(ids.multiSelect, Window::MultiSelect, kOverlaid);
    add(ids.virtualKeyboard, Window::VirtualKeyboard, kStates);
    add(ids.trigger, Window::Trigger, kOverlaid);
    add(ids.triggerSet, Window::TriggerSet, kStates);
    // A track triple such as 177, 178, 178 yields two uses of 178, one hover and one selected;
    // RequiredBitmapIds merges them.
    add(ids.track, Window::Track, kStates);
    return uses;
}

std::vector<int> RequiredBitmapIds(int deviceType)
{
    std::vector<int> ids;
    for (const BitmapUse& use : BitmapUses(BitmapIdsFor(deviceType)))
        ids.push_back(use.id);
    // Sorting and then unique removes ids shared between windows, such as the 132 that types 1 to
    // 4 load as both their backlight and multi-select lit picture.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

std::vector<int> FamilyDeviceTypes()
{
    std::vector<int> types;
    // Four consecutive types per family first type, in kFamilyFirstTypes order.
    for (int first : kFamilyFirstTypes)
        for (int variant = 0; variant < 4; ++variant)
            types.push_back(first + variant);
    return types;
}

std::vector<int> AllBitmapIds()
{
    // Type 0 matches no table row, so it contributes only the ids set before the tables; each
    // family type then adds its own.
    std::vector<int> all = RequiredBitmapIds(0);
    for (int type : FamilyDeviceTypes()) {
        const std::vector<int> ids = RequiredBitmapIds(type);
        all.insert(all.end(), ids.begin(), ids.end());
    }
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

} // namespace resids
