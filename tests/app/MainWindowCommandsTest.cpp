// The main window's commands: what a click on each item does to CAppData,
// the dialogs and the profile files. The device operations, the key
// assignment dialog and the window's close are answered by the test.
#include "app/data/CAppData.h"
#include "app/data/DeviceOperations.h"
#include "app/mainwindow/CQerlDlg.h"
#include "app/mainwindow/MainWindowIds.h"
#include "app/mainwindow/layouts/MainLayouts.h"
#include "app/mainwindow/rules/MainCommands.h"
#include "platform/gui/ScriptedServices.h"
#include "tests/app/AppTestEnvironment.h"
#include "tests/support/ItemClicks.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace mainids;

class TestWindow : public CQerlDlg {
public:
    // data_ refers to the same CAppData the base window was given, so RunKeyAssignment reads
    // CurrentKey as the window left it just before the dialog would open.
    explicit TestWindow(CAppData& app) : CQerlDlg(app), data_(app) {}

    // The operation code is recorded before duringOperation runs, so a hook that inspects the
    // window already sees the call; the result is operationResult, IDOK unless a test sets it.
    INT_PTR RunOperation(int operation) override
    {
        operations.push_back(operation);
        // Lets a test act while the operation would be running, as the first-paint test does to
        // force a repaint in the middle of the read.
        if (duringOperation)
            duringOperation();
        return operationResult;
    }
    INT_PTR RunKeyAssignment() override
    {
        // Recording CurrentKey here is how the assignment test proves the dialog opened on the
        // clicked key's number.
        keyAtDialog.push_back(data_.CurrentKey);
        // Answers are used front to back and an empty queue answers IDCANCEL: {IDCANCEL, IDOK}
        // gives cancel, OK, then cancel for every later dialog.
        const INT_PTR answer = keyAnswers.empty() ? IDCANCEL : keyAnswers.front();
        if (!keyAnswers.empty())
            keyAnswers.pop_front();
        return answer;
    }
    // Each page is only counted; ButtonsRunTheirCommands expects each of the three pages to be
    // opened exactly once.
    INT_PTR RunRapidTrigger() override
    {
        ++triggerPages;
        return IDCANCEL;
    }
    INT_PTR RunBacklight() override
    {
        ++backlightDialogs;
        return IDOK;
    }
    INT_PTR RunFirmwareUpdate() override
    {
        ++firmwareDialogs;
        return IDCANCEL;
    }
    // The close is recorded instead of done, so one window can go through every row of the exit
    // tables.
    void CloseMainWindow() override { closed = true; }
    // Counts the paint and then keeps the base behaviour, so a paint still posts the first-paint
    // question.
    void AfterPaint() override
    {
        ++paints;
        CQerlDlg::AfterPaint();
    }
    // Skins the window with the first three main pictures at scale 1.0; the tests that show or
    // render the window call this first.
    void UseMainArt()
    {
        CQerlApp& theApp = TheApp();
        SetUpSkin(&theApp.MainBitmaps[0], &theApp.MainBitmaps[1], &theApp.MainBitmaps[2], 1.0f);
    }

    int triggerPages = 0;
    int backlightDialogs = 0;
    int firmwareDialogs = 0;
    std::vector<int> operations;
    INT_PTR operationResult = IDOK;
    std::deque<INT_PTR> keyAnswers;
    std::vector<int> keyAtDialog;
    bool closed = false;
    int paints = 0;
    std::function<void()> duringOperation;

private:
    CAppData& data_;
};

// The tests script message box and file dialog answers through services and read back the boxes,
// file dialogs and opened files from it; folder is a temporary directory for profiles.
class MainCommands : public ::testing::Test {
protected:
    // The device type and English are set before the data is reset to defaults, and then
    // window.Items is filled from that type's layout. An ASSERT failing here returns only from
    // this helper, so the calling test goes on.
    void SetUpWindow(int deviceType)
    {
        app.DeviceType = deviceType;
        app.Language = "en-US";
        app.ResetToDefaults();
        const MainLayoutSpec* layout = MainLayoutFor(deviceType);
        ASSERT_NE(layout, nullptr);
        FillMainLayout(*layout, deviceType, window.Items);
    }
    void Click(int id) { testsupport::ClickItem(window, id); }
    // Scans Items in order and returns the first item with a positive id, no text-only flag and a
    // Key command. It returns -1 when there is none, which callers check before using the id.
    int FirstKeyId() const
    {
        for (const KeyItem& item : window.Items)
            if (item.Id > 0 && !item.TextOnly && mainrules::CommandOf(item.Id) == mainrules::MainCommand::Key)
                return item.Id;
        return -1;
    }

    ScriptedServices services;
    CAppData app;
    TestWindow window{app};
    QTemporaryDir folder;
};

TEST_F(MainCommands, ButtonsRunTheirCommands)
{
    SetUpWindow(1);
    struct Row {
        int id;
        int operation;       // recorded device operation, 0 for none
        const char* language; // after the click
    };
    // The rows run in order on one window, so the two language rows switch to zh-CN and back;
    // every later row expects en-US.
    const Row rows[] = {
        {kLanguageButton, 0, "zh-CN"},
        {kLanguageButton, 0, "en-US"},
        {kReadCountersButton, OP_READ_COUNTERS, "en-US"},
        {kReadAllButton, OP_READ_ALL, "en-US"},
        {kRapidTriggerButton, 0, "en-US"}, // the rapid trigger page, answered by the test
        {kBacklightButton, 0, "en-US"},    // the backlight dialog, answered by the test
        {kFirmwareButton, 0, "en-US"},     // the firmware dialog, answered by the test
    };
    for (const Row& row : rows) {
        // A skipped row still leaves its page uncounted, so the final counts of one require type 1
        // to have the rapid trigger, backlight and firmware buttons.
        if (window.FindItemById(row.id) < 0)
            continue; // not every model has every button
        // Cleared for each row, so a row sees only the operation its own click started.
        window.operations.clear();
        Click(row.id);
        EXPECT_EQ(app.Language, row.language) << row.id;
        if (row.operation)
            EXPECT_EQ(window.operations, std::vector<int>{row.operation}) << row.id;
        else
            EXPECT_TRUE(window.operations.empty()) << row.id;
    }
    // After every row: no box, no key dialog, each page once and the window still open.
    EXPECT_TRUE(services.messageBoxes.empty());
    EXPECT_TRUE(window.keyAtDialog.empty());
    EXPECT_EQ(window.triggerPages, 1);
    EXPECT_EQ(window.backlightDialogs, 1);
    EXPECT_EQ(window.firmwareDialogs, 1);
    EXPECT_FALSE(window.closed);
}

TEST_F(MainCommands, WritingKeysClearsModifiedOnlyWhenTheWriteSucceeded)
{
    SetUpWindow(1);
    app.Modified = 1;
    // With the write answering IDCANCEL, Modified stays 1; only the second click, answered IDOK,
    // clears it.
    window.operationResult = IDCANCEL;
    Click(kWriteKeysButton);
    EXPECT_EQ(window.operations, std::vector<int>{OP_WRITE_KEYS});
    EXPECT_EQ(app.Modified, 1);
    window.operationResult = IDOK;
    Click(kWriteKeysButton);
    EXPECT_EQ(app.Modified, 0);
}

TEST_F(MainCommands, AKeyOpensTheAssignmentDialogOnItsNumberAndOkMarksModified)
{
    SetUpWindow(1);
    const int id = FirstKeyId();
    ASSERT_GT(id, 0);
    const int keyNumber = window.Items[window.FindItemById(id)].KeyNumber;
    // The first click is cancelled and leaves Modified at 0, the second confirms it; both dialogs
    // must have opened on the same key number.
    window.keyAnswers = {IDCANCEL, IDOK};
    Click(id);
    EXPECT_EQ(app.Modified, 0);
    Click(id);
    EXPECT_EQ(app.Modified, 1);
    EXPECT_EQ(window.keyAtDialog, (std::vector<int>{keyNumber, keyNumber}));
}

TEST_F(MainCommands, RepaintsLeaveTheInfoPanelsSelectionAndScrollAsTheUserLeftThem)
{
    SetUpWindow(1);
    window.UseMainArt();
    // With FirstPaint at 0, the renders below post no read question.
    app.FirstPaint = 0;
    // A panel a few lines high, so the text scrolls.
    window.InfoPanel.Create(&window, CSkinnedDialog::kInfoPanelId, CEdit::Style{true, true, false},
                            RECT{0, 0, 300, 40});
    // The 40-pixel-high panel makes the key's text overflow, which the scroll bar maximum check
    // below relies on.
    window.show();
    const int key = window.FindItemById(FirstKeyId());
    ASSERT_GE(key, 0);
    const RECT& rect = window.Items[key].Rect;
    // The pointer at the centre of the key's rectangle makes the render show that key's text in
    // the panel.
    window.MousePoint = POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    window.Render();
    auto* panel = qobject_cast<QPlainTextEdit*>(window.InfoPanel.Widget());
    ASSERT_NE(panel, nullptr);
    const QString overKey = panel->toPlainText();
    ASSERT_GT(panel->verticalScrollBar()->maximum(), 0) << "the text must scroll";

    // The user scrolls down and selects the text to copy it; repaints that
    // change nothing in it keep both.
    panel->verticalScrollBar()->setValue(panel->verticalScrollBar()->maximum());
    panel->selectAll();
    const int scrolled = panel->verticalScrollBar()->value();
    // Repaints that leave the text as it was must keep the user's selection and scroll position,
    // so the check uses an invalidate and two renders.
    window.Invalidate(FALSE);
    window.Render();
    window.Render();
    EXPECT_TRUE(panel->textCursor().hasSelection());
    EXPECT_EQ(panel->verticalScrollBar()->value(), scrolled);

    // Off the key the text changes, and is set.
    window.MousePoint = POINT{-1, -1};
    window.Render();
    EXPECT_NE(panel->toPlainText(), overKey);
    EXPECT_FALSE(panel->textCursor().hasSelection());
}

TEST_F(MainCommands, LayerButtonAndPagesMoveTheLevel)
{
    SetUpWindow(1); // three layers
    std::vector<int> levels;
    // The comma operator clicks first, then records the level the click left.
    for (int id : {kLayerButton, kLayerButton, kLayerButton, kLayerButton, kNextPageButton, kNextPageButton,
                   kNextPageButton})
        Click(id), levels.push_back(app.CurrentLevel);
    // The layer button cycles 1, 2, 0, 1 over the three layers; from 1, next page goes to 4, then
    // 7, then wraps back to 1.
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 0, 1, 4, 7, 1}));
    EXPECT_FALSE(window.Items[window.FindItemById(kLayerButton)].Selected);
}

TEST_F(MainCommands, DefaultsRestoreTheFactoryAssignment)
{
    SetUpWindow(1);
    // Keeps the factory values of key 1 at level 0, overwrites them with a macro and code 77, and
    // expects Defaults to put both back without asking anything.
    const int mode = app.Mode[1][0];
    const int code = app.HWCode[1][0];
    app.Mode[1][0] = KEYMODE_MACRO;
    app.HWCode[1][0] = 77;
    Click(kDefaultsButton);
    EXPECT_EQ(app.Mode[1][0], mode);
    EXPECT_EQ(app.HWCode[1][0], code);
    EXPECT_TRUE(services.messageBoxes.empty());
}

TEST_F(MainCommands, ProfilesSaveAndOpenThroughTheFileDialogs)
{
    SetUpWindow(1);
    const std::wstring path = (folder.path() + "/a.pro").toStdWString();
    app.HWCode[2][0] = 33;
    // fileAnswers scripts the path each file dialog returns, in order.
    services.fileAnswers = {path};
    Click(kSaveButton);
    ASSERT_EQ(services.fileDialogs.size(), 1u);
    EXPECT_TRUE(services.fileDialogs[0].save);
    EXPECT_EQ(services.fileDialogs[0].defaultExtension, L"pro");
    // The filter uses pairs of description and pattern separated by '|', ended by "||".
    EXPECT_EQ(services.fileDialogs[0].filter, L"pro(*.pro)|*.pro|All Files(*.*)|*.*||");
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdWString(path)));
    EXPECT_TRUE(services.messageBoxes.empty());

    // Changed after the save, so only a successful open can bring back 33.
    app.HWCode[2][0] = 44;
    services.fileAnswers = {path};
    Click(kOpenButton);
    EXPECT_FALSE(services.fileDialogs.back().save);
    EXPECT_EQ(app.HWCode[2][0], 33);
    // An open sets Busy, and a click while Busy is dropped. The language stays en-US until OnTimer
    // with the busy timer id clears Busy.
    EXPECT_EQ(app.Busy, 1);
    Click(kLanguageButton); // lost while busy
    EXPECT_EQ(app.Language, "en-US");
    window.OnTimer(mainrules::kBusyTimerId);
    EXPECT_EQ(app.Busy, 0);
    Click(kLanguageButton);
    EXPECT_EQ(app.Language, "zh-CN");
}

TEST_F(MainCommands, FailedProfileFilesAreReportedAndChangeNothing)
{
    SetUpWindow(1);
    app.HWCode[2][0] = 44;
    // A path under a folder that does not exist makes the save fail, and one message box reports
    // it.
    services.fileAnswers = {(folder.path() + "/missing/a.pro").toStdWString()};
    Click(kSaveButton);
    ASSERT_EQ(services.messageBoxes.size(), 1u);
    EXPECT_EQ(services.messageBoxes[0].text, L"The configuration file could not be saved.");

    // A file of plain text is no profile: the open reports it, leaves HWCode as it was, and still
    // sets Busy.
    QFile junk(folder.path() + "/junk.pro");
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a profile");
    junk.close();
    services.fileAnswers = {junk.fileName().toStdWString()};
    Click(kOpenButton);
    ASSERT_EQ(services.messageBoxes.size(), 2u);
    EXPECT_EQ(services.messageBoxes[1].text, L"The configuration file could not be read; nothing was changed.");
    EXPECT_EQ(app.HWCode[2][0], 44);
    EXPECT_EQ(app.Busy, 1);

    // A cancelled open also starts the quiet period.
    window.OnTimer(mainrules::kBusyTimerId);
    // fileAnswers is empty after the timer cleared Busy, so this open dialog is cancelled; Busy is
    // set again and no box is added.
    Click(kOpenButton);
    EXPECT_EQ(app.Busy, 1);
    EXPECT_EQ(services.messageBoxes.size(), 2u);
}

// A profile past one of the bounds says which: a list longer than the program
// holds on opening, a configuration too large for a file on saving; neither
// changes anything.
TEST_F(MainCommands, ProfilesPastABoundAreReportedWithTheBound)
{
    SetUpWindow(1);
    app.HWCode[2][0] = 44;
    QFile tooLong(folder.path() + "/long.pro");
    ASSERT_TRUE(tooLong.open(QIODevice::WriteOnly));
    // The single list entry has the ID CPagedList::kMaxItems, which the open must report with the
    // list bound.
    tooLong.write("<KeshVuzuvuvudorSoftware><PredefinedMacro><List><x ID=\"");
    tooLong.write(std::to_string(CPagedList::kMaxItems).c_str());
    tooLong.write("\"/></List></PredefinedMacro></KeshVuzuvuvudorSoftware>");
    tooLong.close();
    services.fileAnswers = {tooLong.fileName().toStdWString()};
    Click(kOpenButton);
    ASSERT_EQ(services.messageBoxes.size(), 1u);
    EXPECT_EQ(services.messageBoxes[0].text, L"The configuration file holds a list of more than 65536 items, more "
                                             L"than the program can hold; nothing was changed.");
    EXPECT_EQ(app.HWCode[2][0], 44);
    // Clears Busy so the saves below are not dropped.
    window.OnTimer(mainrules::kBusyTimerId);

    const std::wstring kept = (folder.path() + "/kept.pro").toStdWString();
    services.fileAnswers = {kept};
    // A normal save adds no box and writes a non-empty file, whose size is kept to prove later
    // that the file was left alone.
    Click(kSaveButton);
    ASSERT_EQ(services.messageBoxes.size(), 1u);
    const qint64 keptSize = QFileInfo(QString::fromStdWString(kept)).size();
    ASSERT_GT(keptSize, 0);
    // Quotes are written as six bytes each.
    app.PredefinedEmu.SetRowText(20000, std::wstring(CAppData::kMaxProfileBytes / 6 + 1, L'"'));
    services.fileAnswers = {kept};
    Click(kSaveButton);
    ASSERT_EQ(services.messageBoxes.size(), 2u);
    EXPECT_EQ(services.messageBoxes[1].text, L"The configuration is larger than a configuration file may be (32 MB) "
                                             L"and was not saved; the previous file was kept.");
    // An unchanged size shows the oversized save did not touch the earlier file.
    EXPECT_EQ(QFileInfo(QString::fromStdWString(kept)).size(), keptSize);
}

TEST_F(MainCommands, HelpOpensTheFileBesideTheProgramAndMinimiseIconifies)
{
    SetUpWindow(1);
    Click(kHelpButton);
    ASSERT_EQ(services.opened.size(), 1u);
    const QString help = QString::fromStdWString(services.opened[0]);
    EXPECT_TRUE(QFileInfo(help).isAbsolute());
    EXPECT_EQ(QFileInfo(help).fileName(), "Kesh.chm");
    // The help file must be named by an absolute path in the executable's own folder.
    EXPECT_EQ(QFileInfo(help).absolutePath(), QCoreApplication::applicationDirPath());

    // Without a tray the window is iconified, so it can always come back.
    services.hasTray = false;
    Click(kToTrayButton);
    EXPECT_TRUE(window.windowState() & Qt::WindowMinimized);
}

// The exit item and the window manager's close of the window ask alike.
TEST_F(MainCommands, ExitAsksAndClosesOnlyWhenNothingIsLost)
{
    // answers are the message box replies in order; chooseFile says whether the save dialog
    // returns a path; writable puts that path in an existing folder; questions, closed and saved
    // are the expected box count, close and file.
    struct Row {
        int modified;
        std::vector<int> answers;
        bool chooseFile;
        bool writable;
        size_t questions;
        bool closed;
        bool saved;
    };
    // For example, the third row, modified and answered Yes then No with no file chosen, expects
    // two boxes, a closed window and no file.
    const Row rows[] = {
        {0, {IDNO}, false, true, 1, true, false},
        {1, {IDNO}, false, true, 1, false, false},
        {1, {IDYES, IDNO}, false, true, 2, true, false},
        {0, {IDYES}, false, true, 1, true, false}, // cancelled file dialog: exit goes on
        {0, {IDYES}, true, true, 1, true, true},
        {0, {IDYES}, true, false, 2, false, false}, // the failure notice, the window stays
        // A question closed through the window manager or left with Esc: the
        // window stays, nothing saved.
        {1, {IDCANCEL}, true, true, 1, false, false},
        {1, {IDYES, IDCANCEL}, true, true, 2, false, false},
        {0, {IDCANCEL}, true, true, 1, false, false},
    };
    SetUpWindow(1);
    int n = 0;
    // Both ways of ending run the same table, which is how the test checks they ask alike.
    for (const bool windowManagersClose : {false, true}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(windowManagersClose ? "the window manager's close" : "the exit item");
            // Each row gets its own file name through n, so a file saved by one row cannot pass a
            // later row's check.
            const QString file =
                folder.path() + (row.writable ? "" : "/missing") + "/exit" + QString::number(n++) + ".pro";
            services.messageBoxes.clear();
            services.messageBoxAnswers.assign(row.answers.begin(), row.answers.end());
            services.fileAnswers.clear();
            if (row.chooseFile)
                services.fileAnswers.push_back(file.toStdWString());
            app.Modified = row.modified;
            // Reset for each row, since the fake close only sets the flag.
            window.closed = false;
            if (windowManagersClose)
                window.OnClose();
            else
                Click(kExitButton);
            // n is already incremented, so the tag is the row's 1-based number across both passes.
            EXPECT_EQ(services.messageBoxes.size(), row.questions) << n;
            EXPECT_EQ(window.closed, row.closed) << n;
            EXPECT_EQ(QFileInfo::exists(file), row.saved) << n;
        }
    }
}

TEST_F(MainCommands, TheFirstPaintPostsTheReadQuestionAndPaintsGoOnWhileItRuns)
{
    SetUpWindow(1);
    window.UseMainArt();
    window.show();
    // FirstPaint set to 1 makes the next paint post the read question, answered Yes.
    app.FirstPaint = 1;
    services.messageBoxAnswers = {IDYES};
    bool paintedDuringRead = false;
    // Forces a synchronous repaint during the read and records whether the paint count rose.
    window.duringOperation = [&] {
        const int before = window.paints;
        window.Invalidate(FALSE);
        window.UpdateWindow();
        paintedDuringRead = window.paints > before;
    };
    // The paint itself must neither ask nor read: one paint, no box, no operation.
    window.Render();
    EXPECT_EQ(window.paints, 1);
    EXPECT_TRUE(services.messageBoxes.empty()) << "asked inside the paint";
    EXPECT_TRUE(window.operations.empty());

    // The posted question runs only when pending events are processed: one box, one OP_READ_ALL,
    // and FirstPaint cleared.
    apptest::ProcessPending();
    ASSERT_EQ(services.messageBoxes.size(), 1u);
    EXPECT_EQ(services.messageBoxes[0].text, L"Whether to read keyboard configuration??");
    EXPECT_EQ(window.operations, std::vector<int>{OP_READ_ALL});
    EXPECT_TRUE(paintedDuringRead);
    EXPECT_EQ(app.FirstPaint, 0);

    // A later paint goes through, but FirstPaint at 0 means no second question.
    window.Invalidate(FALSE);
    apptest::ProcessPending();
    EXPECT_GT(window.paints, 2);
    EXPECT_EQ(services.messageBoxes.size(), 1u) << "asked once";
}

// Only Yes reads: No, and a question closed or left with Esc, leave the
// factory defaults shown.
TEST_F(MainCommands, TheReadQuestionReadsOnlyOnYes)
{
    SetUpWindow(1);
    window.UseMainArt();
    window.show();
    // FirstPaint is set again on each pass, so each answer gets its own question; only IDYES
    // records OP_READ_ALL.
    for (const int answer : {IDYES, IDNO, IDCANCEL}) {
        SCOPED_TRACE(answer);
        window.operations.clear();
        services.messageBoxAnswers = {answer};
        app.FirstPaint = 1;
        window.Render();
        apptest::ProcessPending();
        EXPECT_EQ(window.operations, answer == IDYES ? std::vector<int>{OP_READ_ALL} : std::vector<int>{});
    }
}

} // namespace
