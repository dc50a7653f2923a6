// What the program put on the X selections: the text a mouse selection
// holds (PRIMARY) and the text copied (CLIPBOARD), read as a paste reads it.
#include "tests/x11/X11Session.h"

#include "tests/x11/X11Display.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <stdexcept>
#include <string>

namespace x11test {

std::string X11Session::SelectionText(const std::string& selection)
{
    Display* d = AsDisplay(x_);
    if (!syncWindow_)
        syncWindow_ = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    const Atom which = XInternAtom(d, selection.c_str(), False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    const Atom into = XInternAtom(d, "KESH_TEST_PASTE", False);
    XDeleteProperty(d, syncWindow_, into);
    XConvertSelection(d, which, utf8, into, syncWindow_, CurrentTime);
    Flush();
    // The owner answers by a SelectionNotify, naming the property it set
    // or None when it holds no such text.
    XEvent event{};
    WaitUntil("the " + selection + " selection's text", [&] {
        return XCheckTypedWindowEvent(d, syncWindow_, SelectionNotify, &event) == True;
    });
    if (event.xselection.property == None)
        return {};
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, syncWindow_, into, 0, 1 << 20, True, AnyPropertyType, &type, &format, &count, &left,
                           &data) != Success)
        throw std::runtime_error("cannot read the " + selection + " selection");
    std::string text(reinterpret_cast<const char*>(data), count);
    if (data)
        XFree(data);
    return text;
}

} // namespace x11test
