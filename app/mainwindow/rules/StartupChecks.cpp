#include "app/mainwindow/rules/StartupChecks.h"

namespace mainrules {

using platform::hid::OpenFailure;

std::optional<MainMessage> StartupFailure(const StartupProbe& probe)
{
    // The library reports a found keyboard as opened even when its interface
    // refused to open; the reason it kept says which message is the right one.
    if (probe.openFailure == OpenFailure::NoPermission)
        return MainMessage::NoPermission;
    if (probe.openFailure == OpenFailure::Busy)
        return MainMessage::Occupied;
    if (!probe.opened) {
        if (probe.deviceType == 0 && probe.detectMac && probe.detectMac() > 0)
            return MainMessage::MacMode;
        return MainMessage::NotConnected;
    }
    // Without a type there is no art and no layout to show it with.
    if (probe.deviceType == 0)
        return MainMessage::NotConnected;
    if (!probe.readVersion || !probe.readVersion())
        return MainMessage::Occupied;
    return std::nullopt;
}

} // namespace mainrules
