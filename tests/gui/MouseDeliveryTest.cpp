// Where a window's moves and releases go. Qt hands a press's moves and its
// release to the pressed window; the window's handlers get them only as the
// pointer's place allows: a release reaches OnLButtonUp only where the hit
// test under the pointer says client area, a press on the caption never ends
// as a click, and while the button is held the hit test follows the pointer.
// A window that captured the mouse gets all of it.
#include "platform/gui/CWnd.h"
#include "tests/gui/GuiTestEnvironment.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Two items, client area; the rest of the window is caption.
constexpr RECT kItemA{10, 10, 40, 30};
constexpr RECT kItemB{60, 10, 90, 30};
constexpr POINT kInA{20, 20};
constexpr POINT kInB{70, 20};
constexpr POINT kCaption{50, 50};
constexpr POINT kOutside{-30, 20};

class ItemWindow : public CWnd {
public:
    bool captureOnPress = false;
    std::vector<POINT> ups;
    std::vector<POINT> moves;
    std::optional<POINT> lastHitTest;

    LRESULT OnNcHitTest(POINT screen) override
    {
        ScreenToClient(&screen);
        lastHitTest = screen;
        return kItemA.Contains(screen) || kItemB.Contains(screen) ? HTCLIENT : HTCAPTION;
    }
    void OnLButtonDown(UINT, POINT) override
    {
        if (captureOnPress)
            SetCapture();
    }
    void OnLButtonUp(UINT, POINT point) override
    {
        ups.push_back(point);
        if (captureOnPress)
            ReleaseCapture();
    }
    void OnMouseMove(UINT, POINT point) override { moves.push_back(point); }

protected:
    // A window manager takes drags from the caption.
    bool StartWindowMove(QPoint) override { return true; }
    std::optional<bool> LeftButtonDownNow() const override { return true; }
};

void Send(ItemWindow& window, QEvent::Type type, POINT at, Qt::MouseButton button, Qt::MouseButtons held)
{
    const QPoint local(at.x, at.y);
    QMouseEvent event(type, QPointF(local), QPointF(window.mapToGlobal(local)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&window, &event);
}

void Show(ItemWindow& window)
{
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setGeometry(300, 200, 100, 80);
    window.show();
    ProcessPending();
}

std::string Describe(const std::vector<POINT>& points)
{
    std::string text;
    for (POINT p : points)
        text += '(' + std::to_string(p.x) + ',' + std::to_string(p.y) + ") ";
    return text.empty() ? "none" : text;
}

} // namespace

TEST(MouseDelivery, AReleaseActsOnlyWhereTheHitTestUnderThePointerSaysClientArea)
{
    struct Case {
        const char* what;
        POINT press;
        POINT release;
        bool capture;
        std::vector<POINT> ups;
    };
    const Case cases[] = {
        {"a click on an item", kInA, kInA, false, {kInA}},
        {"released on another item: that item's click", kInA, kInB, false, {kInB}},
        {"pressed on an item, released on the caption", kInA, kCaption, false, {}},
        {"pressed on an item, released outside the window", kInA, kOutside, false, {}},
        {"pressed on the caption, released on an item", kCaption, kInA, false, {}},
        {"captured, released on the caption", kInA, kCaption, true, {kCaption}},
        {"captured, released outside the window", kInA, kOutside, true, {kOutside}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemWindow window;
        window.captureOnPress = c.capture;
        Show(window);
        Send(window, QEvent::MouseButtonPress, c.press, Qt::LeftButton, Qt::LeftButton);
        Send(window, QEvent::MouseButtonRelease, c.release, Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(window.ups, c.ups) << Describe(window.ups);
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    }
}

TEST(MouseDelivery, APressOnTheCaptionIsNoClickWhereverTheDragEnds)
{
    ItemWindow window;
    Show(window);
    Send(window, QEvent::MouseButtonPress, kCaption, Qt::LeftButton, Qt::LeftButton);
    Send(window, QEvent::MouseMove, kInB, Qt::NoButton, Qt::LeftButton);
    Send(window, QEvent::MouseButtonRelease, kInB, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(window.ups.empty()) << Describe(window.ups);

    // The next press on an item is a click again.
    Send(window, QEvent::MouseButtonPress, kInA, Qt::LeftButton, Qt::LeftButton);
    Send(window, QEvent::MouseButtonRelease, kInA, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(window.ups, std::vector<POINT>{kInA});
}

TEST(MouseDelivery, WhileTheButtonIsHeldTheHitTestFollowsThePointer)
{
    ItemWindow window;
    Show(window);
    Send(window, QEvent::MouseButtonPress, kInA, Qt::LeftButton, Qt::LeftButton);

    Send(window, QEvent::MouseMove, kInB, Qt::NoButton, Qt::LeftButton);
    ASSERT_TRUE(window.lastHitTest.has_value());
    EXPECT_EQ(*window.lastHitTest, kInB) << "hover moves on to the item under the pointer";
    EXPECT_EQ(window.moves, std::vector<POINT>{kInB});

    Send(window, QEvent::MouseMove, kCaption, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(*window.lastHitTest, kCaption);
    EXPECT_EQ(window.moves, std::vector<POINT>{kInB}) << "no client move over the caption";

    window.lastHitTest.reset();
    Send(window, QEvent::MouseMove, kOutside, Qt::NoButton, Qt::LeftButton);
    EXPECT_FALSE(window.lastHitTest.has_value()) << "outside the window the hover stays as it was";
    Send(window, QEvent::MouseButtonRelease, kOutside, Qt::LeftButton, Qt::NoButton);
}
