// A release over a caption, a title or the background beside a button is no
// click, though the button's click handler would take the point: the hit
// test makes those places caption area, and the platform hands a release to
// OnLButtonUp only over client area. Found on every family's backlight
// settings and multi-key selection (the 2-pixel strips beside the large
// canvas's buttons, the 15-pixel strip below Nerva's OK and Cancel, the
// captions between Nerva's multi-key rows), with their own art, by a press
// on a button and a release there.
#include "app/backlight/CQerlDialogBkLightMultiSelect.h"
#include "app/backlight/CQerlDialogBkLightSettings.h"
#include "app/data/CAppData.h"
#include "resources/BundleArt.h"
#include "resources/ResourceIds.h"
#include "tests/app/AppTestEnvironment.h"
#include "tests/support/ItemClicks.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

// The dialog with its clicks counted instead of acted on.
template <class Dialog>
class Counted : public Dialog {
public:
    using Dialog::Dialog;
    std::vector<POINT> ups;
    void OnLButtonUp(UINT, POINT point) override { ups.push_back(point); }
};

void Send(QWidget& window, QEvent::Type type, POINT at, Qt::MouseButtons held)
{
    const QPoint local(at.x, at.y);
    QMouseEvent event(type, QPointF(local), QPointF(window.mapToGlobal(local)), Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(&window, &event);
}

// The first point of a text item that no live button or key holds and the
// sizing strips leave alone: a place the click handler would act on.
std::optional<POINT> CaptionPoint(std::span<const KeyItem> items, const KeyItem& text, int width, int height)
{
    for (int y = text.Rect.top; y < text.Rect.bottom; ++y)
        for (int x = text.Rect.left; x < text.Rect.right; ++x) {
            const POINT p{x, y};
            if (x > width - 7 || y > height - 7)
                continue;
            bool held = false;
            for (const KeyItem& item : items)
                held = held || (item.Id > 0 && !item.TextOnly && item.Rect.Contains(p));
            if (!held)
                return p;
        }
    return std::nullopt;
}

class CaptionRelease : public ::testing::TestWithParam<int> {
protected:
    CAppData& app = TheAppData();

    void SetUp() override
    {
        app.DeviceType = GetParam();
        app.Language = "en-US";
        // Half size, so that the whole window lies on the test's screen, where
        // the pointer can be.
        app.Scale = 0.5f;
        const resids::BitmapIds ids = resids::BitmapIdsFor(GetParam());
        CQerlApp& theApp = TheApp();
        for (std::size_t i = 0; i < 2; ++i) {
            theApp.BkLightBitmaps[i] = CBitmap(resart::RenderBitmap(ids.bkLight[i]));
            theApp.MultiSelectBitmaps[i] = CBitmap(resart::RenderBitmap(ids.multiSelect[i]));
        }
    }
    void TearDown() override
    {
        app.Scale = 1.0f;
        apptest::InstallTestArt(TheApp());
    }

    // Presses on the dialog's first button, releases on every caption point.
    template <class Dialog>
    void ReleaseOnEveryCaption(int button)
    {
        Counted<Dialog> dialog(app);
        dialog.OnInitDialog();
        dialog.move(0, 0);
        dialog.show();
        apptest::ProcessPending();
        const KeyItem* pressed = FindItem(dialog.Items, button);
        ASSERT_NE(pressed, nullptr);
        const POINT on = testsupport::Centre(pressed->Rect);

        int captions = 0;
        for (const KeyItem& text : dialog.Items) {
            if (text.Id <= 0 || !text.TextOnly)
                continue;
            const auto point = CaptionPoint(dialog.Items, text, dialog.width(), dialog.height());
            if (!point)
                continue;
            ++captions;
            SCOPED_TRACE("caption " + std::to_string(text.Id) + " at " + std::to_string(point->x) + "," +
                         std::to_string(point->y));
            Send(dialog, QEvent::MouseButtonPress, on, Qt::LeftButton);
            Send(dialog, QEvent::MouseMove, *point, Qt::LeftButton);
            Send(dialog, QEvent::MouseButtonRelease, *point, Qt::NoButton);
            EXPECT_TRUE(dialog.ups.empty());
            dialog.ups.clear();
        }
        EXPECT_GT(captions, 0);

        // The button itself still clicks.
        Send(dialog, QEvent::MouseButtonPress, on, Qt::LeftButton);
        Send(dialog, QEvent::MouseButtonRelease, on, Qt::NoButton);
        EXPECT_EQ(dialog.ups.size(), 1u);
        dialog.hide();
    }
};

TEST_P(CaptionRelease, OfTheBacklightSettingsIsNoClick)
{
    ReleaseOnEveryCaption<CQerlDialogBkLightSettings>(backlight::kCancelButton);
}

TEST_P(CaptionRelease, OfTheMultiKeySelectionIsNoClick)
{
    ReleaseOnEveryCaption<CQerlDialogBkLightMultiSelect>(KeyItemId(1));
}

// One DeviceType of each of the fourteen backlight groups.
INSTANTIATE_TEST_SUITE_P(Groups, CaptionRelease,
                         ::testing::Values(1, 24, 34, 44, 64, 74, 78, 84, 98, 108, 114, 124, 134, 144));

} // namespace
