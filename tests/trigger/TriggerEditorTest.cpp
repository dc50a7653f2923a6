// The trigger value editor: its place at DialogScale, the steps of its six
// buttons through the click wait on the fake clock, its fields and gauge
// bar, and how it ends.
#include "app/data/CAppData.h"
#include "app/mainwindow/CQerlApp.h"
#include "app/trigger/QerlDialogTriggerSet.h"
#include "app/trigger/TriggerSetIds.h"
#include "tests/trigger/TriggerTestEnvironment.h"

#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace triggersetids;

// Packs the upper point, lower point and threshold into one tuple, so a single EXPECT_EQ checks
// all three and prints all three when it fails.
auto Triple(const KeyTrigger& t) { return std::tuple(t.TriggerUp, t.TriggerDown, t.TriggerThreshold); }

class TriggerEditor : public ::testing::Test, public triggertest::Fixture {
protected:
    // The editor is built without arguments and reads DeviceType and EditedTrigger from this
    // shared data. Its steps are written back here, so every case must set these fields again
    // before it opens an editor.
    CAppData& app = TheAppData();

    // The values have to be set before construction, because the editor reads them when it is
    // built. OnInitDialog is called directly, so the editor lays out its items without a modal
    // loop and the test can drive its handlers by hand.
    std::unique_ptr<QerlDialogTriggerSet> Open(int deviceType, KeyTrigger values)
    {
        app.DeviceType = deviceType;
        app.EditedTrigger = values;
        auto editor = std::make_unique<QerlDialogTriggerSet>();
        editor->OnInitDialog();
        return editor;
    }
    // Integer centre of the item's rectangle: left 10 and right 21 give x 15. A missing id records
    // a failure and returns a point off the canvas, so the click lands on nothing instead of
    // dereferencing null.
    static POINT At(QerlDialogTriggerSet& editor, int id)
    {
        const KeyItem* item = FindItem(editor.Items, id);
        EXPECT_NE(item, nullptr) << id;
        return item ? POINT{(item->Rect.left + item->Rect.right) / 2, (item->Rect.top + item->Rect.bottom) / 2}
                    : POINT{-100, -100};
    }
    // A press and release as the window sees it, and the wait after it.
    void Release(QerlDialogTriggerSet& editor, int id, unsigned waitMs)
    {
        // Only the release is sent, and a step does not act until the click wait on the fake clock
        // has passed. Because of that, waitMs decides whether the next press falls inside the wait
        // or after it.
        editor.OnLButtonUp(0, At(editor, id));
        clock.Advance(waitMs);
    }
};

} // namespace

// The expected geometry and font sizes hold only at DialogScale 1.5. ValueTexts is indexed in
// tenths, so 40 reads "4.0". ThresholdTexts is one tenth ahead of its index, so 4 reads "0.5".
TEST_F(TriggerEditor, OpensAtItsScaleWithTheFamilysRange)
{
    app.DialogScale = 1.5f;
    auto editor = Open(71, {8, 35, 0});
    EXPECT_EQ(editor->ColourKey(), std::optional<COLORREF>(RGB(0, 0, 255)));
    EXPECT_EQ(editor->UpperEdit.Widget()->geometry(), QRect(405, 128, 48, 25));
    EXPECT_EQ(editor->LowerEdit.Widget()->geometry(), QRect(405, 193, 48, 25));
    EXPECT_EQ(editor->ThresholdEdit.Widget()->geometry(), QRect(405, 241, 48, 25));
    EXPECT_EQ(editor->UpperEdit.Widget()->font().pixelSize(), 19);
    EXPECT_EQ(FindItem(editor->Items, kTitle)->FontSize, 25);
    EXPECT_EQ(FindItem(editor->Items, kUpperCaption)->FontSize, 16);
    EXPECT_EQ(editor->ValueTexts[40], L"4.0");
    EXPECT_EQ(editor->ThresholdTexts[4], L"0.5");
    EXPECT_EQ(editor->UpperEdit.GetWindowText(), L"") << "the fields fill at the first paint";
    editor->UpperEdit.RefreshColours();
    EXPECT_EQ(editor->UpperEdit.TextColour(), RGB(255, 111, 0));
    EXPECT_EQ(editor->UpperEdit.BackgroundColour(), RGB(20, 20, 20));

    // For type 121 the checks in the next test bear these numbers out: the upper point stops at 6
    // and 24, and the lower point stops at 26.
    struct Case {
        int deviceType;
        TriggerRange range;
    };
    for (const Case& c : {Case{71, {6, 34, 8, 36}}, Case{75, {8, 37, 10, 38}}, Case{121, {6, 24, 8, 26}},
                          Case{144, {6, 24, 8, 26}}, Case{1, {6, 34, 8, 36}}})
        EXPECT_EQ(Open(c.deviceType, {10, 20, 0})->Range, c.range) << c.deviceType;
}

// A release acts only once the full 100 ms wait has passed: after 99 ms nothing has changed, and
// one more millisecond applies the step. A double click 40 ms into the wait merges with that click
// into one step. Two releases 150 ms apart each outlast the wait, so each one steps.
TEST_F(TriggerEditor, ADoubleClickStepsOnceAndClicksApartStepTwice)
{
    auto editor = Open(1, {10, 20, 0});
    Release(*editor, kUpperPlus, 99);
    EXPECT_EQ(app.EditedTrigger.TriggerUp, 10) << "the click waits 100 ms";
    clock.Advance(1);
    EXPECT_EQ(app.EditedTrigger.TriggerUp, 11);

    // The second press arrives as a double click within the wait.
    Release(*editor, kUpperPlus, 40);
    editor->OnLButtonDblClk(0, At(*editor, kUpperPlus));
    Release(*editor, kUpperPlus, 100);
    clock.Advance(500);
    EXPECT_EQ(app.EditedTrigger.TriggerUp, 12);

    Release(*editor, kUpperPlus, 150);
    Release(*editor, kUpperPlus, 150);
    EXPECT_EQ(app.EditedTrigger.TriggerUp, 14);
    EXPECT_EQ(clock.RunningTimers(), 0u) << "the wait is a single shot";
}

// No clock advance comes between these ClickAt calls and the checks, so ClickAt must apply each
// step at once, without the wait.
TEST_F(TriggerEditor, StepsStopAtTheRangeAndTheGapAndTheFieldsFollow)
{
    auto editor = Open(121, {22, 24, 3});
    int changes = 0;
    editor->UpperEdit.SetChangeHandler([&] { ++changes; });
    // The first Render fills the three fields. The handler counts only UpperEdit, so it fires
    // once, and the second Render must leave the unchanged text alone.
    editor->Render();
    EXPECT_EQ(editor->UpperEdit.GetWindowText(), L"2.2");
    EXPECT_EQ(editor->LowerEdit.GetWindowText(), L"2.4");
    EXPECT_EQ(editor->ThresholdEdit.GetWindowText(), L"0.4");
    editor->Render();
    EXPECT_EQ(changes, 1) << "an unchanged value is not written again";

    // After five rounds the upper point stops at 24 (22 to 24) and the lower point at 26 (24 to
    // 26); the threshold goes from 3 to 4.
    for (int i = 0; i < 5; ++i) {
        editor->ClickAt(At(*editor, kUpperPlus));
        editor->ClickAt(At(*editor, kLowerPlus));
        editor->ClickAt(At(*editor, kThresholdPlus));
    }
    EXPECT_EQ(Triple(app.EditedTrigger), std::tuple(24, 26, 4));
    // Thirty lower steps down end at 25, one above the upper point of 24, and not at the range's
    // low end.
    for (int i = 0; i < 30; ++i)
        editor->ClickAt(At(*editor, kLowerMinus));
    EXPECT_EQ(Triple(app.EditedTrigger), std::tuple(24, 25, 4)) << "the lower point stays below the upper";
    for (int i = 0; i < 30; ++i) {
        editor->ClickAt(At(*editor, kUpperMinus));
        editor->ClickAt(At(*editor, kThresholdMinus));
    }
    EXPECT_EQ(Triple(app.EditedTrigger), std::tuple(6, 25, 0));
    // The title and a caption are items too, but clicking them changes no value.
    editor->ClickAt(At(*editor, kTitle));
    editor->ClickAt(At(*editor, kUpperCaption));
    EXPECT_EQ(Triple(app.EditedTrigger), std::tuple(6, 25, 0));
    editor->Render();
    // Threshold 0 shows "0.1", which matches the one-tenth offset of ThresholdTexts.
    EXPECT_EQ(editor->UpperEdit.GetWindowText(), L"0.6");
    EXPECT_EQ(editor->ThresholdEdit.GetWindowText(), L"0.1");
}

// The value fields reach a few pixels into the captions below them; at every
// scale and in both languages each caption's letters stay clear of them.
TEST_F(TriggerEditor, NoCaptionIsHiddenUnderAValueField)
{
    const QRgb background = testsupport::kPlainBackground.rgb();
    for (const char* language : {"en-US", "zh-CN"}) {
        for (float scale : {0.5f, 0.6667f, 0.7111f, 0.75f, 0.8333f, 1.0f, 1.5f, 2.0f}) {
            SCOPED_TRACE(std::string(language) + " at " + std::to_string(scale));
            app.Language = language;
            app.DialogScale = scale;
            auto editor = Open(1, {10, 35, 2});
            const QImage frame = editor->Render();
            const std::vector<QRect> fields{editor->UpperEdit.Widget()->geometry(),
                                            editor->LowerEdit.Widget()->geometry(),
                                            editor->ThresholdEdit.Widget()->geometry()};
            for (int id : {kUpperCaption, kLowerCaption, kThresholdCaption}) {
                const RECT& caption = FindItem(editor->Items, id)->Rect;
                // The area spans the caption's width and twice its height, so ink reaching below
                // the caption's own rectangle is still checked.
                const QRect area(caption.left, caption.top, caption.right - caption.left,
                                 caption.bottom - caption.top + caption.bottom - caption.top);
                int inked = 0;
                int hidden = 0;
                for (int y = area.top(); y <= area.bottom(); ++y)
                    for (int x = area.left(); x <= area.right(); ++x)
                        if (frame.valid(x, y) && frame.pixel(x, y) != background) {
                            ++inked;
                            for (const QRect& field : fields)
                                hidden += field.contains(x, y);
                        }
                // At least one inked pixel proves the caption was drawn at all; without this
                // check, an empty caption would pass the hidden test trivially.
                EXPECT_GT(inked, 0) << id;
                EXPECT_EQ(hidden, 0) << id;
            }
        }
    }
}

TEST_F(TriggerEditor, TheGaugeBarRunsFromTheUpperToTheLowerPoint)
{
    triggertest::InstallGeneratedArt(71);
    const QImage& background = TheApp().TriggerSetBitmaps[0].Image();
    const QImage& hover = TheApp().TriggerSetBitmaps[1].Image();
    // The column is read at x 184 only. Rows in the half-open range [from, to) are compared with
    // the same column of another image.
    const auto column = [](const QImage& image, int from, int to) {
        std::vector<QRgb> pixels;
        for (int y = from; y < to; ++y)
            pixels.push_back(image.pixel(184, y));
        return pixels;
    };
    auto editor = Open(71, {8, 35, 0});
    QImage frame = editor->Render();
    // With points 8 and 35, rows 106 to 145 show the hover art, and the rows just above and below
    // keep the background.
    EXPECT_EQ(column(frame, 106, 146), column(hover, 106, 146));
    EXPECT_EQ(column(frame, 94, 106), column(background, 94, 106));
    EXPECT_EQ(column(frame, 146, 154), column(background, 146, 154));

    app.EditedTrigger = {20, 20, 0}; // no gap: nothing is drawn
    frame = editor->Render();
    EXPECT_EQ(column(frame, 94, 154), column(background, 94, 154));
    // A lower point above the upper point (30 and 12) also draws no bar.
    app.EditedTrigger = {30, 12, 0};
    frame = editor->Render();
    EXPECT_EQ(column(frame, 94, 154), column(background, 94, 154));
}

TEST_F(TriggerEditor, EnterIsOkAndEscAndTheCloseBoxCancelKeepingTheSteps)
{
    struct Case {
        const char* name;
        std::function<void(QerlDialogTriggerSet&)> end;
        INT_PTR result;
    };
    const Case cases[] = {
        {"Enter",
         [](QerlDialogTriggerSet& e) {
             QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
             CDialog::RouteKeyEvent(&e, &enter, VK_RETURN, false);
         },
         IDOK},
        {"Esc",
         [](QerlDialogTriggerSet& e) {
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             CDialog::RouteKeyEvent(&e, &esc, VK_ESCAPE, false);
         },
         IDCANCEL},
        {"close box", [&](QerlDialogTriggerSet& e) { e.ClickAt(At(e, kCloseBox)); }, IDCANCEL},
        {"OK caption", [&](QerlDialogTriggerSet& e) { e.ClickAt(At(e, kOkCaption)); }, IDOK},
    };
    // Each case ends the editor after one lower step. All four end with the lower point at 31, so
    // Esc and the close box do not undo a step that has already been written to the shared data.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.DeviceType = 75;
        app.EditedTrigger = {20, 30, 1};
        QerlDialogTriggerSet editor;
        QTimer::singleShot(0, [&] {
            editor.ClickAt(At(editor, kLowerPlus));
            c.end(editor);
        });
        EXPECT_EQ(editor.DoModal(), c.result);
        EXPECT_EQ(Triple(app.EditedTrigger), std::tuple(20, 31, 1));
    }
}

// A key or the window's close that comes while a click still waits out its
// double-click time acts after that click: a step just before Enter or Esc
// is kept, once, and a click on OK or Cancel keeps its own result.
TEST_F(TriggerEditor, EnterOrEscDuringTheClickWaitActsAfterTheClick)
{
    // Sends only the press. The cases below rely on a press alone being enough to end the editor.
    const auto key = [](QerlDialogTriggerSet& e, Qt::Key qt, BYTE vk) {
        QKeyEvent press(QEvent::KeyPress, qt, Qt::NoModifier);
        CDialog::RouteKeyEvent(&e, &press, vk, false);
    };
    struct Case {
        const char* name;
        int clicked;
        std::function<void(QerlDialogTriggerSet&)> then;
        INT_PTR result;
        std::tuple<int, int, int> values;
    };
    const auto enter = [&](QerlDialogTriggerSet& e) { key(e, Qt::Key_Return, VK_RETURN); };
    const auto esc = [&](QerlDialogTriggerSet& e) { key(e, Qt::Key_Escape, VK_ESCAPE); };
    const Case cases[] = {
        {"step, Enter", kLowerPlus, enter, IDOK, {20, 31, 1}},
        {"step, Esc", kUpperMinus, esc, IDCANCEL, {19, 30, 1}},
        {"step, close", kThresholdPlus, [](QerlDialogTriggerSet& e) { e.close(); }, IDCANCEL, {20, 30, 2}},
        {"OK, Esc", kOkButton, esc, IDOK, {20, 30, 1}},
        {"Cancel, Enter", kCancelCaption, enter, IDCANCEL, {20, 30, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.DeviceType = 1;
        app.EditedTrigger = {20, 30, 1};
        QerlDialogTriggerSet editor;
        QTimer::singleShot(0, [&] {
            // The 30 ms wait is shorter than the 100 ms click wait, so the click is still pending
            // when the key or close arrives. Even so, the expected values show the step is
            // applied, and a click on OK or Cancel sets the result over the later key.
            Release(editor, c.clicked, 30);
            c.then(editor);
        });
        EXPECT_EQ(editor.DoModal(), c.result);
        // Advancing well past any leftover wait shows that the pending step is applied only once
        // and that no timer outlives the editor.
        clock.Advance(500);
        EXPECT_EQ(Triple(app.EditedTrigger), c.values);
        EXPECT_EQ(clock.RunningTimers(), 0u);
    }
}
