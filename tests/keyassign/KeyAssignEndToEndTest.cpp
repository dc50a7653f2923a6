// The key assignment dialog end to end: a main window over a simulated
// keyboard opens the dialog modally for a clicked key, the dialog records a
// macro and captures a combination from key events fed through the hook
// seam, the main window's write item sends the keys through the real progress
// dialog, the keyboard's records are checked byte for byte, and a read into
// a fresh CAppData brings both assignments back. Also: the dialog opens from
// every key of every family, and its modal ends leave no hook or grab behind.
#include "app/data/CAppData.h"
#include "app/data/DeviceModels.h"
#include "app/data/DeviceOperations.h"
#include "app/keyassign/CQerlDialogKeyMapSettings.h"
#include "app/keyassign/KeyMapIds.h"
#include "app/mainwindow/CQerlDlg.h"
#include "app/mainwindow/MainWindowIds.h"
#include "app/mainwindow/layouts/MainLayouts.h"
#include "app/mainwindow/rules/MainCommands.h"
#include "platform/gui/KeyboardHookHost.h"
#include "tests/keyassign/KeyAssignTestEnvironment.h"
#include "tests/sim/SimTestSupport.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace keymap;

using Steps = std::vector<std::wstring>;

// Device codes of the catalogue.
constexpr int kCodeA = 43;
constexpr int kCodeB = 60;
constexpr int kCodeLShift = 55;
constexpr int kCodeLCtrl = 67;
constexpr int kCodePadEnter = 107;

void Pump()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool Grabbed()
{
    KeyboardHookHost* host = KeyboardHookHost::Instance();
    return host && host->GrabbedWindow() != nullptr;
}

POINT Centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Runs script on the key assignment dialog once something has opened it
// modally; a dialog the script leaves open is cancelled, so a failing script
// cannot hang the test.
void WhenDialogOpens(std::function<void(CQerlDialogKeyMapSettings&)> script)
{
    QTimer::singleShot(0, [script = std::move(script)] {
        auto* dialog = dynamic_cast<CQerlDialogKeyMapSettings*>(CDialog::ActiveModal());
        if (!dialog) {
            ADD_FAILURE() << "no key assignment dialog is running";
            if (CDialog* other = CDialog::ActiveModal())
                other->EndDialog(IDCANCEL);
            return;
        }
        script(*dialog);
        // Does nothing when the script has ended it; the caller checks the
        // result.
        dialog->EndDialog(IDCANCEL);
    });
}

using simtest::Record;

// What the test does to the dialog and what the keyboard must receive.
struct FamilyCase {
    const char* family;
    const char* product;
    int deviceType;
    std::vector<int> levelClicks; // main-window items that move to the level
    int level;
    bool recordedDelays;  // else the automatic interval with Delay 25
    int playItem;         // kPlayTimes, kPlayHeld or kPlayToggle
    std::vector<int> comboKeys; // virtual keys pressed in the capture, extended when > 255
    int macroKey;
    int comboKey;
    Steps macroSteps;     // as the dialog records them
    Steps macroReadBack;  // as a read brings them back
    Steps comboNames;
    sim::Report macroRecord;
    sim::Report comboRecord;
};

const FamilyCase kFamilyCases[] = {
    {"Tullo", "5430", 1, {mainids::kLayerButton, mainids::kNextPageButton}, 4, true, kPlayTimes, {VK_LCONTROL, 0x41}, 30, 31,
     {L"A Down", L"<120 ms>", L"A UP", L"<65 ms>", L"B Down", L"<40 ms>", L"B UP", L"<50 ms>"},
     {L"A", L"<120 ms>", L"A", L"<65 ms>", L"B", L"<40 ms>", L"B", L"<50 ms>"},
     {L"LCTRL", L"A"},
     // layer 5, key 30, kind 2 (played a number of times), 3 cycles, a delay
     // per step, no common delay, 16 data bytes: code, 0xC8, delay per step.
     Record({0x00, 0xF0, 5, 30, 2, 3, 1, 0, 0, 0, 16, kCodeA, 0xC8, 0, 120, kCodeA, 0xC8, 0, 65, kCodeB, 0xC8, 0,
             40, kCodeB, 0xC8, 0, 50}),
     Record({0x00, 0xF0, 5, 31, 0, 2, kCodeLCtrl, kCodeA})},
    {"Ravo", "5030", 5, {mainids::kLayerButton, mainids::kNextPageButton}, 3, false, kPlayHeld, {VK_LSHIFT, 0x100 | VK_RETURN}, 30, 31,
     {L"A Down", L"A UP", L"B Down", L"B UP"},
     {L"A", L"A", L"B", L"B"},
     {L"LSHIFT", L"(Enter)"},
     // layer 4, kind 3 (played while held) without cycles, codes only, common
     // delay 25, 4 data bytes.
     Record({0x00, 0xF0, 4, 30, 3, 0, 0, 0, 25, 0, 4, kCodeA, kCodeA, kCodeB, kCodeB}),
     Record({0x00, 0xF0, 4, 31, 0, 2, kCodeLShift, kCodePadEnter})},
};

void PrintTo(const FamilyCase& c, std::ostream* os) { *os << c.family; }

class EndToEnd : public ::testing::TestWithParam<FamilyCase>, public keyassigntest::DialogFixtureBase {
protected:
    ~EndToEnd() override
    {
        app.Device.__closeDev();
        CDialog::ClearQuitForTests();
    }

    void SetUpKeyboard(const FamilyCase& c)
    {
        keyboard = std::make_unique<sim::SimKeyboard>(sim::KeyboardIdentity(c.product));
        ASSERT_TRUE(keyboard->Start(folder.path));
        app.DeviceType = c.deviceType;
        app.InitKeyTables();
        app.Language = "en-US";
        app.ResetToDefaults();
        app.PredefinedCombo.Clear();
        app.PredefinedMacro.Clear();
        app.PredefinedEmu.Clear();
        app.Modified = 0;
        app.Busy = 0;
        app.CurrentLevel = 0;
        app.ProgramPage = 0;
        ASSERT_TRUE(app.Device.__createDev());
        const MainLayoutSpec* layout = MainLayoutFor(c.deviceType);
        ASSERT_NE(layout, nullptr);
        FillMainLayout(*layout, c.deviceType, window.Items);
    }

    void ClickMain(int id)
    {
        const int slot = window.FindItemById(id);
        ASSERT_GE(slot, 0) << id;
        window.OnLButtonUp(0, Centre(window.Items[static_cast<std::size_t>(slot)].Rect));
    }
    void ClickMainKey(int keyNumber)
    {
        for (const KeyItem& item : window.Items)
            if (item.Id > 0 && !item.TextOnly && item.KeyNumber == keyNumber &&
                mainrules::CommandOf(item.Id) == mainrules::MainCommand::Key) {
                window.OnLButtonUp(0, Centre(item.Rect));
                return;
            }
        ADD_FAILURE() << "no item for key " << keyNumber;
    }

    // A click on a dialog item as the user makes it: the release, then the
    // double-click wait.
    void Click(CQerlDialogKeyMapSettings& dialog, int id)
    {
        const KeyItem* item = dialog.Item(id);
        ASSERT_NE(item, nullptr) << id;
        dialog.OnLButtonUp(0, Centre(item->Rect));
        clock.Advance(CQerlDialogKeyMapSettings::kClickWaitMs);
        Pump();
    }
    static void Enter(CQerlDialogKeyMapSettings& dialog, HWND target)
    {
        MSG enter{target, WM_KEYDOWN, VK_RETURN, 0};
        dialog.PreTranslateMessage(&enter);
    }
    // A key event as the system hook would deliver it, then its message.
    static void Feed(int key, bool up)
    {
        KBDLLHOOKSTRUCT event;
        event.vkCode = static_cast<DWORD>(key & 0xFF);
        event.flags = key > 0xFF ? LLKHF_EXTENDED : 0;
        EXPECT_TRUE(platform::FeedKeyEvent(up ? WM_KEYUP : WM_KEYDOWN, event)) << "not swallowed";
        Pump();
    }

    void RecordMacro(CQerlDialogKeyMapSettings& d, const FamilyCase& c)
    {
        Click(d, kMacroTab);
        ASSERT_EQ(d.CurrentPage, 2);
        Click(d, kMacroNew); // New, its name in the open editor
        ASSERT_TRUE(d.InlineEditActive());
        Enter(d, d.InlineEditor.GetSafeHwnd());
        EXPECT_EQ(d.State.MacroPresets.Texts, Steps{L"New Macro 1"});
        if (c.recordedDelays) {
            Click(d, kRecordedDelay);
        } else {
            Click(d, kAutoDelay);
            d.DelayEdit.SetWindowText(L"25");
        }
        Click(d, c.playItem);
        if (c.playItem == kPlayTimes)
            d.NumberEdit.SetWindowText(L"3");

        Click(d, kMacroRecord);
        ASSERT_EQ(d.Capture(), CaptureMode::Macro);
        EXPECT_TRUE(d.HookInstalled());
        EXPECT_TRUE(Grabbed());
        Feed(0x41, false);
        clock.Advance(120);
        Feed(0x41, true);
        clock.Advance(65);
        Feed(0x42, false);
        clock.Advance(30);
        Feed(0x42, false); // a repeat: no step, but the next delay runs from here
        clock.Advance(40);
        Feed(0x42, true);

        Click(d, kOk); // ends the recording only
        EXPECT_EQ(d.Capture(), CaptureMode::None);
        EXPECT_TRUE(d.IsModalRunning());
        EXPECT_FALSE(platform::KeyboardHookInstalled());
        EXPECT_FALSE(Grabbed());
        EXPECT_EQ(d.State.CurrentMacro.Texts, c.macroSteps);
        Click(d, kOk);
    }

    void CaptureCombination(CQerlDialogKeyMapSettings& d, const FamilyCase& c)
    {
        ASSERT_EQ(d.CurrentPage, 1);
        Click(d, kComboMark);
        Click(d, kComboNew);
        ASSERT_TRUE(d.InlineEditActive());
        Enter(d, d.InlineEditor.GetSafeHwnd());
        Click(d, kComboRecord);
        ASSERT_EQ(d.Capture(), CaptureMode::Combo);
        for (int key : c.comboKeys)
            Feed(key, false);
        for (int key : c.comboKeys)
            Feed(key, true);
        // OK ends the capture, stores it into its preset and confirms.
        Click(d, kOk);
        EXPECT_FALSE(platform::KeyboardHookInstalled());
    }

    class MainWindow : public CQerlDlg {
    public:
        using CQerlDlg::CQerlDlg;
        void CloseMainWindow() override {}
    };

    CAppData& app = TheAppData();
    simtest::SimFolder folder;
    std::unique_ptr<sim::SimKeyboard> keyboard;
    MainWindow window{TheAppData()};
};

TEST_P(EndToEnd, AssignedInTheDialogWrittenByTheMainWindowAndReadBack)
{
    const FamilyCase& c = GetParam();
    SetUpKeyboard(c);
    if (HasFatalFailure())
        return;
    for (int id : c.levelClicks)
        ClickMain(id);
    ASSERT_EQ(app.CurrentLevel, c.level);
    const int otherMode = app.Mode[c.macroKey][0];

    WhenDialogOpens([&](CQerlDialogKeyMapSettings& d) { RecordMacro(d, c); });
    ClickMainKey(c.macroKey);
    EXPECT_EQ(app.CurrentKey, c.macroKey);
    EXPECT_EQ(app.Modified, 1);
    EXPECT_EQ(app.Mode[c.macroKey][c.level], KEYMODE_MACRO);
    EXPECT_EQ(app.ComboKey[c.macroKey][c.level].Texts, c.macroSteps);
    ASSERT_EQ(app.PredefinedMacro.Count(), 1);
    EXPECT_EQ(app.PredefinedMacro.Children[0].Texts, c.macroSteps);

    WhenDialogOpens([&](CQerlDialogKeyMapSettings& d) { CaptureCombination(d, c); });
    ClickMainKey(c.comboKey);
    EXPECT_EQ(app.Mode[c.comboKey][c.level], KEYMODE_COMBO);
    EXPECT_EQ(app.ComboKey[c.comboKey][c.level].Texts, c.comboNames);
    ASSERT_EQ(app.PredefinedCombo.Count(), 1);
    EXPECT_EQ(app.PredefinedCombo.Children[0].Texts, c.comboNames);
    EXPECT_FALSE(platform::KeyboardHookInstalled());

    keyboard->ClearLog();
    ClickMain(mainids::kWriteKeysButton);
    EXPECT_EQ(app.Modified, 0);
    ASSERT_TRUE(keyboard->Settle());
    EXPECT_EQ(keyboard->KeyRecord(c.level + 1, c.macroKey), std::vector<sim::Report>{c.macroRecord});
    EXPECT_EQ(keyboard->KeyRecord(c.level + 1, c.comboKey), std::vector<sim::Report>{c.comboRecord});
    // The records came as the host sent them, in this write.
    const std::vector<sim::Report> received = keyboard->Received();
    EXPECT_EQ(std::count(received.begin(), received.end(), c.macroRecord), 1);
    EXPECT_EQ(std::count(received.begin(), received.end(), c.comboRecord), 1);
    // Only the model's levels are written.
    EXPECT_TRUE(keyboard->KeyRecord(LevelCount(c.deviceType) + 1, c.macroKey).empty());

    app.Device.__closeDev();
    auto fresh = std::make_unique<CAppData>();
    fresh->DeviceType = c.deviceType;
    fresh->InitKeyTables();
    ASSERT_TRUE(fresh->Device.__createDev());
    ASSERT_TRUE(RunDeviceOperation(*fresh, OP_READ_ALL, nullptr, [](int) {}));
    fresh->Device.__closeDev();

    EXPECT_EQ(fresh->Mode[c.macroKey][c.level], KEYMODE_MACRO);
    const CPagedList& macro = fresh->ComboKey[c.macroKey][c.level];
    EXPECT_EQ(macro.Texts, c.macroReadBack);
    EXPECT_EQ(macro.IsAutoInterval, !c.recordedDelays);
    EXPECT_EQ(macro.PlayMode, c.playItem == kPlayTimes ? 0 : c.playItem == kPlayHeld ? 1 : 2);
    EXPECT_EQ(macro.Cycles, c.playItem == kPlayTimes ? 3 : 0);
    EXPECT_EQ(macro.Delay, c.recordedDelays ? 0 : 25);
    EXPECT_EQ(fresh->Mode[c.comboKey][c.level], KEYMODE_COMBO);
    EXPECT_EQ(fresh->ComboKey[c.comboKey][c.level].Texts, c.comboNames);
    EXPECT_EQ(fresh->Mode[c.macroKey][0], otherMode);
}

INSTANTIATE_TEST_SUITE_P(Families, EndToEnd, ::testing::ValuesIn(kFamilyCases),
                         [](const ::testing::TestParamInfo<FamilyCase>& info) { return std::string(info.param.family); });

// ---- the dialog from every key of every family ----

class EveryKey : public ::testing::Test, public keyassigntest::DialogFixtureBase {};

int PageOfMode(int mode)
{
    constexpr int kPages[] = {1, 1, 1, 2, 3, 4, 5, 6, 7};
    return mode >= 0 && mode <= 8 ? kPages[mode] : 1;
}

TEST_F(EveryKey, TheDialogOpensFromEveryKeyOfEveryFamily)
{
    CAppData& app = TheAppData();
    for (const ModelFamily& family : kModelFamilies) {
        SCOPED_TRACE(std::string(family.Name));
        const int type = family.FirstType;
        app.DeviceType = type;
        app.InitKeyTables();
        app.ResetToDefaults();
        const MainLayoutSpec* layout = MainLayoutFor(type);
        ASSERT_NE(layout, nullptr);
        auto items = std::make_unique<MainItems>();
        FillMainLayout(*layout, type, *items);
        std::vector<int> keys;
        for (const KeyItem& item : *items)
            if (item.Id > 0 && !item.TextOnly && mainrules::CommandOf(item.Id) == mainrules::MainCommand::Key)
                keys.push_back(item.KeyNumber);
        ASSERT_EQ(static_cast<int>(keys.size()), family.KeyCount);

        // Every key on the first level, and once each KeyMode the defaults
        // hold on any other level.
        struct Opening {
            int key, level;
        };
        std::vector<Opening> openings;
        std::set<int> modes;
        for (int key : keys) {
            openings.push_back({key, 0});
            modes.insert(app.Mode[key][0]);
        }
        for (int level = 1; level < family.LevelCount(); ++level)
            for (int key : keys)
                if (modes.insert(app.Mode[key][level]).second)
                    openings.push_back({key, level});

        // One window per family: what depends on the key is OnInitDialog,
        // which fills everything again each time.
        CQerlDialogKeyMapSettings dialog;
        for (std::size_t i = 0; i < openings.size(); ++i) {
            const auto [key, level] = openings[i];
            SCOPED_TRACE("key " + std::to_string(key) + " level " + std::to_string(level));
            app.CurrentKey = key;
            app.CurrentLevel = level;
            const int mode = app.Mode[key][level];
            const int code = app.HWCode[key][level];
            dialog.OnInitDialog();
            EXPECT_EQ(dialog.CurrentPage, PageOfMode(mode));
            const int chosen[] = {dialog.State.ChosenMedia, dialog.State.ChosenMouse, dialog.State.ChosenFunction,
                                  dialog.State.ChosenPower};
            for (int page = 4; page <= 7; ++page)
                EXPECT_EQ(chosen[page - 4], page == PageOfMode(mode) ? code : -1) << page;
            // Painted: the first and last key, and each mode of the other levels.
            if (i == 0 || i + 1 == keys.size() || i >= keys.size()) {
                EXPECT_FALSE(dialog.Render().isNull());
                // The paint marks the key's function on its catalogue page.
                if (mode >= KEYMODE_MEDIA && mode <= KEYMODE_POWER) {
                    int marked = 0;
                    for (const KeyItem& item : dialog.Items)
                        marked += item.Id / 100 == PageOfMode(mode) && item.Selected && item.DeviceCode == code;
                    EXPECT_EQ(marked, 1) << "code " << code;
                }
            }
        }
        EXPECT_FALSE(platform::KeyboardHookInstalled());
    }
}

// ---- modal ends ----

class ModalEnds : public ::testing::Test, public keyassigntest::DialogFixtureBase {
protected:
    ~ModalEnds() override { CDialog::ClearQuitForTests(); }

    static void SendKey(QWidget* receiver, int qtKey)
    {
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
        QCoreApplication::sendEvent(receiver, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier);
        QCoreApplication::sendEvent(receiver, &release);
    }
};

TEST_F(ModalEnds, EveryEndDuringACaptureReleasesTheHookAndTheGrab)
{
    struct Case {
        const char* name;
        std::function<void(CQerlDialogKeyMapSettings&)> end;
        INT_PTR single, macro; // DoModal's result after each capture
    };
    // A click that only ends a recording leaves the dialog to the test.
    constexpr int kLeftOpen = 1000;
    auto click = [](CQerlDialogKeyMapSettings& d, int id) { d.ClickAt(Centre(d.Item(id)->Rect)); };
    const Case cases[] = {
        {"OK item", [&](CQerlDialogKeyMapSettings& d) { click(d, kOk); }, IDOK, kLeftOpen},
        {"Cancel item", [&](CQerlDialogKeyMapSettings& d) { click(d, kCancel); }, IDCANCEL, kLeftOpen},
        // The first click on the close item only ends the capture.
        {"close item", [&](CQerlDialogKeyMapSettings& d) { click(d, kClose); click(d, kClose); }, IDCANCEL, IDCANCEL},
        {"window close", [](CQerlDialogKeyMapSettings& d) { d.close(); }, IDCANCEL, IDCANCEL},
        {"program exit", [](CQerlDialogKeyMapSettings&) { PostQuitMessage(0); }, -1, -1},
    };
    for (const bool macro : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (macro ? ", macro" : ", single key"));
            TheAppData().PredefinedMacro.Clear();
            TheAppData().PredefinedMacro.SetRowText(200000, L"m1");
            bool capturing = false;
            CQerlDialogKeyMapSettings dialog;
            QTimer::singleShot(0, [&] {
                if (macro) {
                    click(dialog, kMacroTab);
                    click(dialog, kMacroRecord);
                } else {
                    click(dialog, kSingleRecord);
                }
                capturing = platform::KeyboardHookInstalled() && Grabbed();
                c.end(dialog);
                Pump(); // a quit message arrives through the queue
                dialog.EndDialog(kLeftOpen); // does nothing when the case ended it
            });
            EXPECT_EQ(dialog.DoModal(), macro ? c.macro : c.single);
            EXPECT_TRUE(capturing);
            EXPECT_FALSE(platform::KeyboardHookInstalled());
            EXPECT_FALSE(Grabbed());
            CDialog::ClearQuitForTests();
        }
    }
}

TEST_F(ModalEnds, EnterFromTheKeyboardConfirmsNothingAndCommitsTheDelayEditor)
{
    CAppData& app = TheAppData();
    CPagedList steps;
    steps.SizeOfView = 9;
    for (const wchar_t* text : {L"A Down", L"<10 ms>", L"A UP"})
        steps.SetRowText(200000, text);
    app.PredefinedMacro.SizeOfView = 9;
    app.PredefinedMacro.SetRowText(200000, L"m1");
    app.PredefinedMacro.SetRowChild(app.PredefinedMacro.CursorPos, steps);

    bool openAfterEnter = false;
    bool openAfterEditorEnter = false;
    std::wstring delayStep;
    CQerlDialogKeyMapSettings dialog;
    QTimer::singleShot(0, [&] {
        dialog.ClickAt(Centre(dialog.Item(kMacroTab)->Rect));
        SendKey(&dialog, Qt::Key_Return);
        SendKey(dialog.NumberEdit.Widget(), Qt::Key_Return);
        openAfterEnter = dialog.IsModalRunning();

        dialog.ClickAt(Centre(dialog.Item(kStepRow + 1)->Rect));
        dialog.ClickAt(Centre(dialog.Item(kStepRow + 1)->Rect));
        if (dialog.DelayEditActive()) {
            dialog.InlineEditor.SetWindowText(L"75");
            SendKey(dialog.InlineEditor.Widget(), Qt::Key_Return);
        }
        openAfterEditorEnter = dialog.IsModalRunning() && !dialog.DelayEditActive();
        delayStep = dialog.State.CurrentMacro.GetRowText(1);
        SendKey(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(openAfterEnter);
    EXPECT_TRUE(openAfterEditorEnter);
    EXPECT_EQ(delayStep, L"<75 ms>");
    EXPECT_EQ(app.Mode[30][0], 0);
    EXPECT_EQ(app.PredefinedMacro.Children[0].Texts, (Steps{L"A Down", L"<10 ms>", L"A UP"}));
}

} // namespace
