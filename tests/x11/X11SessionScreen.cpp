// What the screen shows: window names and icons, pixels, and a picture of
// the whole screen kept when a wait fails.
#include "tests/x11/X11Session.h"

#include "tests/x11/X11Display.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <fstream>
#include <string>

#include <unistd.h>

namespace x11test {

std::string X11Session::WmName(const Window& window)
{
    char* name = nullptr;
    std::string result;
    // A window without a name, or a failed fetch, gives the empty string; the name Xlib returns is
    // freed here.
    if (XFetchName(AsDisplay(x_), window.id, &name) && name) {
        result = name;
        XFree(name);
    }
    return result;
}

bool X11Session::HasIcon(const Window& window)
{
    Display* x = AsDisplay(x_);
    if (XWMHints* hints = XGetWMHints(x, window.id)) {
        // The WM_HINTS icon counts only when its flag is set and its pixmap is not 0.
        const bool hinted = (hints->flags & IconPixmapHint) && hints->icon_pixmap != 0;
        XFree(hints);
        if (hinted)
            return true;
    }
    const Atom icon = XInternAtom(x, "_NET_WM_ICON", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    // Width, height and at least one pixel.
    const bool found = XGetWindowProperty(x, window.id, icon, 0, 3, False, AnyPropertyType, &type, &format, &items,
                                          &after, &data) == Success &&
                       data && items == 3;
    if (data)
        XFree(data);
    return found;
}

unsigned X11Session::Pixel(const Window& window, int x, int y)
{
    Display* d = AsDisplay(x_);
    // Read from the root window, so the pixel is what the screen shows there, whichever window
    // lies on top; a failed read gives 0, the same as black.
    XImage* image = XGetImage(d, DefaultRootWindow(d), window.x + x, window.y + y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return 0;
    const unsigned pixel = static_cast<unsigned>(XGetPixel(image, 0, 0)) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
}

std::vector<unsigned> X11Session::Pixels(const Window& window, const RECT& rect)
{
    std::vector<unsigned> pixels;
    // The test collects and always answers false, so AnyPixel visits every pixel, row by row.
    AnyPixel(window, rect, [&](unsigned rgb) {
        pixels.push_back(rgb);
        return false;
    });
    return pixels;
}

std::vector<unsigned> X11Session::SteadyPixels(const Window& window, const RECT& rect)
{
    std::vector<unsigned> last;
    int same = 0;
    WaitUntil("the window to settle", [&] {
        const auto now = Pixels(window, rect);
        // Drawn means two neighbouring pixels differ. Each poll that is drawn and equal to the
        // previous one adds 1, any other resets to 0, so nine identical drawn reads in a row are
        // needed; an empty rectangle is never drawn and waits until the deadline.
        const bool drawn = std::adjacent_find(now.begin(), now.end(), std::not_equal_to<>()) != now.end();
        same = drawn && now == last ? same + 1 : 0;
        last = now;
        return same >= 8;
    });
    return last;
}

bool X11Session::AnyPixel(const Window& window, const RECT& rect, const std::function<bool(unsigned)>& test)
{
    Display* d = AsDisplay(x_);
    const int w = rect.right - rect.left, h = rect.bottom - rect.top;
    // An empty or inverted rectangle gives false without a request to the display.
    if (w <= 0 || h <= 0)
        return false;
    // One capture for the whole rectangle; the loops stop at the first pixel the test accepts.
    XImage* image = XGetImage(d, DefaultRootWindow(d), window.x + rect.left, window.y + rect.top,
                              static_cast<unsigned>(w), static_cast<unsigned>(h), AllPlanes, ZPixmap);
    if (!image)
        return false;
    bool found = false;
    for (int y = 0; y < h && !found; ++y)
        for (int x = 0; x < w && !found; ++x)
            found = test(static_cast<unsigned>(XGetPixel(image, x, y)) & 0xFFFFFF);
    XDestroyImage(image);
    return found;
}

bool X11Session::ShowsTextOnAFace(const Window& box)
{
    int face = 0, letters = 0;
    AnyPixel(box, {0, 0, box.width, box.height}, [&](unsigned rgb) {
        const unsigned r = rgb >> 16 & 0xFF, g = rgb >> 8 & 0xFF, b = rgb & 0xFF;
        face += std::min({r, g, b}) > 0xC0;
        letters += std::max({r, g, b}) < 0x60;
        return false; // every pixel counted
    });
    // More than half the box must be light (every channel above 0xC0) and at least one pixel dark
    // (every channel below 0x60): a 200 by 100 box needs over 10000 light pixels.
    return face * 2 > box.width * box.height && letters > 0;
}

std::string X11Session::SaveScreen()
{
    Display* d = AsDisplay(x_);
    const int w = DisplayWidth(d, DefaultScreen(d)), h = DisplayHeight(d, DefaultScreen(d));
    XImage* image = XGetImage(d, DefaultRootWindow(d), 0, 0, static_cast<unsigned>(w), static_cast<unsigned>(h),
                              AllPlanes, ZPixmap);
    // A failed capture gives the empty string, which adds nothing to a failure's text.
    if (!image)
        return {};
    // Counts across sessions in this process; with the process id it keeps each picture's name
    // distinct.
    static int shots = 0;
    const char* tmp = std::getenv("TMPDIR");
    const std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/kesh-x11-screen-" +
                             std::to_string(getpid()) + "-" + std::to_string(++shots) + ".ppm";
    std::ofstream out(path, std::ios::binary);
    // Binary PPM: a header of width, height and maximum 255, then three bytes of red, green and
    // blue for each pixel, rows top to bottom.
    out << "P6\n" << w << " " << h << "\n255\n";
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            const char rgb[3] = {static_cast<char>((p >> 16) & 0xFF), static_cast<char>((p >> 8) & 0xFF),
                                 static_cast<char>(p & 0xFF)};
            out.write(rgb, 3);
        }
    XDestroyImage(image);
    return "the screen: " + path + "\n";
}

} // namespace x11test
