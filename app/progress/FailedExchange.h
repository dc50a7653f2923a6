// What every window does when an exchange with the keyboard has failed, so
// the user hears of it once and truly: a keyboard that has gone is left to
// the main window's notice that it has left (its one message, then the end
// of the program), asked for now, as a keyboard gone without its node
// going (one that hangs) gives no other sign; a keyboard still there gets
// the window's own message about what failed.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>

class CAppData;
class CWnd;

// Shows ownMessage as window's message box of type only when the keyboard
// is still there, or when no notice can tell that it has gone.
void TellFailedExchange(CWnd& window, CAppData& app, const std::wstring& ownMessage, UINT type);
