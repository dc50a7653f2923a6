/*
 * Checks that a window's repaint matches a paint into a fresh frame. Compare reads the frame the
 * repaint drew from the DC's target and has the window paint again through a new paint DC. It
 * converts the shown frame to 32-bit RGB, then compares the sizes, then each row, then each pixel
 * in a row that differs. The first mismatch is printed to stderr with the window's demangled class
 * name and title, and the program aborts. Compare does not consult On itself.
 */
#include "platform/gui/PaintCheck.h"

#include "platform/gui/CPaintDC.h"

#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <memory>
#include <string>
#include <typeinfo>

namespace paintcheck {

namespace {

std::string ClassName(const CWnd& window)
{
    const char* const mangled = typeid(window).name();
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, which the unique_ptr frees with std::free. When
    // demangling fails (nonzero status or null), the mangled name is returned instead.
    const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                             &std::free);
    return status == 0 && plain ? plain.get() : mangled;
}

std::string SizeText(const QSize& size)
{
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

std::string ColourText(QRgb pixel)
{
    char text[8];
    // Only the low 24 bits are printed, so alpha is dropped: 0xFF00FF00 becomes "#00ff00", seven
    // characters plus the terminator in the eight-byte buffer.
    std::snprintf(text, sizeof text, "#%06x", pixel & 0xFFFFFFu);
    return text;
}

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "paint check: a repaint of %s\n", what.c_str());
    std::fflush(stderr);
    // The flush comes first so the message is not lost when abort ends the program without
    // unwinding.
    std::abort();
}

} // namespace

bool On()
{
    // The variable is read once, on the first call, and later changes are not seen. Any value
    // other than empty or "0" turns the check on.
    static const bool on = [] {
        const char* const value = std::getenv("KESH_PAINT_CHECK");
        return value && *value && std::strcmp(value, "0") != 0;
    }();
    return on;
}

void Compare(CWnd& window, const CDC& repainted, const std::function<void(CDC& fresh)>& paint)
{
    const QImage* const frame = repainted.Target();
    // A DC with no image target has no frame to compare, so the check is skipped.
    if (!frame)
        return;
    const QImage fresh = window.PaintAfresh([&] {
        CPaintDC dc(&window);
        paint(dc);
    });
    const QImage now = frame->convertToFormat(QImage::Format_RGB32);
    const std::string name = ClassName(window) + " \"" + window.windowTitle().toStdString() + "\"";
    if (now.size() != fresh.size())
        Fail(name + ": the repaint's frame is " + SizeText(now.size()) + ", a first paint's " + SizeText(fresh.size()));
    // Both images' rows are read as QRgb at four bytes per pixel; the conversion above guarantees
    // that layout for the repainted frame.
    const auto rowBytes = static_cast<std::size_t>(now.width()) * 4;
    for (int y = 0; y < now.height(); ++y) {
        const auto* shown = reinterpret_cast<const QRgb*>(now.constScanLine(y));
        const auto* first = reinterpret_cast<const QRgb*>(fresh.constScanLine(y));
        // A whole-row memcmp skips equal rows quickly. A differing row is then scanned pixel by
        // pixel with alpha masked off, so a row that differs only in alpha passes.
        if (std::memcmp(shown, first, rowBytes) == 0)
            continue;
        for (int x = 0; x < now.width(); ++x)
            if ((shown[x] & 0xFFFFFFu) != (first[x] & 0xFFFFFFu))
                Fail(name + " (" + SizeText(now.size()) + ") differs from a first paint at (" + std::to_string(x) +
                     ", " + std::to_string(y) + "): " + ColourText(shown[x]) + " repainted, " + ColourText(first[x]) +
                     " in a first paint");
    }
}

} // namespace paintcheck
