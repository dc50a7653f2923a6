// Finding the keyboard among the HID interfaces by the marks in their paths.
#pragma once

#include <string_view>

class CQerlUtil;

struct KeyboardProduct {
    const wchar_t* productId;
    int deviceType;
};

// In the order the ids are compared; the first equal id wins.
inline constexpr KeyboardProduct kKeyboardProducts[] = {
    {L"5430", 1}, {L"5530", 2}, {L"5630", 3}, {L"5730", 4},         // Tullo
    {L"5030", 5}, {L"5130", 6}, {L"5230", 7}, {L"5330", 8},         // Ravo
    {L"502c", 11}, {L"512c", 12}, {L"522c", 13}, {L"532c", 14},     // Plenk
    {L"503c", 21}, {L"513c", 22}, {L"523c", 23}, {L"533c", 24},     // Quor
    {L"5039", 31}, {L"5139", 32}, {L"5239", 33}, {L"5339", 34},     // Mipo
    {L"503b", 41}, {L"513b", 42}, {L"523b", 43}, {L"533b", 44},     // Wemi
    {L"5431", 51}, {L"5531", 52}, {L"5631", 53}, {L"5731", 54},     // Vask
    {L"5031", 55}, {L"5131", 56}, {L"5231", 57}, {L"5331", 58},     // Ublo
    {L"502d", 61}, {L"512d", 62}, {L"522d", 63}, {L"532d", 64},     // Lusk
    {L"5035", 71}, {L"5135", 72}, {L"5235", 73}, {L"5335", 74},     // Yelk
    {L"5435", 75}, {L"5535", 76}, {L"5635", 77}, {L"5735", 78},     // Xuno
    {L"5029", 81}, {L"5129", 82}, {L"5229", 83}, {L"5429", 84},     // Kemro
    {L"552f", 91}, {L"562f", 92}, {L"572f", 93}, {L"582f", 94},     // Jarv
    {L"502f", 95}, {L"512f", 96}, {L"522f", 97}, {L"542f", 98},     // Hosk
    {L"5432", 101}, {L"5532", 102}, {L"5732", 103}, {L"5632", 104}, // Glent
    {L"5032", 105}, {L"5132", 106}, {L"5232", 107}, {L"5332", 108}, // Fyro
    {L"502a", 111}, {L"512a", 112}, {L"522a", 113}, {L"542a", 114}, // Drusk
    {L"503d", 121}, {L"513d", 122}, {L"523d", 123}, {L"543d", 124}, // Oska
    {L"503e", 131}, {L"513e", 132}, {L"523e", 133}, {L"543e", 134}, // Prill
    {L"503f", 141}, {L"513f", 142}, {L"523f", 143}, {L"543f", 144}, // Nerva
};

inline constexpr const wchar_t* kMacProductIds[] = {L"0220", L"022c", L"0252"};

// DeviceType of a keyboard interface path, 0 when it is none.
int MatchKeyboardPath(std::wstring_view path);
// True for the interface of a keyboard in Mac mode.
bool MatchMacPath(std::wstring_view path);

// The scans; each enumerates afresh and keeps nothing.
CQerlUtil* FindAndOpenKeyboard();
bool FindKeyboard();
int FindKeyboardType();
int FindMacKeyboard();
