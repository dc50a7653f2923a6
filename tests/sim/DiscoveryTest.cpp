// Discovery through the library's real enumeration of simulated keyboards.

#include "SimTestSupport.h"

#include "device/KeshKBHWI.h"

using simtest::SimFolder;

namespace {

// Takes each model family's four product ids one keyboard at a time. DetectDeviceType must give
// the family's first type plus the id's index, so index 2 of a family whose first type is T gives
// T + 2. Detection must find the keyboard without connecting to it.
TEST(Discovery, EveryProductIdGivesItsDeviceType)
{
    // One folder serves the whole loop, while each SimKeyboard lives for one pass of the inner
    // body only.
    SimFolder folder;
    for (const sim::ModelFamily& family : sim::kModelFamilies) {
        for (int v = 0; v < 4; ++v) {
            // Indices 0 to 3 are read, so each family must hold at least four product ids.
            const char* pid = family.productIds[static_cast<std::size_t>(v)];
            SCOPED_TRACE(std::string(family.name) + " " + pid);
            sim::SimKeyboard keyboard(sim::KeyboardIdentity(pid));
            ASSERT_TRUE(keyboard.Start(folder.path));
            CQerlHWI hwi;
            EXPECT_EQ(hwi.DetectDeviceType(), family.firstDeviceType + v);
            EXPECT_TRUE(hwi.DetectDevice());
            EXPECT_EQ(hwi.DetectDeviceForMac(), 0);
            EXPECT_EQ(keyboard.Connections(), 0) << "the scans open nothing";
        }
    }
}

// One socket name and what the scan should make of it. deviceType 0 means nothing found, and mac
// is the expected DetectDeviceForMac result.
struct PathCase {
    const char* socketName;
    int deviceType;
    int mac;
};

// Names are the interface paths without "\\?\"; the scan is case-sensitive.
constexpr PathCase kPathCases[] = {
    {"hid#vid_0483&pid_5330&mi_01#sim0", 8, 0},
    {"hid#vid_0483&pid_5330&mi_00#sim0", 0, 0},
    {"hid#VID_0483&pid_5330&mi_01#sim0", 0, 0},
    {"hid#vid_0483&PID_5330&mi_01#sim0", 0, 0},
    {"hid#vid_0483&pid_5330&MI_01#sim0", 0, 0},
    {"hid#vid_0483&pid_542F&mi_01#sim0", 0, 0},
    {"hid#vid_0483&pid_5732&mi_01#sim0", 103, 0},
    {"hid#vid_0483&pid_5632&mi_01#sim0", 104, 0},
    {"hid#vid_0483&pid_5429&mi_01#sim0", 84, 0},
    {"hid#vid_0483&pid_5329&mi_01#sim0", 0, 0},
    {"hid#vid_0483&pid_552f&mi_01#sim0", 91, 0},
    {"hid#vid_0484&pid_5330&mi_01#sim0", 0, 0},
    {"hid#vid_0483&mi_01#sim0", 0, 0},
    {"hid#vid_0483&pid_5330#sim0", 0, 0},
    {"hid#vid_05ac&pid_022c&mi_02#sim0", 0, 1},
    {"hid#vid_05ac&pid_0220&mi_02#sim0", 0, 1},
    {"hid#vid_05ac&pid_0252&mi_02#sim0", 0, 1},
    {"hid#vid_05ac&pid_022c&mi_01#sim0", 0, 0},
    {"hid#vid_05ac&pid_0221&mi_02#sim0", 0, 0},
    {"hid#vid_0483&pid_022c&mi_02#sim0", 0, 0},
};

class DiscoveryPath : public ::testing::TestWithParam<PathCase> {};

// DetectDevice and __createDev succeed exactly when a type is found. The table shows the scan
// rejecting uppercase marks, mi_00, pid_5329, pid_542F, another vid and missing fields. The names
// with mac 1 are reported only by DetectDeviceForMac and are not opened.
TEST_P(DiscoveryPath, MatchesOnlyTheMarksOfAKeyboard)
{
    const PathCase& c = GetParam();
    SimFolder folder;
    // Only the file name is set, and the other identity fields keep their defaults.
    sim::SimIdentity identity;
    identity.fileName = c.socketName;
    sim::SimKeyboard keyboard(identity);
    ASSERT_TRUE(keyboard.Start(folder.path));

    CQerlHWI hwi;
    EXPECT_EQ(hwi.DetectDeviceType(), c.deviceType);
    EXPECT_EQ(hwi.DetectDevice(), c.deviceType != 0);
    EXPECT_EQ(hwi.DetectDeviceForMac(), c.mac);
    EXPECT_EQ(hwi.__createDev(), c.deviceType != 0);
    // The close is called whether or not anything was opened.
    hwi.__closeDev();
}

// ValuesIn makes one test per kPathCases entry.
INSTANTIATE_TEST_SUITE_P(Paths, DiscoveryPath, ::testing::ValuesIn(kPathCases));

// MacIdentity's keyboard is reported only by DetectDeviceForMac. Every other detection call and
// __createDev passes it over.
TEST(Discovery, MacModeKeyboardIsNotOpened)
{
    SimFolder folder;
    sim::SimKeyboard keyboard(sim::MacIdentity("022c"));
    ASSERT_TRUE(keyboard.Start(folder.path));
    CQerlHWI hwi;
    EXPECT_EQ(hwi.DetectDeviceForMac(), 1);
    EXPECT_FALSE(hwi.__createDev());
    EXPECT_FALSE(hwi.DetectDevice());
    EXPECT_EQ(hwi.DetectDeviceType(), 0);
    // Connections is read only after Settle succeeds, as elsewhere before the keyboard's logs are
    // read.
    EXPECT_TRUE(keyboard.Settle());
    EXPECT_EQ(keyboard.Connections(), 0);
}

// With an empty folder, each call reports nothing, and reading from an object that never opened
// returns false.
TEST(Discovery, NothingPresentFindsNothing)
{
    SimFolder folder;
    CQerlHWI hwi;
    EXPECT_EQ(hwi.DetectDeviceType(), 0);
    EXPECT_FALSE(hwi.DetectDevice());
    EXPECT_EQ(hwi.DetectDeviceForMac(), 0);
    EXPECT_FALSE(hwi.__createDev());
    wchar_t text[64] = {};
    EXPECT_FALSE(hwi.ReadKeyboardVersion(text)) << "a closed object fails instead of touching a device";
}

// The sockets start as ignored, tullo, ravo, yet the ravo keyboard is opened, so the scan follows
// file names, not start order. Type 8 matches the pid_5330 entry of kPathCases. The version text
// and connection counts confirm which socket was reached.
TEST(Discovery, FirstMatchInFileNameOrderWins)
{
    SimFolder folder;
    // Listed by file name: the Ravo RGB wired socket (pid_5330) sorts before
    // Tullo (pid_5430); a non-matching interface before both is passed over.
    sim::SimIdentity other;
    other.fileName = "hid#vid_0483&pid_5330&mi_00#a";
    sim::SimKeyboard ignored(other);
    sim::SimKeyboard tullo(sim::KeyboardIdentity("5430", "sim0"));
    // Its sim1 suffix sorts after tullo's sim0, but the product id earlier in the name decides
    // first.
    sim::SimKeyboard ravo(sim::KeyboardIdentity("5330", "sim1"));
    ASSERT_TRUE(ignored.Start(folder.path));
    ASSERT_TRUE(tullo.Start(folder.path));
    ASSERT_TRUE(ravo.Start(folder.path));

    CQerlHWI hwi;
    EXPECT_EQ(hwi.DetectDeviceType(), 8);
    ASSERT_TRUE(hwi.__createDev());
    wchar_t text[64] = {};
    ASSERT_TRUE(hwi.ReadKeyboardVersion(text));
    EXPECT_EQ(std::wstring(text), L"Ravo;V1.0.0");
    EXPECT_EQ(ravo.Connections(), 1);
    EXPECT_EQ(tullo.Connections(), 0);
    EXPECT_EQ(ignored.Connections(), 0);
}

// A second object opens the keyboard while the first holds it, but its reads fail, and the first
// keeps working. After both close, the second can reopen and read.
TEST(Discovery, SecondHolderOpensButCannotReadTheVersion)
{
    SimFolder folder;
    sim::SimKeyboard keyboard(sim::KeyboardIdentity("5430"));
    ASSERT_TRUE(keyboard.Start(folder.path));

    CQerlHWI first;
    ASSERT_TRUE(first.__createDev());
    wchar_t text[64] = {};
    ASSERT_TRUE(first.ReadKeyboardVersion(text));

    CQerlHWI second;
    EXPECT_TRUE(second.__createDev()) << "found, though held by the first";
    EXPECT_TRUE(second.__createDev()) << "open already: no new scan";
    wchar_t other[64] = {};
    EXPECT_FALSE(second.ReadKeyboardVersion(other));
    wchar_t travel[64] = {};
    EXPECT_FALSE(second.ReadKeyTrack(travel, 1));
    // There is one refusal for two __createDev calls: the repeated call made no new connection.
    EXPECT_EQ(keyboard.RefusedConnections(), 1);

    wchar_t again[64] = {};
    EXPECT_TRUE(first.ReadKeyboardVersion(again)) << "the holder keeps its keyboard";

    // Once the holder lets go, a fresh open reaches the keyboard.
    first.__closeDev();
    // The second must close too, since while it counts as open __createDev returns at once instead
    // of scanning.
    second.__closeDev();
    // Settle lets the keyboard take in both closes before the reopen.
    ASSERT_TRUE(keyboard.Settle());
    ASSERT_TRUE(second.__createDev());
    EXPECT_TRUE(second.ReadKeyboardVersion(other));
}

// Opens and reads the keyboard, then makes it leave in each listed way. DetectDevice still
// succeeds in each case, so only OpenDeviceGone tells the lost connection apart, and it clears
// once the object closes.
TEST(Discovery, TheOpenKeyboardIsGoneOnceItLeavesEvenWhenListedAgain)
{
    // leave is a plain function pointer, filled by lambdas without captures.
    struct Case {
        const char* what;
        bool gone;
        void (*leave)(sim::SimKeyboard&, const std::string& folder);
    };
    const Case cases[] = {
        {"stays", false, [](sim::SimKeyboard&, const std::string&) {}},
        {"unplugged and plugged in again", true,
         [](sim::SimKeyboard& k, const std::string& folder) {
             // The socket comes back under the same name, yet the opened connection must still
             // count as gone.
             k.Stop();
             // ASSERT_TRUE here returns only from the lambda, not from the test, but its failure
             // is still recorded.
             ASSERT_TRUE(k.Start(folder));
         }},
        {"hung up, still listed", true, [](sim::SimKeyboard& k, const std::string&) { k.Disconnect(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimFolder folder;
        sim::SimKeyboard keyboard(sim::KeyboardIdentity("5430"));
        ASSERT_TRUE(keyboard.Start(folder.path));
        CQerlHWI hwi;
        EXPECT_FALSE(hwi.OpenDeviceGone()) << "nothing open, nothing lost";
        ASSERT_TRUE(hwi.__createDev());
        wchar_t text[64] = {};
        ASSERT_TRUE(hwi.ReadKeyboardVersion(text));

        c.leave(keyboard, folder.path);
        EXPECT_TRUE(hwi.DetectDevice());
        EXPECT_EQ(hwi.OpenDeviceGone(), c.gone);
        hwi.__closeDev();
        EXPECT_FALSE(hwi.OpenDeviceGone());
    }
}

} // namespace
