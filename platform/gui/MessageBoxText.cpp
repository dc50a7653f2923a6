#include "platform/gui/MessageBoxText.h"

#include "platform/gui/WholeRuns.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

namespace {

// The widest Qt lets a message box be on its screen: past it, Qt breaks the
// box's text anywhere, also inside words.
int WidestBox(const QWidget& box)
{
    const int screen = box.screen()->availableGeometry().width();
    return screen <= 1024 ? screen : std::min(screen - 480, 1000);
}

} // namespace

void ShowTextAsItIs(QMessageBox& box)
{
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label)
        label->setMinimumWidth(0);
    // Qt sizes the box for the text as plain text (the box is shown).
    box.setTextFormat(Qt::PlainText);
    // Unwrapped, every line fits on its own: none breaks.
    if (!label || !label->wordWrap())
        return;
    const int width = label->width();
    const int around = box.width() - width;
    const int kept = WidthKeepingRunsWhole(label->text(), label->font(), width, WidestBox(box) - around);
    // Qt then sizes the box around a label that wide.
    if (kept > width)
        label->setMinimumWidth(kept);
}

OwnedBoxesShowTextAsItIs::OwnedBoxesShowTextAsItIs(QWidget* owner) : owner_(owner)
{
    qApp->installEventFilter(this);
}

bool OwnedBoxesShowTextAsItIs::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<QMessageBox*>(watched); box && box->parentWidget() == owner_)
            ShowTextAsItIs(*box);
    }
    return false;
}
