// The program's icon: the main window's, the task bar's and the tray's, and
// the installed one the desktop's menu shows.
#pragma once

#include "platform/gui/CIcon.h"

#include <QImage>

// An orange "K" on the info panel's dark colour, side pixels square.
QImage ProgramIconPicture(int side);

// The picture in the sizes desktops ask a window for.
CIcon ProgramIcon();
