// A press on a window's caption or sizing strip moves or sizes the window
// only once the pointer moves with the button held. The window manager is
// given the drag only while the button is still down at the display (a
// release already made would leave it a drag that follows the pointer with
// no button held): then the press was a click and nothing moves. Where no
// window manager takes the drag, the window follows the pointer itself until
// the release. Never a click.
#include "platform/gui/CWnd.h"
#include "tests/gui/GuiTestEnvironment.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

class FrameWindow : public CWnd {
public:
    LRESULT hit = HTCAPTION;
    // Whether a window manager takes the drags handed to it.
    bool windowManager = true;
    // The left button as the display has it when a drag begins.
    std::optional<bool> buttonDownNow;
    int moves = 0;
    std::vector<Qt::Edges> resizes;
    int releases = 0;
    LRESULT OnNcHitTest(POINT) override { return hit; }
    void OnLButtonUp(UINT, POINT) override { ++releases; }

protected:
    bool StartWindowMove(QPoint) override
    {
        ++moves;
        return windowManager;
    }
    bool StartWindowResize(Qt::Edges edges, QPoint) override
    {
        resizes.push_back(edges);
        return windowManager;
    }
    std::optional<bool> LeftButtonDownNow() const override { return buttonDownNow; }
};

// The pointer at global (screen) coordinates, as the pressed window gets it
// wherever the pointer is.
void Send(QWidget& window, QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(window.mapFromGlobal(global)), QPointF(global), button, held, Qt::NoModifier);
    QApplication::sendEvent(&window, &event);
}

void ShowAt(FrameWindow& window, LRESULT hit)
{
    window.hit = hit;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint); // as every dialog
    window.setGeometry(200, 150, 100, 80);
    window.show();
    ProcessPending();
}

} // namespace

TEST(WindowMove, OnlyADragFromTheCaptionOrAStripMovesOrResizesTheWindow)
{
    struct Case {
        LRESULT hit;
        int moves;
        std::vector<Qt::Edges> resizes;
    };
    const Case cases[] = {{HTCAPTION, 1, {}},
                          {HTRIGHT, 0, {Qt::RightEdge}},
                          {HTBOTTOM, 0, {Qt::BottomEdge}},
                          {HTBOTTOMRIGHT, 0, {Qt::BottomEdge | Qt::RightEdge}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hit);
        FrameWindow window;
        ShowAt(window, c.hit);
        const QPoint at = window.mapToGlobal(QPoint(20, 20));

        Send(window, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        Send(window, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        Send(window, QEvent::MouseMove, at + QPoint(10, 5), Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(window.moves + window.resizes.size(), 0u) << "a click";

        Send(window, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        Send(window, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(window.moves + window.resizes.size(), 0u) << "the pointer has not moved yet";
        Send(window, QEvent::MouseMove, at + QPoint(4, 2), Qt::NoButton, Qt::LeftButton);
        Send(window, QEvent::MouseMove, at + QPoint(8, 4), Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(window.moves, c.moves) << "a drag, handed over once";
        EXPECT_EQ(window.resizes, c.resizes);
        Send(window, QEvent::MouseButtonRelease, at + QPoint(8, 4), Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(window.releases, 0) << "a release there is no click";
    }
}

TEST(WindowMove, WhereNoWindowManagerTakesTheDragTheWindowFollowsThePointerItselfUntilTheRelease)
{
    struct Case {
        const char* what;
        LRESULT hit;
        std::optional<bool> buttonDownNow;
        QRect after; // from 200, 150, 100 x 80, dragged by (30, 20)
    };
    const Case cases[] = {
        {"moved", HTCAPTION, true, {230, 170, 100, 80}},
        {"moved, the display not asked", HTCAPTION, std::nullopt, {230, 170, 100, 80}},
        {"right strip", HTRIGHT, true, {200, 150, 130, 80}},
        {"bottom strip", HTBOTTOM, true, {200, 150, 100, 100}},
        {"corner", HTBOTTOMRIGHT, true, {200, 150, 130, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameWindow window;
        window.windowManager = false;
        window.buttonDownNow = c.buttonDownNow;
        ShowAt(window, c.hit);
        const QPoint at = window.mapToGlobal(QPoint(20, 20));

        Send(window, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        Send(window, QEvent::MouseMove, at + QPoint(10, 5), Qt::NoButton, Qt::LeftButton);
        // Qt folds moves into the next one read, even one made after the
        // release: the release says where the drag ends.
        Send(window, QEvent::MouseMove, at + QPoint(90, 60), Qt::NoButton, Qt::LeftButton);
        Send(window, QEvent::MouseButtonRelease, at + QPoint(30, 20), Qt::LeftButton, Qt::NoButton);
        ProcessPending();
        EXPECT_EQ(QRect(window.pos(), window.size()), c.after);

        Send(window, QEvent::MouseMove, at + QPoint(60, 40), Qt::NoButton, Qt::NoButton);
        ProcessPending();
        EXPECT_EQ(QRect(window.pos(), window.size()), c.after) << "the release ended the drag";
        EXPECT_EQ(window.releases, 0) << "no click";
    }
}

TEST(WindowMove, APressWhoseReleaseIsMadeBeforeItsFirstMoveIsReadIsAClickThatMovesNothing)
{
    for (const LRESULT hit : {HTCAPTION, HTBOTTOMRIGHT}) {
        SCOPED_TRACE(hit);
        FrameWindow window;
        window.buttonDownNow = false;
        ShowAt(window, hit);
        const QRect before(window.pos(), window.size());
        const QPoint at = window.mapToGlobal(QPoint(20, 20));

        Send(window, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        Send(window, QEvent::MouseMove, at + QPoint(3, 3), Qt::NoButton, Qt::LeftButton);
        Send(window, QEvent::MouseMove, at + QPoint(90, 60), Qt::NoButton, Qt::LeftButton);
        Send(window, QEvent::MouseButtonRelease, at + QPoint(90, 60), Qt::LeftButton, Qt::NoButton);
        ProcessPending();
        EXPECT_EQ(window.moves + window.resizes.size(), 0u) << "nothing handed to the window manager";
        EXPECT_EQ(QRect(window.pos(), window.size()), before);
        EXPECT_EQ(window.releases, 0) << "no click";
    }
}
