// The texts discovery reads from outside: a hidraw node's uevent, its USB
// interface's bInterfaceNumber and node name, and the socket names in the
// simulation folder. The input holds them separated by NUL bytes; the paths
// they make are matched against the keyboards.
#include "device/KeyboardDiscovery.h"
#include "platform/hid/HidInterfaces.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

std::string_view NextPart(std::string_view& rest)
{
    const std::size_t end = std::min(rest.find('\0'), rest.size());
    const std::string_view part = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    return part;
}

void Match(const std::wstring& path)
{
    const int type = MatchKeyboardPath(path);
    if (type < 0 || type > 144)
        std::abort();
    MatchMacPath(path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const std::string_view uevent = NextPart(rest);
    const std::string_view interfaceNumber = NextPart(rest);
    const std::string_view node = NextPart(rest);

    unsigned vendor = 0, product = 0;
    if (platform::hid::ParseUeventHidId(uevent, &vendor, &product)) {
        if (vendor > 0xFFFF || product > 0xFFFF)
            std::abort();
        const int number = platform::hid::ParseInterfaceNumber(interfaceNumber);
        if (number < -1 || number > 255)
            std::abort();
        Match(platform::hid::MakeInterfacePath(vendor, product, number, node));
    }
    while (!rest.empty())
        Match(platform::hid::SimulatedInterfacePath(NextPart(rest)));
    return 0;
}
