// A press on a window's caption or sizing strip moves or resizes the window
// only once the pointer moves with the button held: a plain click hands
// nothing to the window manager, which some finish only at the next click,
// carrying the window along or resizing it there.
#include "platform/gui/CWnd.h"
#include "tests/gui/GuiTestEnvironment.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <vector>

namespace {

class FrameWindow : public CWnd {
public:
    LRESULT hit = HTCAPTION;
    int moves = 0;
    std::vector<Qt::Edges> resizes;
    int releases = 0;
    LRESULT OnNcHitTest(POINT) override { return hit; }
    void OnLButtonUp(UINT, POINT) override { ++releases; }

protected:
    void StartWindowMove() override { ++moves; }
    void StartWindowResize(Qt::Edges edges) override { resizes.push_back(edges); }
};

void Send(QWidget& window, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), QPointF(window.mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&window, &event);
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
        window.hit = c.hit;
        window.resize(100, 80);
        window.show();
        ProcessPending();

        Send(window, QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::LeftButton);
        Send(window, QEvent::MouseButtonRelease, {20, 20}, Qt::LeftButton, Qt::NoButton);
        Send(window, QEvent::MouseMove, {30, 25}, Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(window.moves + window.resizes.size(), 0u) << "a click";

        Send(window, QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::LeftButton);
        Send(window, QEvent::MouseMove, {20, 20}, Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(window.moves + window.resizes.size(), 0u) << "the pointer has not moved yet";
        Send(window, QEvent::MouseMove, {24, 22}, Qt::NoButton, Qt::LeftButton);
        Send(window, QEvent::MouseMove, {28, 24}, Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(window.moves, c.moves) << "a drag, handed over once";
        EXPECT_EQ(window.resizes, c.resizes);
        Send(window, QEvent::MouseButtonRelease, {28, 24}, Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(window.releases, 0) << "a release there is no click";
    }
}
