/*
 * Tests the main window's rule functions without a window. It checks how a click on a list of
 * KeyItem slots becomes a MainCommand, how raw ids map to commands, a few small helpers, the exit
 * question sequence, the choice of startup failure and the message texts in both languages. The
 * exit and startup tests pass their own callbacks through ExitServices and StartupProbe, so each
 * case can check what was asked, saved, reported or probed as well as the result. Every test
 * builds its own items, script or probe, so no test depends on another.
 */
#include "app/data/CAppData.h"
#include "app/mainwindow/MainWindowIds.h"
#include "app/mainwindow/rules/ExitPath.h"
#include "app/mainwindow/rules/MainCommands.h"
#include "app/mainwindow/rules/MainMessages.h"
#include "app/mainwindow/rules/StartupChecks.h"
#include "app/skin/rules/SkinHitTest.h"
#include "platform/base/WinTypes.h"

#include <gtest/gtest.h>

#include <array>

using namespace mainids;
using namespace mainrules;
using platform::hid::OpenFailure;

namespace {

// Six slots built to exercise the overlap rules. A text caption overlaps its button, keys 6 and 7
// share x 40 to 50, an empty slot with the default Id covers the whole area and must never win,
// and there is a layer icon. Slot order decides ties, so a point inside both keys resolves to key
// 6 in slot 2.
std::array<KeyItem, 6> ClickItems()
{
    std::array<KeyItem, 6> items;
    items[0].Id = kWriteKeysButton;
    items[0].Rect = {333, 92, 423, 128};
    items[1].Id = kWriteKeysCaption; // overlapping its button
    items[1].TextOnly = true;
    items[1].Rect = {333, 101, 423, 130};
    items[2].Id = KeyItemId(6); // two keys that overlap: the lower slot takes the click
    items[2].KeyNumber = 6;
    items[2].Rect = {10, 200, 50, 240};
    items[3].Id = KeyItemId(7);
    items[3].KeyNumber = 7;
    items[3].Rect = {40, 200, 80, 240};
    items[4].Rect = {0, 0, 1000, 1000}; // empty slot covering everything
    items[5].Id = kLayer0Icon;
    items[5].Rect = {60, 165, 107, 217};
    return items;
}

// Each point is checked against both DecideClick and skinrules::ClickedItemId, so the dispatch and
// the skin hit test must agree on the item. The cases show left and top edges are inside (333,92
// hits the button) and the right edge is outside. Point 400,129 lies below the button's bottom of
// 128 and only in the TextOnly caption, so nothing is hit. Point 55,220 lies only in key 7, and
// 900,900 lies only in the empty slot, which reads as -1.
TEST(MainCommands, ClickDispatch)
{
    struct Case {
        POINT point;
        int itemId;
        MainCommand command;
        int keyNumber;
    };
    const Case cases[] = {
        {{333, 92}, kWriteKeysButton, MainCommand::WriteKeys, -1},
        {{400, 129}, -1, MainCommand::None, -1}, // caption below the button: texts take no clicks
        {{423, 100}, -1, MainCommand::None, -1}, // right edge is outside
        {{45, 220}, KeyItemId(6), MainCommand::Key, 6},
        {{55, 220}, KeyItemId(7), MainCommand::Key, 7},
        {{70, 170}, kLayer0Icon, MainCommand::ShowLayer0, -1},
        {{900, 900}, -1, MainCommand::None, -1},
    };
    const auto items = ClickItems();
    for (const auto& c : cases) {
        const ClickDecision d = DecideClick(items, c.point, false);
        EXPECT_EQ(d.itemId, c.itemId) << c.point.x << "," << c.point.y;
        EXPECT_EQ(skinrules::ClickedItemId(items, c.point), c.itemId);
        EXPECT_EQ(d.command, c.command);
        EXPECT_EQ(d.keyNumber, c.keyNumber);
        // Every click that is not dropped, misses included, still goes on to default processing.
        EXPECT_TRUE(d.passToDefault);
    }

    // While busy a click is dropped whole, default processing included.
    const ClickDecision busy = DecideClick(items, {333, 92}, true);
    EXPECT_EQ(busy.command, MainCommand::None);
    EXPECT_FALSE(busy.passToDefault);
}

// Point 20,220 lies only in slot 2, so its key number alone decides the result. Both 109 and 0
// give MainCommand::None, so a key number without a table entry runs nothing even though the item
// is hit.
TEST(MainCommands, KeyWithoutTableEntryRunsNothing)
{
    auto items = ClickItems();
    items[2].KeyNumber = 109;
    EXPECT_EQ(DecideClick(items, {20, 220}, false).command, MainCommand::None);
    items[2].KeyNumber = 0;
    EXPECT_EQ(DecideClick(items, {20, 220}, false).command, MainCommand::None);
}

// CommandOf maps bare ids. kLayerButton and kLayer2Icon share one command, key ids from
// KeyItemId(1) to KeyItemId(108) give Key, and -1 and 0 give None. The caption case shows
// CommandOf itself ignores TextOnly; leaving texts out is DecideClick's job.
TEST(MainCommands, CommandIds)
{
    const std::pair<int, MainCommand> cases[] = {
        {kRapidTriggerButton, MainCommand::RapidTrigger},
        {kNextPageButton, MainCommand::NextPage},
        {kLanguageButton, MainCommand::Language},
        {kReadCountersButton, MainCommand::ReadCounters},
        {kHelpButton, MainCommand::Help},
        {kToTrayButton, MainCommand::ToTray},
        {kExitButton, MainCommand::Exit},
        {kSaveButton, MainCommand::SaveProfile},
        {kOpenButton, MainCommand::OpenProfile},
        {kDefaultsButton, MainCommand::Defaults},
        {kWriteKeysButton, MainCommand::WriteKeys},
        {kBacklightButton, MainCommand::Backlight},
        {kReadAllButton, MainCommand::ReadAll},
        {kFirmwareButton, MainCommand::Firmware},
        {kLayerButton, MainCommand::LayerButton},
        {kLayer2Icon, MainCommand::LayerButton},
        {kLayer0Icon, MainCommand::ShowLayer0},
        {kLayer1Icon, MainCommand::ShowLayer1},
        {KeyItemId(1), MainCommand::Key},
        {KeyItemId(108), MainCommand::Key},
        {kRapidTriggerCaption, MainCommand::Key}, // a text's id: texts never reach the dispatch
        {-1, MainCommand::None},
        {0, MainCommand::None},
    };
    for (const auto& [id, command] : cases)
        EXPECT_EQ(CommandOf(id), command) << id;
}

TEST(MainCommands, SmallRules)
{
    // The two known languages swap with each other; any other value, the empty string included,
    // falls back to en-US.
    EXPECT_EQ(ToggledLanguage("en-US"), "zh-CN");
    EXPECT_EQ(ToggledLanguage("zh-CN"), "en-US");
    EXPECT_EQ(ToggledLanguage(""), "en-US");

    // The modified flag is cleared only by a write that succeeded; an unmodified state stays 0
    // either way.
    EXPECT_EQ(ModifiedAfterWrite(1, true), 0);
    EXPECT_EQ(ModifiedAfterWrite(1, false), 1); // a failed write keeps the changes marked
    EXPECT_EQ(ModifiedAfterWrite(0, false), 0);

    // HelpFilePath replaces the last path component with the help file's name, keeping the folder.
    // A path with no slash gives an empty string rather than a file in the working folder.
    EXPECT_EQ(HelpFilePath(L"/opt/kesh/bin/kesh-vuzuvuvudor"), L"/opt/kesh/bin/Kesh.chm");
    EXPECT_EQ(HelpFilePath(L"/kesh"), L"/Kesh.chm");
    EXPECT_EQ(HelpFilePath(L"kesh"), L"");

    // Only the first argument 128 counts as the icon's own message; 129 is NotOurs whatever the
    // mouse message. Left double-click restores, right button up shows the menu, and left button
    // up does nothing.
    EXPECT_EQ(TrayActionFor(128, WM_LBUTTONDBLCLK), TrayAction::Restore);
    EXPECT_EQ(TrayActionFor(128, WM_RBUTTONUP), TrayAction::ShowMenu);
    EXPECT_EQ(TrayActionFor(128, WM_LBUTTONUP), TrayAction::Nothing);
    EXPECT_EQ(TrayActionFor(129, WM_RBUTTONUP), TrayAction::NotOurs);
}

// The exit item with scripted answers.
struct ExitScript {
    ExitScript(ExitAnswer leave, ExitAnswer save, std::optional<std::wstring> path = std::nullopt,
               bool saveWorks = true)
        : leave(leave), save(save), path(std::move(path)), saveWorks(saveWorks)
    {
    }
    // The answer to the first question when that question is the English leave-unwritten text.
    ExitAnswer leave;
    // The answer to every other question.
    ExitAnswer save;
    // What chooseSavePath returns; nullopt plays a save dialog that was cancelled.
    std::optional<std::wstring> path;
    // Picks ProfileStatus::Done or NotWritten for every save.
    bool saveWorks;

    // Every question text, saved path and report in call order, so cases can check the sequence
    // and not just the outcome.
    std::vector<std::wstring> asked;
    std::vector<std::wstring> saved;
    std::vector<std::wstring> reported;

    // The callbacks capture this, so the ExitScript must outlive the returned ExitServices and
    // stay in place while they are used.
    ExitServices Services()
    {
        ExitServices s;
        s.ask = [this](const std::wstring& text) {
            asked.push_back(text);
            // The leave answer is given only when the very first question is the English leave
            // text. Any other text, including the Chinese one, gets the save answer.
            return asked.size() == 1 && text == MessageText(MainMessage::LeaveUnwritten, "en-US") ? leave : save;
        };
        s.chooseSavePath = [this] { return path; };
        s.saveProfile = [this](const std::wstring& p) {
            saved.push_back(p);
            return saveWorks ? ProfileStatus::Done : ProfileStatus::NotWritten;
        };
        s.report = [this](const std::wstring& text) { reported.push_back(text); };
        return s;
    }
};

// The cases trace the order. When modified, the leave question comes first and only Yes goes on.
// The save question follows; No closes without saving, and Yes asks for a path, where a missing
// path still closes. A save that fails is reported and keeps the window. Closed at either question
// keeps the window, with no save and no further question.
TEST(ExitPath, Questions)
{
    const std::wstring leaveQ = L"Configuration don't be writted,continue to exit??";
    const std::wstring saveQ = L"Save configuration file of key??";
    constexpr ExitAnswer Yes = ExitAnswer::Yes, No = ExitAnswer::No, Closed = ExitAnswer::Closed;
    struct Case {
        bool modified;
        ExitAnswer leave;
        ExitAnswer save;
        std::optional<std::wstring> path;
        bool saveWorks;
        ExitOutcome outcome;
        std::vector<std::wstring> asked;
        size_t saves;
        size_t reports;
    };
    const Case cases[] = {
        {false, Yes, No, std::nullopt, true, ExitOutcome::Close, {saveQ}, 0, 0},     // only the save question
        {true, No, Yes, L"/tmp/a.pro", true, ExitOutcome::Stay, {leaveQ}, 0, 0},     // No: the window stays
        {true, Yes, No, std::nullopt, true, ExitOutcome::Close, {leaveQ, saveQ}, 0, 0},
        {false, Yes, Yes, std::nullopt, true, ExitOutcome::Close, {saveQ}, 0, 0},    // cancelled dialog: exit goes on
        {false, Yes, Yes, L"/tmp/a.pro", true, ExitOutcome::Close, {saveQ}, 1, 0},
        {true, Yes, Yes, L"/ro/a.pro", false, ExitOutcome::Stay, {leaveQ, saveQ}, 1, 1}, // failed save: stay
        // A question closed through the window manager keeps the window, unsaved and unasked further.
        {true, Closed, Yes, L"/tmp/a.pro", true, ExitOutcome::Stay, {leaveQ}, 0, 0},
        {true, Yes, Closed, L"/tmp/a.pro", true, ExitOutcome::Stay, {leaveQ, saveQ}, 0, 0},
        {false, Yes, Closed, L"/tmp/a.pro", true, ExitOutcome::Stay, {saveQ}, 0, 0},
    };
    for (const auto& c : cases) {
        ExitScript script(c.leave, c.save, c.path, c.saveWorks);
        // The English texts leaveQ and saveQ must match MessageText exactly, since asked is
        // compared word for word.
        EXPECT_EQ(RunExitQuestions(c.modified, "en-US", script.Services()), c.outcome);
        EXPECT_EQ(script.asked, c.asked);
        EXPECT_EQ(script.saved.size(), c.saves);
        EXPECT_EQ(script.reported.size(), c.reports);
    }

    // The Chinese leave text does not match the English check in ExitScript, so the script answers
    // No here. The run therefore stops after one question, which is all this part checks.
    ExitScript zh(ExitAnswer::Yes, ExitAnswer::No);
    RunExitQuestions(true, "zh-CN", zh.Services());
    EXPECT_EQ(zh.asked, std::vector<std::wstring>{L"配置未写入，是否继续退出??"});
}

// The table fixes the order of checks. With device type 0 and nothing opened, detectMac is called
// once: nonzero gives MacMode and zero gives NotConnected. With a type but no open device, the
// open failure decides (Busy gives Occupied, NoPermission gives NoPermission, Other gives
// NotConnected) and detectMac is never called. An opened device whose version read fails keeps
// NoPermission and reports Occupied otherwise. An opened device with type 0 is NotConnected, and
// only type plus version gives no failure.
TEST(StartupChecks, FailureMatrix)
{
    struct Case {
        int deviceType;
        bool opened;
        OpenFailure failure;
        int mac;
        bool version;
        std::optional<MainMessage> message;
        int macCalls;
    };
    const Case cases[] = {
        {0, false, OpenFailure::Other, 0, true, MainMessage::NotConnected, 1},
        {0, false, OpenFailure::None, 1, true, MainMessage::MacMode, 1},
        {5, false, OpenFailure::Other, 1, true, MainMessage::NotConnected, 0}, // Mac asked only without a type
        {5, false, OpenFailure::Busy, 0, true, MainMessage::Occupied, 0},      // a second copy
        {5, false, OpenFailure::NoPermission, 0, true, MainMessage::NoPermission, 0},
        // The library opens a found keyboard whose interface refused, and keeps the reason.
        {5, true, OpenFailure::NoPermission, 0, false, MainMessage::NoPermission, 0},
        {5, true, OpenFailure::Busy, 0, false, MainMessage::Occupied, 0},
        {5, true, OpenFailure::Other, 0, false, MainMessage::Occupied, 0},
        {5, true, OpenFailure::None, 0, false, MainMessage::Occupied, 0},
        {0, true, OpenFailure::None, 0, true, MainMessage::NotConnected, 0},   // opens but has no type
        {5, true, OpenFailure::None, 0, true, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        int macCalls = 0;
        StartupProbe probe;
        probe.deviceType = c.deviceType;
        probe.opened = c.opened;
        probe.openFailure = c.failure;
        // Captures by reference so each case's call count is checked right after StartupFailure
        // returns.
        probe.detectMac = [&] {
            ++macCalls;
            return c.mac;
        };
        probe.readVersion = [&] { return c.version; };
        EXPECT_EQ(StartupFailure(probe), c.message) << c.deviceType << " " << c.opened;
        EXPECT_EQ(macCalls, c.macCalls);
    }
}

TEST(MainMessages, BothLanguages)
{
    EXPECT_EQ(MessageText(MainMessage::Disconnected, "zh-CN"), L"键盘已断开");
    EXPECT_EQ(MessageText(MainMessage::Disconnected, "en-US"), L"Keyboard is not connected!");
    EXPECT_EQ(MessageText(MainMessage::NotConnected, "zh-CN"), L"未检测到键盘连接");
    EXPECT_EQ(MessageText(MainMessage::TrayExit, "en-US"), L"Exit");
    EXPECT_EQ(MessageText(MainMessage::TrayExit, "zh-CN"), L"关闭");
    EXPECT_EQ(MessageText(MainMessage::ReadConfiguration, "zh-CN"), L"是否读取键盘配置??");
    EXPECT_EQ(ReadQuestionCaption("zh-CN"), L"Kesh编程软件");
    EXPECT_EQ(ReadQuestionCaption("en-US"), L"Kesh Vuzuvuvudor Software");
    // Both languages must name the udev rules file so the user can find what to install.
    for (const char* language : {"zh-CN", "en-US"})
        EXPECT_NE(MessageText(MainMessage::NoPermission, language).find(L"70-kesh-keyboard.rules"), std::wstring::npos);
}

// A profile refused for a bound says which, with the bound, in both
// languages; the exit's save tells it the same way.
TEST(MainMessages, ProfileFailuresNameTheBoundTheyPass)
{
    struct Case {
        MainMessage message;
        std::wstring bound;
    };
    // The bound in whole megabytes: a limit of 4 << 20 bytes reads "4 MB", and any part of a
    // megabyte is dropped by the shift.
    const std::wstring size = std::to_wstring(CAppData::kMaxProfileBytes >> 20) + L" MB";
    const Case cases[] = {
        {LoadFailure(ProfileStatus::ListTooLong), std::to_wstring(CPagedList::kMaxItems)},
        {LoadFailure(ProfileStatus::TooLarge), size},
        {SaveFailure(ProfileStatus::TooLarge), size},
    };
    // Every failure message must contain its bound's text in each language.
    for (const Case& c : cases)
        for (const char* language : {"zh-CN", "en-US"})
            EXPECT_NE(MessageText(c.message, language).find(c.bound), std::wstring::npos) << language;
    EXPECT_EQ(LoadFailure(ProfileStatus::Unreadable), MainMessage::LoadFailed);
    EXPECT_EQ(SaveFailure(ProfileStatus::NotWritten), MainMessage::SaveFailed);
    EXPECT_NE(LoadFailure(ProfileStatus::ListTooLong), LoadFailure(ProfileStatus::TooLarge));

    // The leave answer is never used because modified is false, so only the save question is asked
    // and answered Yes. saveProfile is replaced after Services() returns while the other callbacks
    // still write into tooLarge. The window stays and the specific SaveTooLarge text is reported
    // instead of the generic save failure.
    ExitScript tooLarge(ExitAnswer::No, ExitAnswer::Yes, L"/tmp/a.pro");
    ExitServices services = tooLarge.Services();
    services.saveProfile = [](const std::wstring&) { return ProfileStatus::TooLarge; };
    EXPECT_EQ(RunExitQuestions(false, "en-US", services), ExitOutcome::Stay);
    EXPECT_EQ(tooLarge.reported, std::vector<std::wstring>{MessageText(MainMessage::SaveTooLarge, "en-US")});
}

TEST(MainMessages, ThePermissionMessageNamesTheInstalledRuleAndAQuotedCopyToInstall)
{
    for (const char* language : {"zh-CN", "en-US"}) {
        SCOPED_TRACE(language);
        // The folder holds a space and an apostrophe. The expected command wraps the path in
        // single quotes and writes each apostrophe as '\'' so the shell sees one word.
        const std::wstring text = PermissionText(language, L"/opt/my kesh's/bin/70-kesh-keyboard.rules");
        EXPECT_NE(text.find(L"/etc/udev/rules.d/70-kesh-keyboard.rules"), std::wstring::npos);
        // One word for the shell however the folder is spelt, on a line of its own.
        EXPECT_NE(text.find(L"\nsudo cp '/opt/my kesh'\\''s/bin/70-kesh-keyboard.rules' /etc/udev/rules.d/ && "
                            L"sudo udevadm control --reload && sudo udevadm trigger\n"),
                  std::wstring::npos);
        EXPECT_EQ(text.find(L"cp udev/"), std::wstring::npos) << "a path that works only from the source folder";
    }
    // The two languages must give different texts even for the same path.
    EXPECT_NE(PermissionText("zh-CN", L"x"), PermissionText("en-US", L"x"));
}

} // namespace
