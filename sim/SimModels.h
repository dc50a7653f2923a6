// The keyboards the simulator can play: every model family with its four
// product ids, and the names of the sockets it listens on.
//
// The simulator keeps its own copy of the product ids on purpose: it stands
// for the keyboard, so a wrong entry in the library's discovery table shows
// up as a test failure instead of being shared by both sides.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace sim {

struct ModelFamily {
    const char* name;
    int firstDeviceType;
    // Variants 1..4: RGB wireless, (S) wireless, (S) wired, RGB wired.
    std::array<const char*, 4> productIds;
};

inline constexpr std::array<ModelFamily, 20> kModelFamilies{{
    {"Tullo", 1, {"5430", "5530", "5630", "5730"}},
    {"Ravo", 5, {"5030", "5130", "5230", "5330"}},
    {"Plenk", 11, {"502c", "512c", "522c", "532c"}},
    {"Quor", 21, {"503c", "513c", "523c", "533c"}},
    {"Mipo", 31, {"5039", "5139", "5239", "5339"}},
    {"Wemi", 41, {"503b", "513b", "523b", "533b"}},
    {"Vask", 51, {"5431", "5531", "5631", "5731"}},
    {"Ublo", 55, {"5031", "5131", "5231", "5331"}},
    {"Lusk", 61, {"502d", "512d", "522d", "532d"}},
    {"Yelk", 71, {"5035", "5135", "5235", "5335"}},
    {"Xuno", 75, {"5435", "5535", "5635", "5735"}},
    {"Kemro", 81, {"5029", "5129", "5229", "5429"}},
    {"Jarv", 91, {"552f", "562f", "572f", "582f"}},
    {"Hosk", 95, {"502f", "512f", "522f", "542f"}},
    {"Glent", 101, {"5432", "5532", "5732", "5632"}},
    {"Fyro", 105, {"5032", "5132", "5232", "5332"}},
    {"Drusk", 111, {"502a", "512a", "522a", "542a"}},
    {"Oska", 121, {"503d", "513d", "523d", "543d"}},
    {"Prill", 131, {"503e", "513e", "523e", "543e"}},
    {"Nerva", 141, {"503f", "513f", "523f", "543f"}},
}};

inline constexpr const char* kKeyboardVendor = "0483";
inline constexpr const char* kKeyboardInterface = "mi_01";
inline constexpr const char* kMacVendor = "05ac";
inline constexpr const char* kMacInterface = "mi_02";
inline constexpr std::array<const char*, 3> kMacProductIds{"0220", "022c", "0252"};

// The identity a simulated keyboard announces through its socket name.
struct SimIdentity {
    std::string vendor = kKeyboardVendor;
    std::string product;
    std::string interfaceMark = kKeyboardInterface;
    std::string node = "sim0";
    // When not empty, the socket's whole file name in place of the one
    // built from the fields (for names no keyboard would announce).
    std::string fileName;

    // "hid#vid_0483&pid_5430&mi_01#sim0": the interface path without "\\?\".
    std::string SocketName() const;
};

SimIdentity KeyboardIdentity(std::string_view productId, std::string_view node = "sim0");
SimIdentity MacIdentity(std::string_view productId = "022c", std::string_view node = "sim0");

// Family name (case-insensitive) and variant 1..4 to product id.
std::optional<std::string> ProductIdFor(std::string_view family, int variant);
// Product id to "Family variant" and DeviceType; nullopt for an unknown id.
struct ModelVariant {
    const ModelFamily* family;
    int variant;
    int deviceType;
};
std::optional<ModelVariant> ModelFor(std::string_view productId);

} // namespace sim
