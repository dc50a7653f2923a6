// Which pictures of the KeshKBRES bundle each window loads, by DeviceType.
// The start-up checks the bundle against this list and the generator draws
// exactly these ids. No Qt.
#pragma once

#include <array>
#include <vector>

namespace resids {

// The bitmap ids the application object keeps for one DeviceType; 0 where
// the window has no picture for that type.
struct BitmapIds {
    std::array<int, 3> main{};                  // background, hover, selected
    std::array<std::array<int, 3>, 7> keyMap{}; // pages 1..7 at 0..6: background, hover, selected
    std::array<int, 3> firmware{};              // background, hover, selected
    std::array<int, 2> bkLight{};               // background, hover
    int scrollBar = 0;
    std::array<int, 3> progress{};              // background, hover, bar
    std::array<int, 2> multiSelect{};           // background, overlay
    std::array<int, 3> virtualKeyboard{};       // background, hover, selected
    std::array<int, 2> trigger{};               // background, overlay
    std::array<int, 3> triggerSet{};            // background, hover, selected
    std::array<int, 3> track{};                 // background, hover, selected
};

// Outside the twenty families (0 among them) only the ids that are the same
// for every DeviceType are set.
BitmapIds BitmapIdsFor(int deviceType);

enum class Window : unsigned char {
    Main, KeyMap, Firmware, Backlight, ScrollBar, Progress,
    MultiSelect, VirtualKeyboard, Trigger, TriggerSet, Track,
};

enum class Face : unsigned char { Background, Hover, Selected, Overlay, Bar, Skin };

// One picture a window loads: its id and what it is to that window.
struct BitmapUse {
    int id;
    Window window;
    Face face;
    int page; // key assignment page 1..7; 0 for the other windows
};

// Every picture of ids, in the application object's field order.
std::vector<BitmapUse> BitmapUses(const BitmapIds& ids);

// The ids the start-up must find in the bundle for deviceType: sorted,
// each once.
std::vector<int> RequiredBitmapIds(int deviceType);

// The first DeviceType of each of the twenty families.
inline constexpr std::array<int, 20> kFamilyFirstTypes{
    1, 5, 11, 21, 31, 41, 51, 55, 61, 71, 75, 81, 91, 95, 101, 105, 111, 121, 131, 141};

bool IsFamilyDeviceType(int deviceType);

// The eighty DeviceTypes of the families, ascending.
std::vector<int> FamilyDeviceTypes();

// Every id any DeviceType loads: sorted, each once.
std::vector<int> AllBitmapIds();

} // namespace resids
