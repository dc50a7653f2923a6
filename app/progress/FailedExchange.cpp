#include "app/progress/FailedExchange.h"

#include "app/data/CAppData.h"
#include "platform/gui/CWnd.h"
#include "platform/gui/DeviceChangeWatcher.h"

void TellFailedExchange(CWnd& window, CAppData& app, const std::wstring& ownMessage, UINT type)
{
    // The retry an own message would advise could not come for a keyboard
    // that has gone.
    if (app.Device.OpenDeviceGone() && DeviceChangeWatcher::NoticeNow())
        return;
    window.MessageBox(ownMessage, L"", type);
}
