// The keyboard-function page (page 6) of the key assignment dialog: which
// functions a keyboard offers, their device codes, names and places. The
// thirteen function-page lists are data; the variant rule picks the groups.
#pragma once

#include "platform/base/Geometry.h"

#include <vector>

enum class FunctionList {
    Tullo, Ravo, Plenk, Mipo, Yelk, Kemro, Jarv, Hosk, Glent, Fyro, Drusk, Oska, Prill,
    None, // a DeviceType outside the twenty families: the brightness pair only
};

struct FunctionEntry {
    int id;
    int code; // DeviceKeyCode
    RECT rect;
    const wchar_t* zh;
    const wchar_t* en;
};

struct FunctionCaption {
    int id;
    RECT rect;
    const wchar_t* zh;
    const wchar_t* en;
};

struct FunctionPage {
    std::vector<FunctionEntry> entries;   // ascending id
    std::vector<FunctionCaption> captions; // 661, 662 when Bluetooth is shown, 663
};

FunctionList FunctionListOf(int deviceType);

// The page-6 entries and captions deviceType shows, in the order the item
// table holds them.
FunctionPage KeyboardFunctionPage(int deviceType);
