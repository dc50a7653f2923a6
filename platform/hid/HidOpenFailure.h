// Why the last attempt to open a keyboard interface failed, so the program
// can tell "held by another program" from "no permission" (the udev rule is
// missing). Process-wide: the program opens one keyboard.
#pragma once

namespace platform::hid {

enum class OpenFailure {
    None,         // the last open succeeded (or none was tried)
    Busy,         // another program, or another copy of this one, holds it
    NoPermission, // the user may not open the node
    Other,        // gone meanwhile, or any other error
};

OpenFailure LastOpenFailure();
void SetLastOpenFailure(OpenFailure failure);

} // namespace platform::hid
