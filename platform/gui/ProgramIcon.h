// The program's icon: the main window's, the task bar's and the tray's.
#pragma once

#include <QIcon>

// An orange "K" on the info panel's dark colour, in the sizes desktops ask for.
QIcon ProgramIcon();
