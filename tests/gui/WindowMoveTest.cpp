// A press on a window's caption moves the window only once the pointer moves
// with the button held: a plain click hands no move to the window manager,
// which some finish only at the next click, carrying the window along.
#include "platform/gui/CWnd.h"
#include "tests/gui/GuiTestEnvironment.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

class CaptionWindow : public CWnd {
public:
    int moves = 0;
    int releases = 0;
    LRESULT OnNcHitTest(POINT) override { return HTCAPTION; }
    void OnLButtonUp(UINT, POINT) override { ++releases; }

protected:
    void StartWindowMove() override { ++moves; }
};

void Send(QWidget& window, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), QPointF(window.mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&window, &event);
}

} // namespace

TEST(WindowMove, OnlyADragFromTheCaptionMovesTheWindow)
{
    CaptionWindow window;
    window.resize(100, 80);
    window.show();
    ProcessPending();

    Send(window, QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::LeftButton);
    Send(window, QEvent::MouseButtonRelease, {20, 20}, Qt::LeftButton, Qt::NoButton);
    Send(window, QEvent::MouseMove, {30, 25}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(window.moves, 0) << "a click";

    Send(window, QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::LeftButton);
    Send(window, QEvent::MouseMove, {20, 20}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(window.moves, 0) << "the pointer has not moved yet";
    Send(window, QEvent::MouseMove, {24, 22}, Qt::NoButton, Qt::LeftButton);
    Send(window, QEvent::MouseMove, {28, 24}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(window.moves, 1) << "a drag, handed over once";
    Send(window, QEvent::MouseButtonRelease, {28, 24}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(window.releases, 0) << "a release on the caption is no click";
}
