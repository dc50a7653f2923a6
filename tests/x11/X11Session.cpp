#include "tests/x11/X11Session.h"

// Before the X11 headers, whose macros clash with its names.
#include <gtest/gtest.h>

#include "tests/x11/ChildProcess.h"
#include "tests/x11/X11Display.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <csignal>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace x11test {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPollInterval = 10ms;
// Waits at least this long fail a test when they time out.
constexpr auto kStacksAfter = 10s;

// Windows come and go between two requests; a request about one that has
// just gone fails, and the poll simply looks again.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

std::string ProgramPath()
{
    if (const char* path = std::getenv("KESH_PROGRAM"); path && *path)
        return path;
    return KESH_PROGRAM_PATH;
}

std::string WindowName(Display* x, ::Window w)
{
    // Atoms are numbered per server, and every session has a server of its own.
    const Atom utf8 = XInternAtom(x, "UTF8_STRING", False);
    const Atom netName = XInternAtom(x, "_NET_WM_NAME", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    std::string name;
    if (XGetWindowProperty(x, w, netName, 0, 1024, False, utf8, &type, &format, &items, &after, &data) == Success &&
        data) {
        name.assign(reinterpret_cast<char*>(data), items);
        XFree(data);
    }
    if (name.empty()) {
        char* plain = nullptr;
        if (XFetchName(x, w, &plain) && plain) {
            name = plain;
            XFree(plain);
        }
    }
    return name;
}

// The window a client made, inside w: w itself when it carries WM_STATE (the
// window manager gives every client window one), else the first such window
// below it, as a window manager's frame holds it; 0 for none.
::Window ClientWindowIn(Display* x, ::Window w, int depth)
{
    const Atom wmState = XInternAtom(x, "WM_STATE", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(x, w, wmState, 0, 0, False, AnyPropertyType, &type, &format, &items, &after, &data) ==
        Success) {
        if (data)
            XFree(data);
        if (type != None)
            return w;
    }
    if (depth == 0)
        return 0;
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(x, w, &root, &parent, &children, &count))
        return 0;
    ::Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i)
        found = ClientWindowIn(x, children[i], depth - 1);
    if (children)
        XFree(children);
    return found;
}

// w with its place on the screen, if it is viewable.
std::optional<Window> Placed(Display* x, ::Window w)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(x, w, &a) || a.map_state != IsViewable)
        return std::nullopt;
    int rootX = 0, rootY = 0;
    ::Window child = 0;
    if (!XTranslateCoordinates(x, w, DefaultRootWindow(x), 0, 0, &rootX, &rootY, &child))
        return std::nullopt;
    return Window{w, WindowName(x, w), rootX, rootY, a.width, a.height};
}

// The window manager has taken the display once the root names its check
// window and that window names itself.
bool WindowManagerRunning(Display* x)
{
    const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", False);
    auto checkWindow = [&](::Window w) -> ::Window {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        ::Window named = 0;
        if (XGetWindowProperty(x, w, check, 0, 1, False, XA_WINDOW, &type, &format, &items, &after, &data) ==
                Success &&
            data && items == 1)
            named = *reinterpret_cast<::Window*>(data);
        if (data)
            XFree(data);
        return named;
    };
    const ::Window named = checkWindow(DefaultRootWindow(x));
    return named != 0 && checkWindow(named) == named;
}

} // namespace

X11Session::X11Session(SessionOptions options) : options_(std::move(options))
{
    const auto pid = sim::ProductIdFor(options_.model, options_.variant);
    if (!pid)
        throw std::runtime_error("no model " + options_.model);
    deviceType_ = sim::ModelFor(*pid)->deviceType;

    char pattern[] = "/tmp/kesh-x11-XXXXXX";
    if (!mkdtemp(pattern))
        throw std::runtime_error("cannot make a temporary folder");
    folder_ = pattern;
    std::filesystem::create_directory(folder_ + "/sim");
    std::filesystem::create_directory(folder_ + "/runtime");
    std::filesystem::permissions(folder_ + "/runtime", std::filesystem::perms::owner_all);

    socketPath_ = folder_ + "/sim/" + sim::KeyboardIdentity(*pid).SocketName();
    if (options_.keyboardProcess) {
        StartKeyboardProcess();
    } else {
        keyboard_ = std::make_unique<sim::SimKeyboard>(sim::KeyboardIdentity(*pid));
        if (!keyboard_->Start(folder_ + "/sim"))
            throw std::runtime_error("the simulated keyboard cannot listen in " + folder_);
    }
    if (options_.programUser)
        GiveToProgramUser();
    StartDisplay();
}

X11Session::~X11Session()
{
    EndChild(program_);
    // The paint check ends the program at a repaint that differs from a
    // first paint; say so wherever the test itself stood then.
    const std::string output = folder_.empty() ? std::string() : ReadFile(folder_ + "/program.log");
    if (const std::size_t at = output.find("paint check:"); at != std::string::npos)
        ADD_FAILURE() << output.substr(at, output.find('\n', at) - at);
    EndChild(windowManager_);
    if (x_)
        XCloseDisplay(AsDisplay(x_));
    EndChild(xvfb_);
    if (keyboard_)
        keyboard_->Stop();
    EndChild(keyboardProcess_);
    // KESH_X11_KEEP=1 keeps the program's output and Xvfb's log for a look.
    std::error_code ignored;
    if (const char* keep = std::getenv("KESH_X11_KEEP"); keep && *keep)
        std::fprintf(stderr, "kept %s\n", folder_.c_str());
    else if (!folder_.empty())
        std::filesystem::remove_all(folder_, ignored);
}

void X11Session::GiveToProgramUser()
{
    const testsupport::UserIds& user = *options_.programUser;
    auto give = [](const std::string& path, uid_t uid, gid_t gid) {
        if (chown(path.c_str(), uid, gid) != 0)
            throw std::runtime_error("cannot give " + path + " to the program's user: " + std::strerror(errno));
    };
    // The session's folder, the program's HOME, holds the keyboard's folder,
    // and the program watches it for that folder to come and go: the user's
    // group may read it, not write it.
    give(folder_, 0, user.gid);
    std::filesystem::permissions(folder_, std::filesystem::perms::group_read | std::filesystem::perms::group_exec,
                                 std::filesystem::perm_options::add);
    // Qt takes only a runtime folder of the user's own; the program lists
    // the keyboard's folder and connects to its socket, which needs write
    // access; each whatever root's umask made of them.
    for (const std::string& path : {folder_ + "/runtime", folder_ + "/sim", socketPath_})
        give(path, user.uid, user.gid);
}

sim::SimKeyboard& X11Session::Keyboard()
{
    if (!keyboard_)
        throw std::runtime_error("the keyboard plays in a process of its own");
    return *keyboard_;
}

void X11Session::StartKeyboardProcess()
{
    keyboardProcess_ = Spawn({KESH_KBSIM_PATH, "--model", options_.model, "--variant",
                              std::to_string(options_.variant), "--dir", folder_ + "/sim"},
                             {}, folder_ + "/kbsim.log");
    const auto deadline = Clock::now() + 10s;
    while (!std::filesystem::exists(socketPath_)) {
        int status = 0;
        const bool ended = waitpid(keyboardProcess_, &status, WNOHANG) == keyboardProcess_;
        if (ended)
            keyboardProcess_ = -1;
        if (ended || Clock::now() > deadline) {
            // The session is not made, so its destructor would not end it.
            EndChild(keyboardProcess_);
            throw std::runtime_error("kesh-kbsim did not listen: " + ReadFile(folder_ + "/kbsim.log"));
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

std::string X11Session::KillKeyboard()
{
    if (keyboardProcess_ <= 0)
        throw std::runtime_error("the keyboard plays in no process of its own");
    kill(keyboardProcess_, SIGKILL);
    waitpid(keyboardProcess_, nullptr, 0);
    keyboardProcess_ = -1;
    return socketPath_;
}

void X11Session::StartDisplay()
{
    // Xvfb picks a free display and writes its number to the pipe.
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("pipe");
    xvfb_ = Spawn({"/usr/bin/Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                   std::to_string(options_.screenWidth) + "x" + std::to_string(options_.screenHeight) + "x24",
                   "-nolisten", "tcp", "-noreset"},
                  {}, folder_ + "/xvfb.log", fds[1]);
    close(fds[1]);
    std::string number;
    const auto deadline = Clock::now() + 10s;
    while (Clock::now() < deadline) {
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, 50) > 0) {
            char c;
            const ssize_t n = read(fds[0], &c, 1);
            if (n <= 0 || c == '\n')
                break;
            number += c;
        }
    }
    close(fds[0]);
    if (number.empty())
        throw std::runtime_error("Xvfb did not start: " + ReadFile(folder_ + "/xvfb.log"));
    display_ = ":" + number;
    XSetErrorHandler(&IgnoreErrors);
    x_ = XOpenDisplay(display_.c_str());
    if (!x_)
        throw std::runtime_error("cannot open display " + display_);
    int event, error, major, minor;
    if (!XTestQueryExtension(AsDisplay(x_), &event, &error, &major, &minor))
        throw std::runtime_error("the display has no XTest");
    if (options_.windowManager)
        StartWindowManager();
}

void X11Session::StartWindowManager()
{
    // Its settings and caches stay in the session's folder.
    windowManager_ = Spawn({"/usr/bin/openbox", "--sm-disable"},
                           {"DISPLAY=" + display_, "HOME=" + folder_, "XDG_CONFIG_HOME=" + folder_ + "/config",
                            "XDG_CACHE_HOME=" + folder_ + "/cache", "XDG_DATA_HOME=" + folder_ + "/data"},
                           folder_ + "/openbox.log");
    const auto deadline = Clock::now() + 10s;
    while (!WindowManagerRunning(AsDisplay(x_))) {
        int status = 0;
        if (waitpid(windowManager_, &status, WNOHANG) == windowManager_) {
            windowManager_ = -1;
            throw std::runtime_error("openbox ended: " + ReadFile(folder_ + "/openbox.log"));
        }
        if (Clock::now() > deadline)
            throw std::runtime_error("openbox did not take the display: " + ReadFile(folder_ + "/openbox.log"));
        std::this_thread::sleep_for(kPollInterval);
    }
}

void X11Session::StartProgram()
{
    std::vector<std::string> argv;
    if (const auto& user = options_.programUser) {
        // setpriv sets the real, effective and saved ids, so root's
        // capabilities go, and then runs the program in its own place: the
        // session's process id is the program's. The log is opened as root.
        std::string groups;
        for (const gid_t group : user->groups) {
            if (!groups.empty())
                groups += ',';
            groups += std::to_string(group);
        }
        argv = {"/usr/bin/setpriv", "--reuid=" + std::to_string(user->uid), "--regid=" + std::to_string(user->gid),
                groups.empty() ? "--clear-groups" : "--groups=" + groups, "--"};
    }
    argv.push_back(ProgramPath());
    std::vector<std::string> env = {"DISPLAY=" + display_, "QT_QPA_PLATFORM=xcb", "KESHKB_SIM_DIR=" + folder_ + "/sim",
                                    "XDG_RUNTIME_DIR=" + folder_ + "/runtime", "HOME=" + folder_};
    env.insert(env.end(), options_.programEnvironment.begin(), options_.programEnvironment.end());
    program_ = Spawn(argv, env, folder_ + "/program.log");
}

Window X11Session::StartAndDeclineRead()
{
    const std::vector<Window> before = Windows();
    StartProgram();
    const Window main = WaitForWindow("main window", [](const Window& w) { return w.width > 600; });
    // The first paint asks whether to read the keyboard; Esc backs out of
    // it, and nothing is read.
    const Window question = WaitForNewWindow("read question", {main});
    WaitForFocus("read question", question);
    Tap(XK_Escape);
    WaitForWindowGone("read question", question);
    return main;
}

void X11Session::PauseWindowManager(bool paused)
{
    if (windowManager_ <= 0)
        throw std::runtime_error("the session runs no window manager");
    kill(windowManager_, paused ? SIGSTOP : SIGCONT);
}

void X11Session::SyncWithWindowManager()
{
    // It answers a request for the frame a window would get by setting
    // _NET_FRAME_EXTENTS on that window, in turn with all it reads.
    Display* x = AsDisplay(x_);
    if (!syncWindow_)
        syncWindow_ = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 1, 1, 0, 0, 0);
    const Atom extents = XInternAtom(x, "_NET_FRAME_EXTENTS", False);
    XDeleteProperty(x, syncWindow_, extents);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = syncWindow_;
    request.xclient.message_type = XInternAtom(x, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    XSendEvent(x, DefaultRootWindow(x), False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XSync(x, False);
    WaitUntil("the window manager to catch up", [&] {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(x, syncWindow_, extents, 0, 4, False, AnyPropertyType, &type, &format, &items, &after,
                           &data);
        if (data)
            XFree(data);
        return type != None;
    });
}

void X11Session::CloseThroughWindowManager(const Window& window)
{
    Display* x = AsDisplay(x_);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window.id;
    request.xclient.format = 32;
    if (options_.windowManager) {
        request.xclient.message_type = XInternAtom(x, "_NET_CLOSE_WINDOW", False);
        request.xclient.data.l[0] = CurrentTime;
        request.xclient.data.l[1] = 2; // from a pager or task bar
        XSendEvent(x, DefaultRootWindow(x), False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    } else {
        request.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
        request.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
        request.xclient.data.l[1] = CurrentTime;
        XSendEvent(x, window.id, False, NoEventMask, &request);
    }
    XSync(x, False);
}

bool X11Session::ProgramRunning()
{
    if (program_ <= 0)
        return false;
    int status = 0;
    if (waitpid(program_, &status, WNOHANG) == program_) {
        program_ = -1;
        return false;
    }
    return true;
}

std::string X11Session::StopProgram()
{
    EndChild(program_);
    return ReadFile(folder_ + "/program.log");
}

std::vector<Window> X11Session::Windows()
{
    Display* x = AsDisplay(x_);
    std::vector<Window> result;
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count))
        return result;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(x, children[i], &a) || a.map_state != IsViewable || a.width < 8)
            continue;
        // Under a window manager a frame shows only once it holds its
        // client; windows it does not manage (menus, lists) stand alone.
        ::Window client = ClientWindowIn(x, children[i], 3);
        if (!client && (!options_.windowManager || a.override_redirect))
            client = children[i];
        if (!client)
            continue;
        if (auto w = Placed(x, client); w && w->width >= 8)
            result.push_back(*w);
    }
    if (children)
        XFree(children);
    return result;
}

Window X11Session::Current(const Window& window)
{
    return Placed(AsDisplay(x_), window.id).value_or(Window{});
}

Window X11Session::WaitForPlaced(const Window& window)
{
    Window now = window;
    WaitUntil("the window in its place", [&] {
        const Window before = now;
        now = Current(window);
        return now.x == before.x && now.y == before.y && Pixel(now, now.width / 2, now.height / 2) != 0;
    });
    return now;
}

void X11Session::WaitUntil(const std::string& what, const std::function<bool()>& condition,
                           std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    while (!condition()) {
        if (Clock::now() > deadline) {
            // A short wait is a poll its caller expects to time out; a long
            // one is a failure, and where the program's threads stand tells
            // why it did not answer.
            const std::string stacks = timeout >= kStacksAfter ? ProgramStacks() : std::string();
            throw std::runtime_error("timed out waiting for " + what + "\n" + Describe() + SaveScreen() + stacks);
        }
        if (program_ > 0 && !ProgramRunning()) {
            // It may have ended just after the condition was looked at, and
            // its end may be what the caller waits for.
            if (condition())
                return;
            throw std::runtime_error("the program ended while waiting for " + what + "\n" + Describe());
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

Window X11Session::WaitForWindow(const std::string& what, const std::function<bool(const Window&)>& match,
                                 std::chrono::milliseconds timeout)
{
    Window found;
    WaitUntil(what, [&] {
        for (const Window& w : Windows())
            if (match(w)) {
                found = w;
                return true;
            }
        return false;
    }, timeout);
    return found;
}

Window X11Session::WaitForNewWindow(const std::string& what, const std::vector<Window>& before,
                                    std::chrono::milliseconds timeout)
{
    std::set<unsigned long> old;
    for (const Window& w : before)
        old.insert(w.id);
    return WaitForWindow(what, [&](const Window& w) { return !old.count(w.id); }, timeout);
}

void X11Session::WaitForWindowGone(const std::string& what, const Window& window, std::chrono::milliseconds timeout)
{
    WaitUntil(what + " to close", [&] {
        const auto now = Windows();
        return std::none_of(now.begin(), now.end(), [&](const Window& w) { return w.id == window.id; });
    }, timeout);
}

void X11Session::DoAndWaitForWindowGone(const std::string& what, const Window& window,
                                        const std::function<void()>& action, std::chrono::milliseconds timeout)
{
    Display* x = AsDisplay(x_);
    XSelectInput(x, window.id, StructureNotifyMask);
    Flush();
    action();
    bool gone = false;
    const auto deadline = Clock::now() + timeout;
    while (!gone && Clock::now() < deadline) {
        while (!gone && XPending(x)) {
            XEvent event;
            XNextEvent(x, &event);
            gone = (event.type == UnmapNotify && event.xunmap.window == window.id) ||
                   (event.type == DestroyNotify && event.xdestroywindow.window == window.id);
        }
        if (!gone) {
            pollfd p{ConnectionNumber(x), POLLIN, 0};
            poll(&p, 1, 5);
        }
    }
    XSelectInput(x, window.id, NoEventMask);
    Flush();
    if (!gone)
        WaitForWindowGone(what, window, 0ms);
}

void X11Session::WaitForFocus(const std::string& what, const Window& window, std::chrono::milliseconds timeout)
{
    WaitUntil(what + " to have the keyboard", [&] { return HasFocus(window); }, timeout);
}

bool X11Session::HasFocus(const Window& window)
{
    ::Window focus = 0;
    int revert = 0;
    XGetInputFocus(AsDisplay(x_), &focus, &revert);
    return focus == window.id;
}

std::string X11Session::ProgramStacks()
{
    if (program_ <= 0 || std::system("command -v gdb >/dev/null 2>&1") != 0)
        return {};
    const std::string command =
        "gdb -p " + std::to_string(program_) + " -batch -ex 'thread apply all bt 20' 2>/dev/null";
    FILE* gdb = popen(command.c_str(), "r");
    if (!gdb)
        return {};
    std::string text = "\nthe program's threads:\n";
    char line[512];
    while (fgets(line, sizeof line, gdb))
        if (line[0] == '#' || std::strncmp(line, "Thread", 6) == 0)
            text += line;
    pclose(gdb);
    if (text.size() > 12000)
        text.resize(12000);
    return text;
}

std::string X11Session::Describe()
{
    std::ostringstream text;
    ::Window focus = 0;
    int revert = 0;
    XGetInputFocus(AsDisplay(x_), &focus, &revert);
    text << "windows on " << display_ << " (keyboard focus 0x" << std::hex << focus << std::dec << "):\n";
    for (const Window& w : Windows())
        text << "  0x" << std::hex << w.id << std::dec << " \"" << w.name << "\" " << w.width << "x" << w.height
             << "+" << w.x << "+" << w.y << "\n";
    std::string log = ReadFile(folder_ + "/program.log");
    if (log.size() > 4000)
        log = "..." + log.substr(log.size() - 4000);
    text << "program output:\n" << log;
    return text.str();
}

} // namespace x11test
