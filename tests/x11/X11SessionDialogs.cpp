// The desktop's own dialogs the windows open (file, colour), answered by
// keys as a user would.
#include "tests/x11/X11Session.h"

#include <X11/keysym.h>

#include <stdexcept>

namespace x11test {

Window X11Session::TypeIntoFileDialog(const std::function<void()>& openDialog, const std::string& path)
{
    auto before = Windows();
    openDialog();
    const Window files = WaitForNewWindow("the file dialog", before);
    WaitForFocus("the file dialog", files);
    before = Windows();
    Type(path);
    WaitForNewWindow("the name's completion list", before);
    return files;
}

void X11Session::ChooseFileByTyping(const Window& opener, const RECT& item, const std::string& path)
{
    const Window files = TypeIntoFileDialog([&] { ClickItem(opener, item); }, path);
    // Return accepts the name while its completion list is open; one that
    // only closes the list is followed by another.
    for (int attempt = 0;; ++attempt) {
        try {
            DoAndWaitForWindowGone("the file dialog", files, [&] { Tap(XK_Return); }, 3s);
            return;
        } catch (const std::runtime_error&) {
            if (attempt == 2)
                throw;
        }
    }
}

void X11Session::ReplaceFileByTyping(const Window& opener, const RECT& item, const std::string& path)
{
    ReplaceFileByTyping([&] { ClickItem(opener, item); }, path);
}

void X11Session::ReplaceFileByTyping(const std::function<void()>& openDialog, const std::string& path)
{
    const Window files = TypeIntoFileDialog(openDialog, path);
    // A Return that reaches the name's completion list may only close the
    // list: Return again until the question comes. The question bears the
    // file dialog's title; the list, which may show again while the name is
    // typed, bears the program's.
    const auto isQuestion = [&](const Window& w) { return w.id != files.id && w.name == files.name; };
    Window question;
    for (int attempt = 0;; ++attempt) {
        Tap(XK_Return);
        try {
            question = WaitForWindow("the replace question", isQuestion, 3s);
            break;
        } catch (const std::runtime_error&) {
            if (attempt == 2)
                throw;
        }
    }
    WaitForFocus("the replace question", question);
    // Yes carries the mnemonic Y; Return would take the question's default, No.
    DoAndWaitForWindowGone("the replace question", question, [&] { Tap(XK_y); });
    WaitForWindowGone("the file dialog", files);
}

void X11Session::ChooseColourByTyping(const Window& opener, const RECT& item, const std::string& hex)
{
    const auto before = Windows();
    ClickItem(opener, item);
    const Window chooser = WaitForNewWindow("the colour dialog", before);
    WaitForFocus("the colour dialog", chooser);
    Chord({XK_Alt_L, XK_h});
    Chord({XK_Control_L, XK_a});
    Chord({XK_Shift_L, XK_3});
    Type(hex);
    Tap(XK_Return);
    WaitForWindowGone("the colour dialog", chooser);
}

} // namespace x11test
