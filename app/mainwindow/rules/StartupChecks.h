// Whether the main window may open on the keyboard found at start-up, and
// which message ends the program when not.
#pragma once

#include "app/mainwindow/rules/MainMessages.h"
#include "platform/hid/HidOpenFailure.h"

#include <functional>
#include <optional>

namespace mainrules {

struct StartupProbe {
    int deviceType = 0;
    bool opened = false;                                    // CQerlHWI::__createDev
    platform::hid::OpenFailure openFailure = platform::hid::OpenFailure::None;
    std::function<int()> detectMac;                         // CQerlHWI::DetectDeviceForMac, asked only when needed
    std::function<bool()> readVersion;                      // CQerlHWI::ReadKeyboardVersion, asked only after an open
};

// The message that ends the start-up, or none when the window may open.
// A second copy of the program meets a held keyboard at the open already,
// and gets the occupied message as on the original platform.
std::optional<MainMessage> StartupFailure(const StartupProbe& probe);

} // namespace mainrules
