/*
 * Checks how HID interface paths become device types. MatchKeyboardPath maps a vendor, product id
 * and interface mark to a keyboard type from kKeyboardProducts, and MatchMacPath recognises the
 * second vendor's mi_02 interface. The platform layer turns hidraw nodes into the same
 * Windows-style lower-case paths. CQerlHWI's detection calls are then run over simulated sockets
 * listed in file name order, where the first matching interface decides the type.
 */
#include "device/KeshKBHWI.h"
#include "device/KeyboardDiscovery.h"
#include "platform/hid/HidInterfaces.h"
#include "tests/device/ScriptedPeer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

namespace {

// Builds a Windows-style path with the default vendor and mi_01 mark, e.g. PathFor(L"5330") gives
// \\?\hid#vid_0483&pid_5330&mi_01#7&1a2b&0&0000.
std::wstring PathFor(const std::wstring& product, const std::wstring& mark = L"mi_01",
                     const std::wstring& vendor = L"vid_0483")
{
    return L"\\\\?\\hid#" + vendor + L"&pid_" + product + L"&" + mark + L"#7&1a2b&0&0000";
}

// Each of the 80 rows must resolve to its own type; the set of types reaching 80 proves no two
// rows share one.
TEST(Discovery, AllEightyProductIdsInTableOrder)
{
    ASSERT_EQ(std::size(kKeyboardProducts), 80u);
    std::set<int> types;
    for (const auto& row : kKeyboardProducts) {
        EXPECT_EQ(MatchKeyboardPath(PathFor(row.productId)), row.deviceType) << row.deviceType;
        types.insert(row.deviceType);
    }
    EXPECT_EQ(types.size(), 80u);
}

TEST(Discovery, PathRules)
{
    struct Case {
        std::wstring path;
        int type;
    };
    // Matching is case sensitive and needs the vendor mark, the product mark with all four digits,
    // and the mi_01 mark, none of them at position 0.
    const Case cases[] = {
        {PathFor(L"5330"), 8},
        {PathFor(L"5330", L"mi_00"), 0},
        {PathFor(L"5330", L"mi_01", L"VID_0483"), 0},
        {PathFor(L"5732"), 103},
        {PathFor(L"5632"), 104},
        {PathFor(L"5429"), 84},
        {PathFor(L"5329"), 0},
        {PathFor(L"542f"), 98},
        {PathFor(L"542F"), 0}, // ids are lower case
        {PathFor(L"552f"), 91},
        {PathFor(L"502f"), 95},
        {L"mi_01#vid_0483&pid_5430", 0},            // mark at position 0
        {L"\\\\?\\hid#vid_0483&mi_01#pid_543", 0},  // product id cut short
        {L"\\\\?\\hid#pid_5430&mi_01", 0},          // no vendor mark
        {L"\\\\?\\hid#vid_0483&mi_01", 0},          // no product mark
        {PathFor(L"022c", L"mi_02", L"vid_05ac"), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchKeyboardPath(c.path), c.type) << std::string(c.path.begin(), c.path.end());
    // Only mi_02 interfaces of vendor 05ac pass here, and product 0221 is rejected even with the
    // right mark.
    EXPECT_TRUE(MatchMacPath(PathFor(L"022c", L"mi_02", L"vid_05ac")));
    EXPECT_TRUE(MatchMacPath(PathFor(L"0252", L"mi_02", L"vid_05ac")));
    EXPECT_FALSE(MatchMacPath(PathFor(L"0221", L"mi_02", L"vid_05ac")));
    EXPECT_FALSE(MatchMacPath(PathFor(L"022c", L"mi_01", L"vid_05ac")));
}

TEST(Discovery, HidrawPathsAreWindowsStyleLowerCase)
{
    // Ids are printed as four lower-case hex digits, and an interface of -1 leaves out the mi_
    // mark entirely.
    EXPECT_EQ(platform::hid::MakeInterfacePath(0x483, 0x5A30, 1, "hidraw3"),
              L"\\\\?\\hid#vid_0483&pid_5a30&mi_01#hidraw3");
    EXPECT_EQ(platform::hid::MakeInterfacePath(0x5AC, 0x22C, -1, "hidraw0"),
              L"\\\\?\\hid#vid_05ac&pid_022c#hidraw0");
    unsigned vendor = 0, product = 0;
    // The hidraw id text is read as bus:vendor:product in hex; text that does not parse returns
    // false.
    EXPECT_TRUE(platform::hid::ParseHidId("0003:00000483:00005430", &vendor, &product));
    EXPECT_EQ(vendor, 0x483u);
    EXPECT_EQ(product, 0x5430u);
    EXPECT_FALSE(platform::hid::ParseHidId("garbage", &vendor, &product));
}

TEST(Discovery, SimulatedInterfacesInFileNameOrderFirstMatchWins)
{
    // With the folder still empty, every detection call fails and no device can be created.
    devtest::SimFolder folder;
    CQerlHWI device;
    EXPECT_EQ(device.DetectDeviceType(), 0);
    EXPECT_FALSE(device.DetectDevice());
    EXPECT_EQ(device.DetectDeviceForMac(), 0);
    EXPECT_FALSE(device.__createDev());

    // A regular file, even with a keyboard path as its name, is not listed, so the list holds only
    // the three sockets, sorted by name.
    std::ofstream(folder.path() + "/hid#vid_0483&pid_5430&mi_01#file"); // not a socket
    folder.AddIdleSocket("c-hid#vid_0483&pid_5330&mi_01#sim");
    folder.AddIdleSocket("b-hid#vid_0483&pid_5632&mi_01#sim");
    folder.AddIdleSocket("a-hid#vid_0483&pid_5430&mi_00#sim"); // wrong interface
    auto list = platform::hid::ListHidInterfaces();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].path, L"\\\\?\\a-hid#vid_0483&pid_5430&mi_00#sim");
    // a- is skipped because it is mi_00, so b- (pid 5632, type 104) wins before c- (type 8) is
    // reached.
    EXPECT_EQ(device.DetectDeviceType(), 104);
    EXPECT_TRUE(device.DetectDevice());
    EXPECT_EQ(device.DetectDeviceForMac(), 0);

    // Product 0220 on vendor 05ac with mi_02 is accepted as a Mac-mode interface, so the Mac count
    // becomes 1.
    folder.AddIdleSocket("d-hid#vid_05ac&pid_0220&mi_02#mac");
    EXPECT_EQ(device.DetectDeviceForMac(), 1);
}

TEST(Discovery, MacModeKeyboardAloneIsNoKeyboard)
{
    // A Mac-mode interface is counted by DetectDeviceForMac but never taken as a keyboard, so
    // __createDev has nothing to open.
    devtest::SimFolder folder;
    folder.AddIdleSocket("hid#vid_05ac&pid_022c&mi_02#mac");
    CQerlHWI device;
    EXPECT_EQ(device.DetectDeviceForMac(), 1);
    EXPECT_EQ(device.DetectDeviceType(), 0);
    EXPECT_FALSE(device.DetectDevice());
    EXPECT_FALSE(device.__createDev());
}

} // namespace
