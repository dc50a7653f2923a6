// A message box's text as the user reads and copies it: plain text, so a
// path or a file's name never reads as markup; selectable with the mouse,
// so what is copied is the text as shown; and the box as wide as it takes
// for its lines to break inside no path or word (WholeRuns.h), within the
// width Qt gives a box on its screen.
#pragma once

class QMessageBox;

// Called as the box is shown, before Qt sizes it for the screen.
void ShowTextAsItIs(QMessageBox& box);
