// Lists HID interfaces as Windows-style interface paths, so the keyboard scan
// matches them as it would on Windows. With KESHKB_SIM_DIR set, only the
// simulated keyboards' sockets in that folder are listed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::hid {

struct HidInterface {
    std::wstring path; // "\\?\hid#vid_0483&pid_5430&mi_01#hidraw3"
    std::string node;  // what opening it uses: device node or socket file
    bool simulated = false;
};

std::vector<HidInterface> ListHidInterfaces();

// Path of a hidraw node; interfaceNumber < 0 leaves out the "&mi_nn" part
// (interfaces that are not USB).
std::wstring MakeInterfacePath(unsigned vendor, unsigned product, int interfaceNumber,
                               std::string_view nodeName);

// Parses a HID_ID value "bus:vendor:product" (hex) of a hidraw uevent.
bool ParseHidId(std::string_view value, unsigned* vendor, unsigned* product);
// The ids of a hidraw node's uevent text: its last HID_ID line that parses.
bool ParseUeventHidId(std::string_view uevent, unsigned* vendor, unsigned* product);
// A USB interface's bInterfaceNumber text (hex); -1 when it names none.
int ParseInterfaceNumber(std::string_view text);
// The interface path a simulated keyboard's socket file name gives.
std::wstring SimulatedInterfacePath(std::string_view socketName);

} // namespace platform::hid
