// A message box's text as the user reads and copies it: plain text, so a
// path or a file's name never reads as markup; selectable with the mouse,
// so what is copied is the text as shown; and the box as wide as it takes
// for its lines to break inside no path or word (WholeRuns.h), within the
// width Qt gives a box on its screen.
#pragma once

#include <QObject>

class QMessageBox;
class QWidget;

// Called as the box is shown, before Qt sizes it for the screen.
void ShowTextAsItIs(QMessageBox& box);

// While it lives, the message boxes owner opens itself (Qt's questions of a
// file dialog: replace the file? file not found) show their text as
// ShowTextAsItIs does.
class OwnedBoxesShowTextAsItIs final : public QObject {
public:
    explicit OwnedBoxesShowTextAsItIs(QWidget* owner);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* owner_;
};
