// The simulated keyboard on its own, through raw datagrams: the transport
// contract and the keyboard's side of every exchange.

#include "SimTestSupport.h"

#include <csignal>
#include <filesystem>
#include <set>
#include <sys/wait.h>
#include <string>
#include <thread>
#include <vector>

using simtest::Payload;
using simtest::RawHost;
using simtest::SimFolder;
namespace cmd = sim::cmd;

namespace {

// Gives each test a fresh socket folder and a keyboard with identity "5430", started in that
// folder. folder is declared before keyboard, so the folder exists and KESHKB_SIM_DIR is set
// before the keyboard starts, and the folder is removed only after the keyboard is destroyed.
class SimKeyboardTest : public ::testing::Test {
protected:
    SimFolder folder;
    sim::SimKeyboard keyboard{sim::KeyboardIdentity("5430")};
    void SetUp() override { ASSERT_TRUE(keyboard.Start(folder.path)); }
};

// The socket file carries a HID-style name built from the identity. A second keyboard with the
// same identity cannot start while the first is live, and Stop removes the file.
TEST_F(SimKeyboardTest, SocketIsNamedAfterTheKeyboardAndRemovedOnStop)
{
    const std::string path = folder.path + "/hid#vid_0483&pid_5430&mi_01#sim0";
    EXPECT_EQ(keyboard.SocketPath(), path);
    EXPECT_EQ(keyboard.InterfacePath(), "\\\\?\\hid#vid_0483&pid_5430&mi_01#sim0");
    EXPECT_TRUE(std::filesystem::is_socket(path));
    EXPECT_EQ(sim::MacIdentity().SocketName(), "hid#vid_05ac&pid_022c&mi_02#sim0");

    sim::SimKeyboard twin{sim::KeyboardIdentity("5430")};
    EXPECT_FALSE(twin.Start(folder.path)) << "a live keyboard keeps its name";

    keyboard.Stop();
    EXPECT_FALSE(std::filesystem::exists(path));
}

// ProductIdFor takes a model name and a variant number. The test expects the lowercase "kemro" to
// match, and both variant 5 of a known model and an unknown name to give nothing.
TEST_F(SimKeyboardTest, ModelTableNamesEveryVariant)
{
    EXPECT_EQ(sim::ProductIdFor("Ravo", 4), "5330");
    EXPECT_EQ(sim::ProductIdFor("kemro", 4), "5429");
    EXPECT_EQ(sim::ProductIdFor("Glent", 3), "5732");
    EXPECT_FALSE(sim::ProductIdFor("Tullo", 5));
    EXPECT_FALSE(sim::ProductIdFor("Nope", 1));
    ASSERT_TRUE(sim::ModelFor("5632"));
    EXPECT_EQ(sim::ModelFor("5632")->deviceType, 104);
    EXPECT_FALSE(sim::ModelFor("5329"));
}

// WriteKeys is sent first and gets no answer, so the first datagram received must be the version
// reply.
TEST_F(SimKeyboardTest, AnswersVersionAndTravelAndNothingElseUnasked)
{
    keyboard.SetVersion("Tullo;V2.11.0");
    keyboard.SetTravel(30, 0xC8);
    RawHost host(keyboard.SocketPath());
    ASSERT_TRUE(host.connected());

    ASSERT_TRUE(host.Send(sim::CommandReport(cmd::WriteKeys)));
    ASSERT_TRUE(host.Send(sim::CommandReport(cmd::ReadVersion)));
    sim::Report reply{};
    ASSERT_EQ(host.Receive(reply), 64);
    EXPECT_EQ(reply[1], cmd::ReadVersion);
    // The version is read as a C string from byte 2, which works because the reply is zero-filled
    // after the text.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&reply[2])), "Tullo;V2.11.0");

    ASSERT_TRUE(host.Send(sim::CommandReport(cmd::ReadTrack, {30})));
    ASSERT_EQ(host.Receive(reply), 64);
    EXPECT_EQ(reply, sim::CommandReport(cmd::ReadTrack, {30, 0xC8}));

    ASSERT_TRUE(keyboard.Settle());
    const auto log = keyboard.Log();
    // The log holds three host reports (WriteKeys, ReadVersion, ReadTrack) and two replies,
    // interleaved, so log[2] is the version reply.
    ASSERT_EQ(log.size(), 5u) << "the write request is not answered";
    EXPECT_TRUE(log[0].fromHost);
    // Host reports are 65 bytes (report id, then the 64-byte payload), while the keyboard's
    // replies are 64 bytes.
    EXPECT_EQ(log[0].length, 65);
    EXPECT_EQ(log[0].payload, sim::CommandReport(cmd::WriteKeys));
    EXPECT_FALSE(log[2].fromHost);
    EXPECT_EQ(log[2].length, 64);
}

// A played press: up to the peak in half a second, back down in the next,
// then a rest before the next press.
TEST(PressTravel, RisesAndFallsWithinASecondAndRepeats)
{
    using std::chrono::milliseconds;
    // The cases fit a 1200 ms cycle. The press rises to the peak at 500, falls back to 0 by 1000,
    // and rests until 1200. 1700 is 500 ms into the second press, so it gives the peak again.
    const struct {
        int ms;
        int travel;
    } cases[] = {{0, 0}, {250, 20}, {500, 40}, {750, 20}, {999, 0}, {1000, 0}, {1199, 0}, {1200, 0}, {1700, 40}};
    for (const auto& c : cases)
        EXPECT_EQ(sim::PressTravel(milliseconds(c.ms), 40), c.travel) << c.ms;
    // The peak passed in is the travel reached at 500 ms.
    EXPECT_EQ(sim::PressTravel(milliseconds(500), 18), 18);
    EXPECT_EQ(sim::BottomTravel(1), 40);
    EXPECT_EQ(sim::BottomTravel(141), 18);
}

// The stored travel of key 30 is 0, but a played press with a peak of 40 overrides it. Setting the
// press start 500 ms back puts the key at its peak.
TEST_F(SimKeyboardTest, APlayedKeyAnswersWithItsPressNotItsStoredTravel)
{
    keyboard.SetTravel(30, 0);
    keyboard.PlayKeyPress(30, 40);
    keyboard.WithState([](sim::SimDeviceState& s) {
        // Half a second into the press: at the bottom.
        s.played.start = std::chrono::steady_clock::now() - std::chrono::milliseconds(500);
    });
    RawHost host(keyboard.SocketPath());
    ASSERT_TRUE(host.connected());
    sim::Report reply{};
    ASSERT_TRUE(host.Send(sim::CommandReport(cmd::ReadTrack, {30})));
    ASSERT_EQ(host.Receive(reply), 64);
    EXPECT_EQ(reply[2], 30);
    // Asking for at least 30 instead of exactly 40 leaves room for the time spent between setting
    // the start and the keyboard answering.
    EXPECT_GE(reply[3], 30);
    ASSERT_TRUE(host.Send(sim::CommandReport(cmd::ReadTrack, {31})));
    ASSERT_EQ(host.Receive(reply), 64);
    EXPECT_EQ(reply[3], 0) << "other keys rest";
}

// The first datagram has report id 1 instead of 0. The second lacks the id byte, so it is only 64
// bytes. Both are logged, but neither produces a reply.
TEST_F(SimKeyboardTest, MalformedDatagramsAreLoggedButNotTaken)
{
    RawHost host(keyboard.SocketPath());
    std::uint8_t wrongId[65] = {1, 0, cmd::ReadVersion};
    std::uint8_t shortReport[64] = {0, 0, cmd::ReadVersion};
    ASSERT_TRUE(host.SendRaw(wrongId, sizeof wrongId));
    ASSERT_TRUE(host.SendRaw(shortReport, sizeof shortReport));
    ASSERT_TRUE(keyboard.Settle());
    const auto log = keyboard.Log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].reportId, 1);
    EXPECT_EQ(log[1].length, 64);
    EXPECT_TRUE(keyboard.Sent().empty());
}

TEST_F(SimKeyboardTest, StoresLightAndTriggerWritesAndSendsThemBackInChunks)
{
    RawHost host(keyboard.SocketPath());
    // Builds a data report with the chunk marker in byte 1, the claimed count in byte 2 and up to
    // 61 data bytes from byte 3 onward, which is as many as fit in 64 bytes.
    auto chunk = [](std::uint8_t marker, int n, std::uint8_t first) {
        sim::Report r = sim::CommandReport(marker, {static_cast<std::uint8_t>(n)});
        for (int i = 0; i < std::min(n, 61); ++i)
            r[static_cast<std::size_t>(3 + i)] = static_cast<std::uint8_t>(first + i);
        return r;
    };
    // A write has three steps: the start command, the data chunks, and the filled end report. The
    // store is checked only after both ends have been counted.
    ASSERT_TRUE(host.Send(sim::CommandReport(cmd::WriteLight)));
    ASSERT_TRUE(host.Send(chunk(cmd::LightData, 61, 1)));
    // This chunk claims 200 bytes, but only 61 fit, so light[61..121] becomes 100..160 and
    // light[122] stays 0.
    ASSERT_TRUE(host.Send(chunk(cmd::LightData, 200, 100))); // at most 61 taken
    ASSERT_TRUE(host.Send(sim::FilledReport(cmd::LightEnd)));
    ASSERT_TRUE(host.Send(sim::CommandReport(cmd::WriteTrigger)));
    ASSERT_TRUE(host.Send(chunk(cmd::TriggerData, 3, 7)));
    ASSERT_TRUE(host.Send(sim::FilledReport(cmd::TriggerEnd)));
    ASSERT_TRUE(keyboard.Settle());
    EXPECT_TRUE(keyboard.Sent().empty());

    keyboard.WithState([](sim::SimDeviceState& s) {
        EXPECT_EQ(s.light[0], 1);
        EXPECT_EQ(s.light[60], 61);
        EXPECT_EQ(s.light[61], 100);
        EXPECT_EQ(s.light[121], 160);
        EXPECT_EQ(s.light[122], 0);
        EXPECT_EQ(s.trigger[2], 9);
        EXPECT_EQ(s.lightWritesEnded, 1);
        EXPECT_EQ(s.triggerWritesEnded, 1);
    });

    ASSERT_TRUE(host.Send(sim::CommandReport(cmd::ReadLight)));
    const auto replies = host.ReceiveUntil(cmd::LightEnd);
    // The light read returns 324 bytes: five full chunks of 61 and one chunk of 19, followed by
    // the end report.
    ASSERT_EQ(replies.size(), 7u); // 5 × 61 + 19, then the end
    EXPECT_EQ(replies[0], chunk(cmd::LightData, 61, 1));
    EXPECT_EQ(replies[5][2], 19);
    EXPECT_EQ(replies[6], sim::FilledReport(cmd::LightEnd));
}

// Each counter is 4 bytes, with counter n at offset (n-1)·4. This gives 108·4 = 432 bytes. Chunk 7
// starts at byte 427, so it holds the last zero byte of counter 107 and then D0 C0 B0 A0 of
// counter 108. The read is ended by the LightEnd marker.
TEST_F(SimKeyboardTest, CountersGoOutLeastSignificantByteFirst)
{
    keyboard.SetCounter(1, 0x04030201);
    keyboard.SetCounter(108, 0xA0B0C0D0);
    RawHost host(keyboard.SocketPath());
    ASSERT_TRUE(host.Send(sim::CommandReport(cmd::ReadCounters)));
    const auto replies = host.ReceiveUntil(cmd::LightEnd);
    ASSERT_EQ(replies.size(), 9u); // 432 bytes: 7 × 61 + 5, then the end
    EXPECT_EQ(replies[0], sim::CommandReport(cmd::ReadCounters, {61, 1, 2, 3, 4}));
    EXPECT_EQ(replies[7], sim::CommandReport(cmd::ReadCounters, {5, 0, 0xD0, 0xC0, 0xB0, 0xA0}));
}

// The macro's two segments share a header that claims 56 data bytes. They differ only in their
// first data byte, at index 11. The layer-10 record falls outside the table and is not stored. The
// final 0xF6 report is the one that counts as a finished key write.
TEST_F(SimKeyboardTest, KeyRecordsAreStoredPerSlotAndSentBackInSlotOrder)
{
    RawHost host(keyboard.SocketPath());
    const sim::Report normal = Payload({0, cmd::KeyRecord, 2, 1, 0, 1, 4});
    // A macro of 56 data bytes: two segments with the same header.
    sim::Report macro1 = Payload({0, cmd::KeyRecord, 1, 30, 2, 1, 1, 0, 0, 0, 56});
    sim::Report macro2 = macro1;
    macro1[11] = 0x0B;
    macro2[11] = 0x0C;
    const sim::Report outOfTable = Payload({0, cmd::KeyRecord, 10, 1, 0, 1, 4});
    for (const sim::Report& r : {sim::CommandReport(cmd::WriteKeys), normal, macro1, macro2, outOfTable,
                                 Payload({0, 0xF6, 0xF6})})
        ASSERT_TRUE(host.Send(r));
    ASSERT_TRUE(keyboard.Settle());
    EXPECT_EQ(keyboard.KeyRecord(2, 1), std::vector<sim::Report>{normal});
    EXPECT_EQ(keyboard.KeyRecord(1, 30), (std::vector<sim::Report>{macro1, macro2}));
    keyboard.WithState([](sim::SimDeviceState& s) {
        EXPECT_EQ(s.keyRecords.size(), 2u);
        EXPECT_EQ(s.keyWritesEnded, 1);
    });

    ASSERT_TRUE(host.Send(sim::CommandReport(cmd::ReadKeys)));
    const auto replies = host.ReceiveUntil(cmd::KeysEnd);
    // Replies come in slot order, so layer 1 key 30 comes before layer 2 key 1, whatever order
    // they were written in.
    EXPECT_EQ(replies, (std::vector<sim::Report>{macro1, macro2, normal, sim::FilledReport(cmd::KeysEnd)}));
}

// The macro header claims 60 data bytes, but a WriteLight command arrives before any more
// segments. The partial record is dropped, not stored.
TEST_F(SimKeyboardTest, AbandonedMacroRecordIsDropped)
{
    RawHost host(keyboard.SocketPath());
    const sim::Report macro1 = Payload({0, cmd::KeyRecord, 1, 30, 2, 1, 0, 0, 0, 0, 60});
    ASSERT_TRUE(host.Send(macro1));
    ASSERT_TRUE(host.Send(sim::CommandReport(cmd::WriteLight)));
    ASSERT_TRUE(keyboard.Settle());
    EXPECT_TRUE(keyboard.KeyRecord(1, 30).empty());
}

// The kernel queues the second connect, so it succeeds. The keyboard then closes that connection
// unanswered, and Receive sees 0 (end) or -1 (error or time-out). The first host is still served,
// and only the first connection counts in Connections.
TEST_F(SimKeyboardTest, SecondConnectionIsClosedAtOnce)
{
    RawHost first(keyboard.SocketPath());
    ASSERT_TRUE(first.Send(sim::CommandReport(cmd::ReadVersion)));
    sim::Report reply{};
    ASSERT_EQ(first.Receive(reply), 64);

    RawHost second(keyboard.SocketPath());
    ASSERT_TRUE(second.connected()) << "the connect itself is queued";
    second.Send(sim::CommandReport(cmd::ReadVersion));
    EXPECT_LE(second.Receive(reply), 0) << "closed (or reset) without an answer";
    EXPECT_EQ(keyboard.RefusedConnections(), 1);

    ASSERT_TRUE(first.Send(sim::CommandReport(cmd::ReadVersion)));
    EXPECT_EQ(first.Receive(reply), 64);
    EXPECT_EQ(keyboard.Connections(), 1);
}

// The first host's destructor closes its socket at the end of the inner scope. The next host is
// then served, and Connections counts both.
TEST_F(SimKeyboardTest, NextHostIsServedAfterTheFirstLeaves)
{
    {
        RawHost first(keyboard.SocketPath());
        ASSERT_TRUE(first.Send(sim::CommandReport(cmd::WriteKeys)));
        ASSERT_TRUE(keyboard.Settle());
    }
    ASSERT_TRUE(keyboard.Settle());
    RawHost next(keyboard.SocketPath());
    ASSERT_TRUE(next.Send(sim::CommandReport(cmd::ReadVersion)));
    sim::Report reply{};
    EXPECT_EQ(next.Receive(reply), 64);
    EXPECT_EQ(keyboard.Connections(), 2);
}

// The second host report (the LightData) fails on the keyboard's side. It is not recorded and
// light[0] stays 0. The connection is closed, so the next Send fails; MSG_NOSIGNAL turns this into
// a false return instead of a SIGPIPE.
TEST_F(SimKeyboardTest, WriteFailureRefusesTheReportAndClosesTheConnection)
{
    RawHost host(keyboard.SocketPath());
    keyboard.FailWriteAt(2);
    ASSERT_TRUE(host.Send(sim::CommandReport(cmd::WriteLight)));
    ASSERT_TRUE(host.Send(Payload({0, cmd::LightData, 1, 9})));
    ASSERT_TRUE(keyboard.Settle());
    EXPECT_FALSE(host.Send(sim::FilledReport(cmd::LightEnd)));
    EXPECT_EQ(keyboard.Received(), std::vector<sim::Report>{sim::CommandReport(cmd::WriteLight)});
    keyboard.WithState([](sim::SimDeviceState& s) { EXPECT_EQ(s.light[0], 0); });
}

// The light reply would take seven datagrams. The third send fails, so the host gets two datagrams
// and then the end of the connection (0).
TEST_F(SimKeyboardTest, ReadFailureEndsTheReplyWithTheConnection)
{
    RawHost host(keyboard.SocketPath());
    keyboard.FailReadAt(3);
    ASSERT_TRUE(host.Send(sim::CommandReport(cmd::ReadLight)));
    sim::Report reply{};
    EXPECT_EQ(host.Receive(reply), 64);
    EXPECT_EQ(host.Receive(reply), 64);
    EXPECT_EQ(host.Receive(reply), 0);
    EXPECT_EQ(keyboard.Sent().size(), 2u);
}

// A silent keyboard leaves ReadVersion unanswered but still stores the firmware record. The record
// keeps payload bytes 2..63, that is 64 - 2 = 62 bytes, starting with 0x0A.
TEST_F(SimKeyboardTest, SilentKeyboardTakesWritesButAnswersNothing)
{
    RawHost host(keyboard.SocketPath());
    keyboard.SetSilent(true);
    ASSERT_TRUE(host.Send(sim::CommandReport(cmd::ReadVersion)));
    ASSERT_TRUE(host.Send(sim::CommandReport(cmd::FirmwareRecord, {0x0A, 0x0B})));
    ASSERT_TRUE(keyboard.Settle());
    EXPECT_TRUE(keyboard.Sent().empty());
    keyboard.WithState([](sim::SimDeviceState& s) {
        ASSERT_EQ(s.firmware.size(), 1u);
        EXPECT_EQ(s.firmware[0][0], 0x0A);
        EXPECT_EQ(s.firmware[0].size(), 62u);
    });
}

// Each configured stray report is sent ahead of the requested reply. SendReport then pushes a
// report with no request at all.
TEST_F(SimKeyboardTest, StraysPrecedeEveryReplyAndUnaskedReportsArrive)
{
    RawHost host(keyboard.SocketPath());
    const sim::Report stray = Payload({0, 0x55, 1});
    keyboard.SetStrays({stray});
    ASSERT_TRUE(host.Send(sim::CommandReport(cmd::ReadVersion)));
    sim::Report reply{};
    ASSERT_EQ(host.Receive(reply), 64);
    EXPECT_EQ(reply, stray);
    ASSERT_EQ(host.Receive(reply), 64);
    EXPECT_EQ(reply[1], cmd::ReadVersion);

    keyboard.ClearFaults();
    EXPECT_TRUE(keyboard.SendReport(stray));
    ASSERT_EQ(host.Receive(reply), 64);
    EXPECT_EQ(reply, stray);
}

// A scripted list for a command is sent instead of the answer the keyboard would build from its
// state.
TEST_F(SimKeyboardTest, ScriptedRepliesReplaceTheStateAnswer)
{
    keyboard.WithState([](sim::SimDeviceState& s) {
        s.scriptedReplies[cmd::ReadKeys] = {sim::FilledReport(0xF6)};
    });
    RawHost host(keyboard.SocketPath());
    ASSERT_TRUE(host.Send(sim::CommandReport(cmd::ReadKeys)));
    sim::Report reply{};
    ASSERT_EQ(host.Receive(reply), 64);
    EXPECT_EQ(reply, sim::FilledReport(0xF6));
}

// Every slot is filled, so the reply has 972 records plus the end report, 973 datagrams in all.
// This is more than the socket's queue takes at once, so all of them arrive only if the keyboard
// keeps sending while the host reads.
TEST_F(SimKeyboardTest, ReplyLongerThanTheSocketQueueStillArrivesWhole)
{
    keyboard.WithState([](sim::SimDeviceState& s) {
        for (int layer = 1; layer <= sim::kLayers; ++layer)
            for (int key = 1; key <= sim::kKeys; ++key)
                s.keyRecords[sim::SlotOf(layer, key)] = {
                    Payload({0, cmd::KeyRecord, static_cast<std::uint8_t>(layer), static_cast<std::uint8_t>(key)})};
    });
    RawHost host(keyboard.SocketPath());
    ASSERT_TRUE(host.Send(sim::CommandReport(cmd::ReadKeys)));
    EXPECT_EQ(host.ReceiveUntil(cmd::KeysEnd).size(), 973u);
}

// kesh-kbsim sits beside the test programs.
std::string KbSimProgram()
{
    // /proc/self/exe links to the running test binary, so the program is looked for in the same
    // directory.
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "kesh-kbsim").string();
}

TEST(KbSimProgram, HelpSaysHowToStart)
{
    const std::string program = KbSimProgram();
    if (!std::filesystem::exists(program))
        GTEST_SKIP() << "kesh-kbsim not built";
    FILE* out = popen((program + " --help").c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::string text;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, out))
        text += buffer;
    EXPECT_EQ(pclose(out), 0);
    EXPECT_NE(text.find("KESHKB_SIM_DIR"), std::string::npos);
    EXPECT_NE(text.find("--model"), std::string::npos);
    EXPECT_NE(text.find("Nerva"), std::string::npos);
}

// kesh-kbsim started with args in its own folder, waited for until its
// socket is there. Whatever fails in a test, the child goes: left running, it
// would hold the test's output open and the test would never end.
class KbSimChild {
public:
    // socketPath can use folder.path here because folder is declared first and so is constructed
    // first. The folder's constructor also sets KESHKB_SIM_DIR, and the child inherits it.
    KbSimChild(const std::string& program, std::vector<std::string> args, const std::string& socketName)
        : socketPath(folder.path + "/" + socketName)
    {
        args.insert(args.end(), {"--dir", folder.path});
        pid = fork();
        if (pid == 0) {
            std::freopen("/dev/null", "w", stdout);
            // args is a copy owned by this constructor, so the pointers taken from its strings
            // stay valid until execv.
            std::vector<char*> argv{const_cast<char*>(program.c_str())};
            for (std::string& arg : args)
                argv.push_back(arg.data());
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            // If execv fails, _exit ends the child at once, without running the parent's test
            // code, atexit handlers or static destructors.
            _exit(127);
        }
        // Waits at most 3000 × 10 ms = 30 s for the socket, and not at all if fork failed. A
        // time-out is not reported here; it shows up when the test connects.
        for (int i = 0; pid > 0 && i < 3000 && !std::filesystem::exists(socketPath); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Runs even when an assertion returns early, so the child is always killed and reaped unless
    // Stop already did so.
    ~KbSimChild()
    {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    // Stops the child with SIGTERM; its wait status, or -1.
    int Stop()
    {
        if (pid <= 0)
            return -1;
        kill(pid, SIGTERM);
        int status = 0;
        const pid_t ended = waitpid(pid, &status, 0);
        // Clearing pid stops the destructor from signalling a process that has already been
        // reaped.
        pid = -1;
        return ended > 0 ? status : -1;
    }

    SimFolder folder;
    std::string socketPath;
    pid_t pid = -1;
};

TEST(KbSimProgram, PlaysTheChosenModelAndStopsCleanlyOnSigterm)
{
    const std::string program = KbSimProgram();
    if (!std::filesystem::exists(program))
        GTEST_SKIP() << "kesh-kbsim not built";
    // Model Ravo variant 4 has product id 5330, the same id ProductIdFor gave above, so the socket
    // carries pid_5330. --press 30 plays key 30.
    KbSimChild child(program, {"--model", "Ravo", "--variant", "4", "--version", "Ravo;V3.1.0", "--press", "30"},
                     "hid#vid_0483&pid_5330&mi_01#sim0");
    ASSERT_GT(child.pid, 0);
    {
        RawHost host(child.socketPath);
        ASSERT_TRUE(host.connected());
        ASSERT_TRUE(host.Send(sim::CommandReport(cmd::ReadVersion)));
        sim::Report reply{};
        ASSERT_EQ(host.Receive(reply, 5000), 64);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&reply[2])), "Ravo;V3.1.0");
        // Key 30 is pressed and released again and again.
        std::set<int> travels;
        // Reads up to 60 times, 50 ms apart, stopping early once at least three distinct travels
        // have been seen and the largest is 20 or more.
        for (int i = 0; i < 60 && (travels.size() < 3 || *travels.rbegin() < 20); ++i) {
            ASSERT_TRUE(host.Send(sim::CommandReport(cmd::ReadTrack, {30})));
            ASSERT_EQ(host.Receive(reply, 5000), 64);
            travels.insert(reply[3]);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_GE(travels.size(), 3u);
        EXPECT_GE(*travels.rbegin(), 20);
    }
    const int status = child.Stop();
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(std::filesystem::exists(child.socketPath));
}

// Nobody has written to the keyboard kesh-kbsim plays: it answers a read with
// its model's factory assignment on every layer it stores, keys without a
// factory function as empty records, and the model's trigger values.
TEST(KbSimProgram, AFreshKeyboardAnswersItsFactoryAssignment)
{
    const std::string program = KbSimProgram();
    if (!std::filesystem::exists(program))
        GTEST_SKIP() << "kesh-kbsim not built";
    // No variant is given, and the expected socket name carries pid_5430.
    KbSimChild child(program, {"--model", "Tullo"}, "hid#vid_0483&pid_5430&mi_01#sim0");
    ASSERT_GT(child.pid, 0);
    RawHost host(child.socketPath);
    ASSERT_TRUE(host.connected());
    ASSERT_TRUE(host.Send(sim::CommandReport(cmd::ReadKeys)));
    const std::vector<sim::Report> keys = host.ReceiveUntil(cmd::KeysEnd);
    // The read returns 9 layers of 108 keys, 972 records, plus the end report.
    ASSERT_EQ(keys.size(), 9u * 108u + 1u);
    // Indexing the replies by SlotOf works because records are sent in slot order, starting at
    // slot 0.
    const auto record = [&](int layer, int key) { return keys[static_cast<std::size_t>(sim::SlotOf(layer, key))]; };
    EXPECT_EQ(record(1, 1), Payload({0, cmd::KeyRecord, 1, 1, 0, 1, 1})) << "Esc";
    EXPECT_EQ(record(1, 30), Payload({0, cmd::KeyRecord, 1, 30, 0, 1, 30})) << "W";
    EXPECT_EQ(record(1, 108), Payload({0, cmd::KeyRecord, 1, 108, 0, 1, 107})) << "keypad Enter";
    EXPECT_EQ(record(2, 1), Payload({0, cmd::KeyRecord, 2, 1, 0, 1, 150})) << "Fn layer";
    EXPECT_EQ(record(9, 91), Payload({0, cmd::KeyRecord, 9, 91, 0, 1, 110})) << "last set's Fn2 layer";
    EXPECT_EQ(record(2, 2), Payload({0, cmd::KeyRecord, 2, 2, 0, 0})) << "no factory function";

    ASSERT_TRUE(host.Send(sim::CommandReport(cmd::ReadTrigger)));
    const std::vector<sim::Report> triggers = host.ReceiveUntil(cmd::TriggerEnd);
    ASSERT_FALSE(triggers.empty());
    // Byte 2 of the first trigger chunk is its count, so the trigger values start at byte 3.
    EXPECT_EQ(std::vector<int>(triggers[0].begin() + 3, triggers[0].begin() + 9),
              (std::vector<int>{10, 35, 2, 10, 35, 2}));
}

} // namespace
