// Writes that end with a report the keyboard does not answer, against a
// keyboard that leaves part-way and one that stays: only a keyboard still
// there after taking every report makes the write done.

#include "ExchangeFixture.h"

#include <numeric>

using simtest::ExchangeTest;

namespace {

// The exchanges that end with a report the keyboard does not answer (the
// firmware transfer's cases are FirmwareLeave's). A keyboard leaving
// part-way may leave every write successful, since a socket only queues the
// report: the exchange must still not count as done.
struct UnansweredWrite {
    const char* name;
    int reports; // the whole exchange, request and end included
    bool (*run)(CQerlHWI& hwi, HWND window);
};

int* Table()
{
    static int values[324];
    std::iota(values, values + 324, 0);
    return values;
}

const UnansweredWrite kUnansweredWrites[] = {
    {"KeysOfOneKey", 3, [](CQerlHWI& hwi, HWND window) { return hwi.writeKeyConfigurationToDev(window, 1, 1); }},
    {"KeysOfTheWholeKeyboard", 974,
     [](CQerlHWI& hwi, HWND window) { return hwi.writeKeyConfigurationToDev(window, 108, 9); }},
    {"Light", 8, [](CQerlHWI& hwi, HWND) { return hwi.setKeyboardLightArea(Table(), 108); }},
    {"LightOfNoKey", 2, [](CQerlHWI& hwi, HWND) { return hwi.setKeyboardLightArea(Table(), 0); }},
    {"Trigger", 8, [](CQerlHWI& hwi, HWND) { return hwi.writeKeyTriggerToDev(Table(), 108); }},
};

struct LeaveCase {
    const UnansweredWrite* exchange;
    int taken; // reports the keyboard takes before it leaves
};

void PrintTo(const UnansweredWrite& w, std::ostream* os) { *os << w.name; }
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.exchange->name << ", leaving after " << c.taken; }

// A few reports in, and just before the last one. The whole keyboard's write
// outgrows the socket's queue, so there only its last reports can all be
// queued before the keyboard leaves.
std::vector<LeaveCase> LeaveCases()
{
    std::vector<LeaveCase> cases;
    for (const UnansweredWrite& exchange : kUnansweredWrites) {
        std::vector<int> taken{exchange.reports - 1};
        if (exchange.reports <= 8)
            taken.insert(taken.begin(), {0, 1, 2});
        else
            taken.insert(taken.begin(), exchange.reports - 2);
        for (int k : taken)
            if (k >= 0 && k < exchange.reports && (cases.empty() || cases.back().exchange != &exchange ||
                                                   cases.back().taken < k))
                cases.push_back({&exchange, k});
    }
    return cases;
}

class KeyboardLeaves : public ExchangeTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(KeyboardLeaves, TheWriteIsNotReportedAsDone)
{
    const LeaveCase& c = GetParam();
    hwi.prepare();
    keyboard.FailWriteAt(c.taken + 1);
    EXPECT_FALSE(c.exchange->run(hwi, window));
    keyboard.Settle();
    EXPECT_EQ(keyboard.Received().size(), static_cast<std::size_t>(c.taken));
    EXPECT_FALSE(keyboard.Connected());
}

INSTANTIATE_TEST_SUITE_P(UnansweredWrites, KeyboardLeaves, ::testing::ValuesIn(LeaveCases()),
                         [](const auto& info) {
                             return std::string(info.param.exchange->name) + "LeavesAfter" +
                                    std::to_string(info.param.taken);
                         });

class KeyboardStays : public ExchangeTest, public ::testing::WithParamInterface<UnansweredWrite> {};

TEST_P(KeyboardStays, TheWriteIsDoneOnceTheKeyboardHasTakenEveryReport)
{
    hwi.prepare();
    EXPECT_TRUE(GetParam().run(hwi, window));
    EXPECT_EQ(keyboard.Received().size(), static_cast<std::size_t>(GetParam().reports))
        << "taken before the exchange returned";
    EXPECT_TRUE(keyboard.Connected());
}

INSTANTIATE_TEST_SUITE_P(UnansweredWrites, KeyboardStays, ::testing::ValuesIn(kUnansweredWrites),
                         [](const auto& info) { return std::string(info.param.name); });

// A keyboard that leaves part-way through an image short enough to sit
// whole in the socket's queue: every write succeeds, yet the transfer must
// not be reported as done.
class FirmwareLeave : public ExchangeTest, public ::testing::WithParamInterface<int> {};

TEST_P(FirmwareLeave, AKeyboardLeavingAfterKRecordsFailsTheTransfer)
{
    const int taken = GetParam();
    constexpr int kImageRecords = 41;
    std::string text;
    for (int i = 1; i < kImageRecords; ++i)
        text += ":0400000001020304F2\r\n";
    text += ":00000001FF\r\n";
    text.push_back('\0');
    keyboard.FailWriteAt(taken + 1);
    EXPECT_FALSE(hwi.WriteFirmwareToKeyboard(text.data(), static_cast<int>(text.size()), window));
    keyboard.Settle();
    EXPECT_EQ(keyboard.WithState([](sim::SimDeviceState& s) { return s.firmware.size(); }),
              static_cast<std::size_t>(taken));
    EXPECT_FALSE(keyboard.Connected());
}

INSTANTIATE_TEST_SUITE_P(Records, FirmwareLeave, ::testing::Values(0, 1, 2, 5, 20, 40));

TEST_F(ExchangeTest, AKeyboardThatTakesTheWholeImageAndStaysMakesItDone)
{
    std::string text;
    for (int i = 1; i < 41; ++i)
        text += ":0400000001020304F2\r\n";
    text += ":00000001FF\r\n";
    text.push_back('\0');
    EXPECT_TRUE(hwi.WriteFirmwareToKeyboard(text.data(), static_cast<int>(text.size()), window));
    EXPECT_EQ(keyboard.WithState([](sim::SimDeviceState& s) { return s.firmware.size(); }), 41u)
        << "taken before the transfer returned";
    EXPECT_TRUE(keyboard.Connected());
}

} // namespace
