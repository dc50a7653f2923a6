/*
 * Lists HID interfaces with Windows-style paths and the node to open. When KESHKB_SIM_DIR is set
 * and non-empty, only the socket files in that folder are listed; otherwise the list comes from
 * the hidraw class in sysfs. For each hidraw node, vendor and product come from the HID_ID line of
 * its device uevent, and the interface number comes from bInterfaceNumber one folder above the
 * resolved device link. A node with no parsable HID_ID is skipped.
 */
#include "platform/hid/HidInterfaces.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace platform::hid {
namespace {

std::wstring Widen(std::string_view text)
{
    // Byte for byte: interface names are ASCII, and a stray byte must still
    // give a path that compares equal on the way back to Open.
    std::wstring out;
    out.reserve(text.size());
    for (unsigned char c : text)
        out.push_back(static_cast<wchar_t>(c));
    return out;
}

std::string ReadFirstLine(const fs::path& file)
{
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// Any failure to resolve the link, or to read or parse the file, gives -1, so the path then leaves
// out the mi part.
int InterfaceNumberOf(const fs::path& hidDevice)
{
    // The HID device sits below its USB interface, which names its number.
    std::error_code ec;
    fs::path real = fs::canonical(hidDevice, ec);
    if (ec)
        return -1;
    return ParseInterfaceNumber(ReadFirstLine(real.parent_path() / "bInterfaceNumber"));
}

// hidraw2 before hidraw10.
bool NodeOrder(const std::string& a, const std::string& b)
{
    // Shorter names come first, then plain order: "hidraw2" has 7 characters and "hidraw10" has 8.
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

std::vector<HidInterface> ListHidraw()
{
    std::vector<std::string> names;
    std::error_code ec;
    // Because of the error code, a missing class folder gives no entries instead of throwing.
    for (const auto& entry : fs::directory_iterator("/sys/class/hidraw", ec))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end(), NodeOrder);

    std::vector<HidInterface> result;
    for (const auto& name : names) {
        fs::path device = fs::path("/sys/class/hidraw") / name / "device";
        std::ifstream uevent(device / "uevent");
        // A missing uevent reads as empty text, which ParseUeventHidId rejects, so the node is
        // skipped.
        const std::string text{std::istreambuf_iterator<char>(uevent), {}};
        unsigned vendor = 0, product = 0;
        if (!ParseUeventHidId(text, &vendor, &product))
            continue;
        result.push_back({MakeInterfacePath(vendor, product, InterfaceNumberOf(device), name),
                          "/dev/" + name, false});
    }
    return result;
}

std::vector<HidInterface> ListSimulated(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        struct stat info {};
        // stat follows links, so a link to a socket is listed too; every other kind of file is
        // passed over.
        if (::stat(entry.path().c_str(), &info) == 0 && S_ISSOCK(info.st_mode))
            names.push_back(entry.path().filename().string());
    }
    // Plain string order here, not NodeOrder.
    std::sort(names.begin(), names.end());
    std::vector<HidInterface> result;
    for (const auto& name : names)
        result.push_back({SimulatedInterfacePath(name), (folder / name).string(), true});
    return result;
}

} // namespace

std::wstring MakeInterfacePath(unsigned vendor, unsigned product, int interfaceNumber,
                               std::string_view nodeName)
{
    char ids[64];
    // Masking keeps each id to four hex digits: vendor 0x483, product 0x5430, interface 1 and node
    // "hidraw3" give "\\?\hid#vid_0483&pid_5430&mi_01#hidraw3".
    if (interfaceNumber >= 0)
        std::snprintf(ids, sizeof ids, "hid#vid_%04x&pid_%04x&mi_%02x#", vendor & 0xFFFF,
                      product & 0xFFFF, static_cast<unsigned>(interfaceNumber));
    else
        std::snprintf(ids, sizeof ids, "hid#vid_%04x&pid_%04x#", vendor & 0xFFFF, product & 0xFFFF);
    std::string lower(nodeName);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return L"\\\\?\\" + Widen(ids) + Widen(lower);
}

bool ParseHidId(std::string_view value, unsigned* vendor, unsigned* product)
{
    unsigned bus = 0;
    unsigned long v = 0, p = 0;
    std::string text(value);
    // The bus is read but not used; "0003:00000483:00005430" gives vendor 0x483 and product
    // 0x5430, with ids above 16 bits masked off.
    if (std::sscanf(text.c_str(), "%x:%lx:%lx", &bus, &v, &p) != 3)
        return false;
    *vendor = static_cast<unsigned>(v & 0xFFFF);
    *product = static_cast<unsigned>(p & 0xFFFF);
    return true;
}

bool ParseUeventHidId(std::string_view uevent, unsigned* vendor, unsigned* product)
{
    bool found = false;
    while (!uevent.empty()) {
        // find gives npos on a last line with no newline; min turns that into the rest of the
        // text.
        const std::size_t end = std::min(uevent.find('\n'), uevent.size());
        const std::string_view line = uevent.substr(0, end);
        if (line.rfind("HID_ID=", 0) == 0)
            found = ParseHidId(line.substr(7), vendor, product);
        // Skips the newline; the clamp means that after an unterminated last line the view empties
        // and the loop ends.
        uevent.remove_prefix(std::min(end + 1, uevent.size()));
    }
    return found;
}

int ParseInterfaceNumber(std::string_view text)
{
    // Only the first line counts, read in hex: "0a\n" gives 10. Text in which strtol finds no
    // number, or a value outside 0 to 255, gives -1.
    const std::string line(text.substr(0, std::min(text.find('\n'), text.size())));
    if (line.empty())
        return -1;
    char* end = nullptr;
    const long number = std::strtol(line.c_str(), &end, 16);
    if (end == line.c_str() || number < 0 || number > 255)
        return -1;
    return static_cast<int>(number);
}

std::wstring SimulatedInterfacePath(std::string_view socketName)
{
    return L"\\\\?\\" + Widen(socketName);
}

std::vector<HidInterface> ListHidInterfaces()
{
    // A set simulation folder hides every real keyboard, so no test or
    // benchmark can ever write to one.
    if (const char* simDir = std::getenv("KESHKB_SIM_DIR"); simDir && *simDir)
        return ListSimulated(simDir);
    return ListHidraw();
}

} // namespace platform::hid
