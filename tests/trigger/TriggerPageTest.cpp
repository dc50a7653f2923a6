// The rapid trigger page driven through its handlers: opening for every
// family, selecting, Set with the editor answered by the test, Read and
// Write with the progress dialog answered by the test (their failures too),
// OK's question, the ends of the page, and what its paint shows.
#include "app/data/CAppData.h"
#include "app/data/DeviceOperations.h"
#include "app/progress/CQerlDialogProgress.h"
#include "app/trigger/QerlDialogTrigger.h"
#include "app/trigger/TriggerIds.h"
#include "app/trigger/layouts/TriggerColours.h"
#include "app/trigger/layouts/TriggerLayout.h"
#include "app/trigger/rules/TriggerGeometry.h"
#include "platform/gui/CDC.h"
#include "tests/support/ItemClicks.h"
#include "tests/trigger/TriggerTestEnvironment.h"

#include <QKeyEvent>
#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace triggerids;

// Replaces the three hooks that would open other dialogs, so each test scripts what the progress
// dialog and the editor return and records what the page asked for; the rest of the page's code
// runs unchanged.
class TestPage : public QerlDialogTrigger {
public:
    // Answers each Read or Write with IDOK unless a test swaps in another result, such as
    // CQerlDialogProgress::kOperationFailed.
    std::function<INT_PTR(int)> progress = [](int) { return INT_PTR{IDOK}; };
    // Defaults to Cancel, so a Set leaves the page unchanged unless a test scripts an OK.
    std::function<INT_PTR()> editor = [] { return INT_PTR{IDCANCEL}; };
    // Every operation code RunProgress received, in call order.
    std::vector<int> operations;
    // What EditedTrigger held each time the editor was about to open, that is, the values the page
    // handed to it.
    std::vector<KeyTrigger> editorSaw;
    // Counts RunTrackPage calls; no tracking page is shown.
    int trackPages = 0;

protected:
    INT_PTR RunProgress(int operation) override
    {
        operations.push_back(operation);
        return progress(operation);
    }
    INT_PTR RunEditor() override
    {
        // The copy is taken before editor() runs, because scripted editors overwrite EditedTrigger
        // with their answer.
        editorSaw.push_back(TheAppData().EditedTrigger);
        return editor();
    }
    void RunTrackPage() override { ++trackPages; }
};

// Bundles the three values so one EXPECT_EQ compares them together and prints all three on a
// mismatch.
auto Triple(const KeyTrigger& t) { return std::tuple(t.TriggerUp, t.TriggerDown, t.TriggerThreshold); }

using testsupport::Centre;

// The triggertest::Fixture base clears EditedTrigger and sets every KeyTriggerTable entry to {10,
// 25, 0} before each test, so tests start from known values.
class TriggerPage : public ::testing::Test, public triggertest::Fixture {
protected:
    // The shared data the page reads when it opens and writes back to; tests change it before Open
    // to set what the page starts with.
    CAppData& app = TheAppData();

    // DeviceType has to be set before OnInitDialog, because the page takes the layout, range and
    // colours of the current type when it opens; the return value of OnInitDialog is not checked
    // here.
    std::unique_ptr<TestPage> Open(int deviceType)
    {
        app.DeviceType = deviceType;
        auto page = std::make_unique<TestPage>();
        page->OnInitDialog();
        return page;
    }
    static void Click(TestPage& page, int id) { testsupport::ClickItem(page, id); }
    static void ClickKey(TestPage& page, int key) { Click(page, KeyItemId(key)); }
    // Counts the Selected marks on key items directly, taking ids from kFirstKey up so frame items
    // are skipped, to check that SelectedCount agrees with what is marked.
    static int Marked(const TestPage& page)
    {
        int n = 0;
        for (const KeyItem& item : page.Items)
            n += item.Id >= kFirstKey && item.Selected ? 1 : 0;
        return n;
    }
};

// One device type per family and the number of keys its page should report.
struct Family {
    int deviceType;
    int keys;
};
// Most entries are variants rather than a family's first type, for example 2 for Tullo and 23 for
// Quor, so the test also checks that variants open their family's page.
const Family kFamilies[] = {{2, 108},  {23, 104}, {44, 99},   {51, 87},   {72, 84}, {77, 84},
                            {93, 82},  {104, 68}, {121, 85}, {133, 100}, {142, 108}};

} // namespace

// With {40, 2, 9} everywhere, each key of the page must come back with upper range.minUp and lower
// range.maxDown, keeping threshold 9. Entry 0, entries past the last key and the application's own
// table must stay as they were.
TEST_F(TriggerPage, OpensEveryFamilyWithItsLayoutAndAWorkingCopyInRange)
{
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.deviceType);
        // Reset on each pass, because Open copies this table into the page's working copy.
        for (KeyTrigger& t : app.KeyTriggerTable)
            t = {40, 2, 9};
        auto page = Open(f.deviceType);
        const TriggerLayout& layout = *TriggerLayoutFor(f.deviceType);
        EXPECT_EQ(page->KeyCount(), f.keys);
        EXPECT_EQ(page->Range, layout.range);
        EXPECT_EQ(page->ColourTable, *layout.colours);
        EXPECT_EQ(Triple(page->Triggers[0]), std::tuple(40, 2, 9));
        EXPECT_EQ(Triple(page->Triggers[1]), std::tuple(layout.range.minUp, layout.range.maxDown, 9));
        EXPECT_EQ(Triple(page->Triggers[static_cast<std::size_t>(f.keys)]),
                  std::tuple(layout.range.minUp, layout.range.maxDown, 9));
        // A 108-key family has no entry after its last key to check.
        if (f.keys < 108) {
            EXPECT_EQ(Triple(page->Triggers[static_cast<std::size_t>(f.keys + 1)]), std::tuple(40, 2, 9));
        }
        EXPECT_EQ(Triple(app.KeyTriggerTable[1]), std::tuple(40, 2, 9)) << "opening writes nothing back";
        // Opening leaves Select All off, nothing selected and nothing modified.
        EXPECT_EQ(page->SelectAll + page->SelectedCount + page->TriggersModified, 0);
        EXPECT_EQ(page->InfoPanel.GetWindowText(), L"Upper Limit:\r\nLower Limit:\r\nThreshold:");
        EXPECT_EQ(page->ColourKey(), std::optional<COLORREF>(RGB(1, 3, 255)));
    }
}

TEST_F(TriggerPage, TextsPanelPlaceAndAPageForATypeWithoutOne)
{
    app.Language = "zh-CN";
    app.Scale = 1.5f;
    auto tullo = Open(1);
    // Value texts exist only from index 6 to 39, each giving the value in tenths of a millimetre:
    // 6 reads 0.6mm and 39 reads 3.9mm, while 5 and 40 are empty.
    EXPECT_EQ(tullo->ValueTexts[5], L"");
    EXPECT_EQ(tullo->ValueTexts[6], L"0.6mm");
    EXPECT_EQ(tullo->ValueTexts[39], L"3.9mm");
    EXPECT_EQ(tullo->ValueTexts[40], L"");
    // A threshold text is one tenth above its index: 6 reads 0.7mm.
    EXPECT_EQ(tullo->ThresholdTexts[6], L"0.7mm");
    EXPECT_EQ(tullo->InfoPanel.GetWindowText(), L"上限：\r\n下限：\r\n阈值：");
    EXPECT_EQ(tullo->InfoPanel.Widget()->geometry(), QRect(30, 61, 210, 73));
    // At scale 1.5, sizes are scaled and cut to whole numbers. The Tullo panel font 13 becomes
    // 19.5, shown as 19, and the title font 17 becomes 25.5, shown as 25.
    EXPECT_EQ(tullo->InfoPanel.Widget()->font().pixelSize(), 19);
    const auto* panel = qobject_cast<const QPlainTextEdit*>(tullo->InfoPanel.Widget());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff) << "three fixed lines";
    EXPECT_EQ(FindItem(tullo->Items, kTitle)->FontSize, 25);
    // Tullo key 1, placed at {125, 107, 170, 152}, scales by 1.5 to 187.5, 160.5, 255 and 228,
    // which is cut to {187, 160, 255, 228}.
    EXPECT_EQ(FindKey(tullo->Items, 1)->Rect, (RECT{187, 160, 255, 228}));

    // Sizes past the application's 49 fonts take the largest.
    app.Scale = 4.0f;
    auto large = Open(1);
    // At scale 4 the panel font would be 13 × 4 = 52, past the largest font, so it is 49;
    // rendering at that size must still work.
    EXPECT_EQ(large->InfoPanel.Widget()->font().pixelSize(), 49);
    large->Render();

    app.Language = "fr-FR";
    app.Scale = 1.0f;
    auto none = Open(5); // Ravo has no page: no items, yet a range and colours
    EXPECT_EQ(none->InfoPanel.GetWindowText(), L"");
    EXPECT_EQ(none->KeyCount(), 0);
    // No item with a positive id is filled for a type without a page, yet the page still takes a
    // range and colours, and Render below must still run on it.
    EXPECT_EQ(std::count_if(none->Items.begin(), none->Items.end(), [](const KeyItem& i) { return i.Id > 0; }), 0);
    EXPECT_EQ(none->Range, (TriggerRange{6, 34, 8, 36}));
    EXPECT_EQ(none->ColourTable, kLongTriggerColours);
    none->Render();
}

TEST_F(TriggerPage, TheSelectionCountIsAlwaysTheNumberOfMarkedKeys)
{
    auto page = Open(101); // Glent, 68 keys
    Click(*page, kSelectAllCaption);
    // The Select All caption reaches the same action as its button: all 68 keys are marked and
    // counted.
    EXPECT_EQ(page->SelectedCount, 68);
    EXPECT_EQ(Marked(*page), 68);
    // Each key click toggles that key, so clicking all 68 unmarks them one by one.
    for (int key = 1; key <= 68; ++key)
        ClickKey(*page, key);
    EXPECT_EQ(page->SelectedCount, 0);
    EXPECT_EQ(Marked(*page), 0);
    Click(*page, kSetButton);
    EXPECT_TRUE(page->editorSaw.empty()) << "Set with nothing selected does nothing";

    // Select All, a key, Select All again: every key clear.
    page->SelectAll = 0;
    // SelectAll, cleared just above, decides what this click does: from 0 it selects every key.
    // The second Select All click below clears every key, even though key 7 was unmarked in
    // between.
    Click(*page, kSelectAllButton);
    ClickKey(*page, 7);
    EXPECT_EQ(page->SelectedCount, 67);
    Click(*page, kSelectAllButton);
    EXPECT_EQ(page->SelectedCount, 0);
    EXPECT_EQ(Marked(*page), 0);
    // Clicking 3 twice marks it and then unmarks it, so only key 4 is left marked.
    ClickKey(*page, 3);
    ClickKey(*page, 3);
    ClickKey(*page, 4);
    EXPECT_EQ(page->SelectedCount, 1);
    EXPECT_EQ(Marked(*page), 1);
}

// Set opens the editor with the lowest selected key, whatever the order of clicks, with that key's
// values brought into range. On OK it copies the editor's answer into every selected key of the
// working copy only.
TEST_F(TriggerPage, SetHandsTheLowestSelectedKeyToTheEditorAndAppliesItsOk)
{
    app.KeyTriggerTable[5] = {40, 2, 6};
    app.KeyTriggerTable[9] = {12, 30, 1};
    app.KeyTriggerTable[12] = {20, 22, -3};
    auto page = Open(71);
    for (int key : {12, 5, 9})
        ClickKey(*page, key);
    page->editor = [&] {
        app.EditedTrigger = {11, 21, 3};
        return INT_PTR{IDCANCEL};
    };
    Click(*page, kSetCaption);
    ASSERT_EQ(page->editorSaw.size(), 1u);
    // Key 5 holds {40, 2, 6}. On the Yelk range it reaches the editor as (6, 36, 0): upper and
    // lower are put in range, and threshold 6 is given as 0.
    EXPECT_EQ(Triple(page->editorSaw[0]), std::tuple(6, 36, 0)) << "in range, threshold 6 as 0";
    EXPECT_EQ(page->SelectedCount, 3) << "Cancel keeps the selection";
    EXPECT_EQ(Triple(page->Triggers[9]), std::tuple(12, 30, 1));
    EXPECT_EQ(page->TriggersModified, 0);

    // Unmarking key 5 leaves keys 9 and 12 selected, so key 9, whose (12, 30, 1) is already in
    // range, is the one the editor sees.
    ClickKey(*page, 5);
    page->editor = [&] {
        app.EditedTrigger = {11, 21, 3};
        return INT_PTR{IDOK};
    };
    Click(*page, kSetButton);
    EXPECT_EQ(Triple(page->editorSaw[1]), std::tuple(12, 30, 1));
    for (int key : {9, 12})
        EXPECT_EQ(Triple(page->Triggers[static_cast<std::size_t>(key)]), std::tuple(11, 21, 3)) << key;
    // Key 5 is no longer selected, so it keeps its in-range values with threshold 6; only the
    // editor's copy showed 0.
    EXPECT_EQ(Triple(page->Triggers[5]), std::tuple(6, 36, 6));
    EXPECT_EQ(page->SelectedCount, 0);
    EXPECT_EQ(Marked(*page), 0);
    EXPECT_EQ(page->TriggersModified, 1);
    EXPECT_EQ(Triple(app.KeyTriggerTable[9]), std::tuple(12, 30, 1)) << "nothing reaches CAppData yet";

    // A negative threshold opens the editor at 0 too.
    ClickKey(*page, 40);
    // With key 40 selected alone, its working-copy threshold is set negative directly, to check
    // that the editor is handed 0.
    page->Triggers[40].TriggerThreshold = -3;
    Click(*page, kSetButton);
    EXPECT_EQ(page->editorSaw.back().TriggerThreshold, 0);
}

TEST_F(TriggerPage, ReadAndWriteSucceedOrLeaveThePageAsItWas)
{
    // On a Tullo page key 1 is set to {15, 30, 2} and key 2 is left selected, so each Read or
    // Write below can be checked for what it keeps or clears.
    auto page = Open(1);
    ClickKey(*page, 1);
    page->editor = [&] {
        app.EditedTrigger = {15, 30, 2};
        return INT_PTR{IDOK};
    };
    Click(*page, kSetButton);
    ClickKey(*page, 2);

    // A failed read keeps the edit, the selection and the modified mark.
    page->progress = [&](int) {
        // Writes the table as a read would, yet reports failure, so the page must not take these
        // values.
        app.KeyTriggerTable[1] = {33, 34, 0};
        return INT_PTR{CQerlDialogProgress::kOperationFailed};
    };
    Click(*page, kReadButton);
    EXPECT_EQ(page->operations, std::vector<int>{OP_READ_TRIGGERS});
    EXPECT_EQ(Triple(page->Triggers[1]), std::tuple(15, 30, 2));
    EXPECT_EQ(page->SelectedCount, 1);
    EXPECT_EQ(page->TriggersModified, 1);

    // A failed write marks the values as still to be written.
    page->progress = [](int) { return INT_PTR{CQerlDialogProgress::kOperationFailed}; };
    // Cleared first, so that the failed write itself is seen setting the mark back to 1.
    page->TriggersModified = 0;
    Click(*page, kWriteCaption);
    EXPECT_EQ(page->operations.back(), OP_WRITE_TRIGGERS);
    // The working copy reaches KeyTriggerTable before the write runs, so the table holds it even
    // though the write failed; the selection is cleared either way.
    EXPECT_EQ(Triple(app.KeyTriggerTable[1]), std::tuple(15, 30, 2)) << "copied before the write";
    EXPECT_EQ(page->SelectedCount, 0);
    EXPECT_EQ(page->TriggersModified, 1);

    // A read that worked replaces the working copy and brings it into range.
    page->progress = [&](int) {
        // Key 1's upper 40 and lower 2 are out of range and come back as 6 and 36 with threshold
        // 4; key 2's {7, 33, 1} is in range and is kept as it is.
        app.KeyTriggerTable[1] = {40, 2, 4};
        app.KeyTriggerTable[2] = {7, 33, 1};
        return INT_PTR{IDOK};
    };
    ClickKey(*page, 3);
    Click(*page, kReadButton);
    EXPECT_EQ(Triple(page->Triggers[1]), std::tuple(6, 36, 4));
    EXPECT_EQ(Triple(page->Triggers[2]), std::tuple(7, 33, 1));
    EXPECT_EQ(page->SelectedCount, 0);
    EXPECT_EQ(page->TriggersModified, 0);

    // Forced to 1 so the successful write is seen clearing it.
    page->TriggersModified = 1;
    page->progress = [](int) { return INT_PTR{IDOK}; };
    Click(*page, kWriteButton);
    EXPECT_EQ(page->TriggersModified, 0);
    EXPECT_EQ(Triple(app.KeyTriggerTable[1]), std::tuple(6, 36, 4));
}

// Across the cases, OK copies the working copy into KeyTriggerTable and clears TriggersModified.
// It asks Yes or No only while values are unwritten, after a Set or a failed Write, and only a Yes
// runs a Write.
TEST_F(TriggerPage, OkAsksOnlyWhileSetValuesAreNotOnTheKeyboard)
{
    struct Case {
        const char* language;
        bool set;       // a confirmed Set before OK
        bool failWrite; // the Write before OK fails
        int answer;
        std::vector<int> operations;
        const wchar_t* caption; // of the question, none when null
    };
    // Only the second case, a Set answered Yes, runs OP_WRITE_TRIGGERS; the first case asks
    // nothing, because nothing was changed.
    const Case cases[] = {
        {"en-US", false, false, IDYES, {}, nullptr},
        {"en-US", true, false, IDYES, {OP_WRITE_TRIGGERS}, L"Kesh Vuzuvuvudor Software"},
        {"zh-CN", true, false, IDNO, {}, L"Kesh编程软件"},
        {"de-DE", false, true, IDNO, {}, L"Kesh Vuzuvuvudor Software"},
        // Closed or left with Esc: as No, the values stay in the program.
        {"en-US", true, false, IDCANCEL, {}, L"Kesh Vuzuvuvudor Software"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        app.Language = c.language;
        for (KeyTrigger& t : app.KeyTriggerTable)
            t = {40, 2, 9};
        auto page = Open(101); // 68 keys: entries past 68 are not the page's
        if (c.set) {
            // Key 68 is the page's last key, so its entry may change, while entry 100 past it must
            // stay as it was.
            ClickKey(*page, 68);
            page->editor = [&] {
                app.EditedTrigger = {9, 19, 1};
                return INT_PTR{IDOK};
            };
            Click(*page, kSetButton);
        }
        if (c.failWrite) {
            page->progress = [](int) { return INT_PTR{CQerlDialogProgress::kOperationFailed}; };
            Click(*page, kWriteButton);
            page->progress = [](int) { return INT_PTR{IDOK}; };
        }
        // Cleared so that only what OK itself does is checked.
        page->operations.clear();
        services.messageBoxes.clear();
        // The scripted answer to the question OK may ask.
        services.messageBoxAnswers = {c.answer};
        Click(*page, kOkCaption);
        EXPECT_EQ(page->operations, c.operations);
        ASSERT_EQ(services.messageBoxes.size(), c.caption ? 1u : 0u);
        if (c.caption) {
            EXPECT_EQ(services.messageBoxes[0].caption, c.caption);
            EXPECT_EQ(services.messageBoxes[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
        }
        EXPECT_EQ(page->TriggersModified, 0);
        // Entry 1 starts at {40, 2, 9} and reaches the table as (6, 36, 9), with the Glent range
        // applied at opening, even when the answer is No or Cancel.
        EXPECT_EQ(Triple(app.KeyTriggerTable[1]), std::tuple(6, 36, 9));
        EXPECT_EQ(Triple(app.KeyTriggerTable[68]), c.set ? std::tuple(9, 19, 1) : std::tuple(6, 36, 9));
        EXPECT_EQ(Triple(app.KeyTriggerTable[100]), std::tuple(40, 2, 9)) << "past the keys, as the profile had it";
    }
}

// Each way of leaving without OK is tried on a fresh Vask page after a confirmed Set on key 4. Key
// 4 must stay at the fixture's {10, 25, 0}, and no operation may run.
TEST_F(TriggerPage, CancelCloseBoxAndEscCopyNothingAndEnterDoesNothing)
{
    for (int id : {kCancelButton, kCancelCaption, kCloseBox}) {
        auto page = Open(51);
        ClickKey(*page, 4);
        page->editor = [&] {
            app.EditedTrigger = {9, 19, 1};
            return INT_PTR{IDOK};
        };
        Click(*page, kSetButton);
        Click(*page, id);
        EXPECT_EQ(Triple(app.KeyTriggerTable[4]), std::tuple(10, 25, 0)) << id;
        EXPECT_TRUE(page->operations.empty());
    }

    // Run modally: Enter leaves the page open, Esc cancels it.
    app.DeviceType = 51;
    // This page is run through DoModal rather than Open, so DeviceType is set by hand just before.
    TestPage page;
    bool openAfterEnter = false;
    // A zero-delay timer fires only once DoModal's loop is running, so both keys reach an open
    // modal page. Enter must leave it running, and Esc must end it with IDCANCEL.
    QTimer::singleShot(0, [&] {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        CDialog::RouteKeyEvent(&page, &enter, VK_RETURN, false);
        openAfterEnter = page.IsModalRunning();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        CDialog::RouteKeyEvent(&page, &esc, VK_ESCAPE, false);
    });
    EXPECT_EQ(page.DoModal(), IDCANCEL);
    EXPECT_TRUE(openAfterEnter);
}

TEST_F(TriggerPage, TrackRunsTheTrackingPageAndKeepsTheSelection)
{
    // On Prill, keys 90 and 91 are separate items, so selecting 90 marks only that key.
    auto page = Open(131);
    ClickKey(*page, 90);
    EXPECT_FALSE(FindKey(page->Items, 91)->Selected) << "the two halves of the space bar are two keys";
    Click(*page, kTrackCaption);
    // The caption and the button each run the tracking page once, two runs in all, and neither
    // clears the selection; clicking the title runs nothing.
    Click(*page, kTrackButton);
    EXPECT_EQ(page->trackPages, 2);
    EXPECT_EQ(page->SelectedCount, 1);
    Click(*page, kTitle);
    EXPECT_EQ(page->trackPages, 2);
}

// Each key's marks are painted in the colour table's colour for its values, at positions that
// scale with the page. Hovering a key shows its values in the panel without lighting it, while
// hovered buttons and selected keys are lit.
TEST_F(TriggerPage, PaintsMarksLitButtonsAndTheHoveredKeysValues)
{
    struct Case {
        float scale;
        RECT upper;
        RECT lower;
    };
    // Expected rectangles of key 1's upper and lower marks, at scale 1.0 and at scale 1.5.
    const Case cases[] = {{1.0f, {93, 163, 103, 168}, {107, 163, 117, 168}},
                          {1.5f, {139, 244, 155, 252}, {160, 244, 175, 252}}};
    triggertest::InstallGeneratedArt(71);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        app.Scale = c.scale;
        // With the long colour table, key 1's upper 6 and lower 36 paint RGB(20, 20, 20) and
        // RGB(128, 0, 0), and key 2's 20 and 33 paint RGB(0, 255, 0) and RGB(0, 0, 0).
        app.KeyTriggerTable[1] = {6, 36, 2};
        app.KeyTriggerTable[2] = {20, 33, 0};
        auto page = Open(71);
        int panelChanges = 0;
        // Counts each change of the panel's text; the handler is set after Open, so only changes
        // made while rendering are counted.
        page->InfoPanel.SetChangeHandler([&] { ++panelChanges; });
        const QImage frame = page->Render();
        // Samples one pixel right of a mark's left edge and two above its bottom, inside the mark.
        const auto inside = [&](const RECT& r) { return frame.pixel(r.left + 1, r.bottom - 2); };
        EXPECT_EQ(inside(c.upper), qRgb(20, 20, 20));
        EXPECT_EQ(inside(c.lower), qRgb(128, 0, 0));
        const QRgb gap = frame.pixel(c.upper.right, c.upper.bottom - 2);
        EXPECT_TRUE(gap != qRgb(20, 20, 20) && gap != qRgb(128, 0, 0)) << "the gap between the marks shows the key";
        // Key 2's marks come from triggerrules::MarksFor, using its rectangle and the scale,
        // rather than from fixed numbers.
        const triggerrules::TriggerMarks marks2 = triggerrules::MarksFor(FindKey(page->Items, 2)->Rect, c.scale);
        EXPECT_EQ(frame.pixel(marks2.upper.left + 1, marks2.upper.bottom - 2), qRgb(0, 255, 0));
        EXPECT_EQ(frame.pixel(marks2.lower.left + 1, marks2.lower.bottom - 2), qRgb(0, 0, 0));

        // A hovered key shows its values but is not lit; the background leaves
        // the panel as it was; a hovered button is lit.
        const POINT onKey = Centre(FindKey(page->Items, 1)->Rect);
        page->MousePoint = onKey;
        const QImage hovered = page->Render();
        // Key 1's values 6, 36 and 2 read 0.6mm, 3.6mm and 0.3mm; the threshold reads one tenth
        // above its value, as in ThresholdTexts.
        EXPECT_EQ(page->InfoPanel.GetWindowText(), L"Upper Limit: 0.6mm\r\nLower Limit: 3.6mm\r\nThreshold: 0.3mm");
        EXPECT_EQ(hovered.pixel(onKey.x, onKey.y), frame.pixel(onKey.x, onKey.y));
        page->Render();
        EXPECT_EQ(panelChanges, 1) << "the same text is not set again";
        // A point on the background, off every item: the panel keeps the last key's values.
        page->MousePoint = {3, 300};
        page->Render();
        EXPECT_EQ(page->InfoPanel.GetWindowText(), L"Upper Limit: 0.6mm\r\nLower Limit: 3.6mm\r\nThreshold: 0.3mm");
        const RECT read = FindItem(page->Items, kReadButton)->Rect;
        // Four pixels inside the Read button's corner; hovering there changes the painted pixel.
        page->MousePoint = {read.left + 4, read.top + 4};
        const QImage lit = page->Render();
        EXPECT_NE(lit.pixel(read.left + 4, read.top + 4), frame.pixel(read.left + 4, read.top + 4));
        ClickKey(*page, 2);
        const QImage selected = page->Render();
        const POINT keyTwo = Centre(FindKey(page->Items, 2)->Rect);
        EXPECT_NE(selected.pixel(keyTwo.x, keyTwo.y - 8), frame.pixel(keyTwo.x, keyTwo.y - 8))
            << "selected keys are lit";
    }
}

// The panel shows a hovered key's three values whole, one per line, on every
// family from the smallest scale the program takes up (the English lines are
// the widest).
TEST_F(TriggerPage, TheInfoPanelShowsTheThreeValuesWholeAtEveryScale)
{
    // Key 1 is given {38, 39, 6}, and its panel is checked on every family at five scales from 0.5
    // to 1.5.
    app.Language = "en-US";
    for (float scale : {0.5f, 0.5556f, 0.7111f, 1.0f, 1.5f}) {
        for (const Family& f : kFamilies) {
            SCOPED_TRACE(std::to_string(scale) + " on " + std::to_string(f.deviceType));
            app.Scale = scale;
            app.KeyTriggerTable[1] = {38, 39, 6};
            auto page = Open(f.deviceType);
            auto* panel = qobject_cast<QPlainTextEdit*>(page->InfoPanel.Widget());
            ASSERT_NE(panel, nullptr);
            // Shown so the panel has its real size for the layout checks below.
            page->show();
            page->MousePoint = Centre(FindKey(page->Items, 1)->Rect);
            page->Render();
            panel->grab(); // lays the text out in the panel's font as it is now
            ASSERT_EQ(panel->document()->blockCount(), 3);
            // A QPlainTextEdit's document layout reports its height in lines, so 3 means each of
            // the three lines fits without wrapping.
            EXPECT_EQ(panel->document()->documentLayout()->documentSize().height(), 3) << "no line breaks";
            QTextCursor end(panel->document());
            end.movePosition(QTextCursor::End);
            // The last line's top plus the font's ascent must lie within the viewport, so that
            // line is not cut off at the bottom.
            EXPECT_LE(panel->cursorRect(end).top() + panel->fontMetrics().ascent(), panel->viewport()->height())
                << "the last line shows";
        }
    }
}

// The panel text is RGB(255, 111, 0) on every type tested. The background is RGB(20, 20, 20) on
// types 51 and 141, and RGB(35, 35, 35) on types 71 and 1.
TEST_F(TriggerPage, TheInfoPanelIsOrangeOnTheFamilysDarkGrey)
{
    struct Case {
        int deviceType;
        COLORREF background;
    };
    for (const Case& c : {Case{51, RGB(20, 20, 20)}, Case{71, RGB(35, 35, 35)}, Case{141, RGB(20, 20, 20)},
                          Case{1, RGB(35, 35, 35)}}) {
        auto page = Open(c.deviceType);
        // Refreshed before reading, so the colours checked are those RefreshColours sets for this
        // page's type.
        page->InfoPanel.RefreshColours();
        EXPECT_EQ(page->InfoPanel.TextColour(), RGB(255, 111, 0)) << c.deviceType;
        EXPECT_EQ(page->InfoPanel.BackgroundColour(), c.background) << c.deviceType;
    }
}
