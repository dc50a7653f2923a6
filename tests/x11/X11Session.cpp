#include "tests/x11/X11Session.h"

#include "app/backlight/layouts/BacklightLayouts.h"
#include "app/backlight/layouts/MultiSelectLayouts.h"
#include "app/firmware/layouts/FirmwareLayout.h"
#include "app/keyassign/rules/KeyMapItemTable.h"
#include "app/mainwindow/layouts/MainLayouts.h"
#include "app/track/layouts/TrackLayout.h"
#include "app/trigger/layouts/TriggerEditorLayout.h"
#include "app/trigger/layouts/TriggerLayout.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace x11test {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPollInterval = 10ms;
// Waits at least this long fail a test when they time out.
constexpr auto kStacksAfter = 10s;

Display* AsDisplay(void* x) { return static_cast<Display*>(x); }

// Windows come and go between two requests; a request about one that has
// just gone fails, and the poll simply looks again.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

std::string ProgramPath()
{
    if (const char* path = std::getenv("KESH_PROGRAM"); path && *path)
        return path;
    return KESH_PROGRAM_PATH;
}

// posix_spawn with the given extra environment (NAME=value entries replace
// the inherited ones) and output to logPath.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
            const std::string& logPath, int keepFd = -1)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        const bool replaced = std::any_of(extraEnv.begin(), extraEnv.end(),
                                          [&](const std::string& x) { return x.rfind(name + "=", 0) == 0; });
        if (!replaced)
            env.push_back(entry);
    }
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> args, envp;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const auto& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    (void)keepFd; // inherited: created without O_CLOEXEC
    pid_t pid = -1;
    const int error = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(error));
    return pid;
}

// Ends a child: SIGTERM, then SIGKILL when it has not gone within a second.
void EndChild(pid_t& pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    const auto deadline = Clock::now() + 1s;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    pid = -1;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string WindowName(Display* x, ::Window w)
{
    static const Atom utf8 = XInternAtom(x, "UTF8_STRING", False);
    static const Atom netName = XInternAtom(x, "_NET_WM_NAME", False);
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

RECT ItemRect(std::span<const KeyItem> items, int id, const char* table)
{
    for (const KeyItem& item : items)
        if (item.Id == id)
            return item.Rect;
    throw std::runtime_error(std::string(table) + " has no item " + std::to_string(id));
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

    keyboard_ = std::make_unique<sim::SimKeyboard>(sim::KeyboardIdentity(*pid));
    if (!keyboard_->Start(folder_ + "/sim"))
        throw std::runtime_error("the simulated keyboard cannot listen in " + folder_);
    StartDisplay();
}

X11Session::~X11Session()
{
    EndChild(program_);
    if (x_)
        XCloseDisplay(AsDisplay(x_));
    EndChild(xvfb_);
    if (keyboard_)
        keyboard_->Stop();
    // KESH_X11_KEEP=1 keeps the program's output and Xvfb's log for a look.
    std::error_code ignored;
    if (const char* keep = std::getenv("KESH_X11_KEEP"); keep && *keep)
        std::fprintf(stderr, "kept %s\n", folder_.c_str());
    else if (!folder_.empty())
        std::filesystem::remove_all(folder_, ignored);
}

void X11Session::StartDisplay()
{
    // Xvfb picks a free display and writes its number to the pipe.
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("pipe");
    xvfb_ = Spawn({"/usr/bin/Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1920x1080x24",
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
}

void X11Session::StartProgram()
{
    program_ = Spawn({ProgramPath()},
                     {"DISPLAY=" + display_, "QT_QPA_PLATFORM=xcb", "KESHKB_SIM_DIR=" + folder_ + "/sim",
                      "XDG_RUNTIME_DIR=" + folder_ + "/runtime", "HOME=" + folder_},
                     folder_ + "/program.log");
}

Window X11Session::StartAndDeclineRead()
{
    const std::vector<Window> before = Windows();
    StartProgram();
    const Window main = WaitForWindow("main window", [](const Window& w) { return w.width > 600; });
    // The first paint asks whether to read the keyboard; Esc answers No.
    const Window question = WaitForNewWindow("read question", {main});
    WaitForFocus("read question", question);
    Tap(XK_Escape);
    WaitForWindowGone("read question", question);
    return main;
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
        result.push_back(Window{children[i], WindowName(x, children[i]), a.x, a.y, a.width, a.height});
    }
    if (children)
        XFree(children);
    return result;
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
        if (program_ > 0 && !ProgramRunning())
            throw std::runtime_error("the program ended while waiting for " + what + "\n" + Describe());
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

void X11Session::WaitForFocus(const std::string& what, const Window& window, std::chrono::milliseconds timeout)
{
    WaitUntil(what + " to have the keyboard", [&] {
        ::Window focus = 0;
        int revert = 0;
        XGetInputFocus(AsDisplay(x_), &focus, &revert);
        return focus == window.id;
    }, timeout);
}

RECT X11Session::MainItemRect(int itemId) const
{
    MainItems items{};
    if (const MainLayoutSpec* layout = MainLayoutFor(deviceType_))
        FillMainLayout(*layout, deviceType_, items);
    return ItemRect(items, itemId, "the main window");
}

RECT X11Session::KeyMapItemRect(int itemId) const
{
    KeyMapItems items{};
    FillKeyMapItems(items, deviceType_);
    return ItemRect(items, itemId, "the key dialog");
}

RECT X11Session::TriggerItemRect(int itemId) const
{
    std::array<KeyItem, kTriggerPageSlots> items{};
    if (const TriggerLayout* layout = TriggerLayoutFor(deviceType_))
        FillLayout(layout->spec, deviceType_, items);
    return ItemRect(items, itemId, "the rapid trigger page");
}

RECT X11Session::TriggerEditorItemRect(int itemId) const
{
    std::array<KeyItem, kTriggerEditorSlots> items{};
    FillLayout(kTriggerEditorLayout, deviceType_, items);
    return ItemRect(items, itemId, "the trigger value editor");
}

RECT X11Session::BacklightItemRect(int itemId) const
{
    std::array<KeyItem, backlight::kBacklightSlots> items{};
    if (const backlight::BacklightLayout* layout = backlight::BacklightLayoutFor(deviceType_))
        backlight::FillBacklightLayout(*layout, items);
    return ItemRect(items, itemId, "the backlight dialog");
}

RECT X11Session::MultiSelectItemRect(int itemId) const
{
    std::array<KeyItem, backlight::kMultiSelectSlots> items{};
    if (const backlight::MultiSelectLayout* layout = backlight::MultiSelectLayoutFor(deviceType_))
        backlight::FillMultiSelectLayout(*layout, items);
    return ItemRect(items, itemId, "the multi-key selection");
}

RECT X11Session::FirmwareItemRect(int itemId) const
{
    std::array<KeyItem, kFirmwareSlots> items{};
    FillLayout(kFirmwareLayout, deviceType_, items);
    return ItemRect(items, itemId, "the firmware update dialog");
}

RECT X11Session::TrackItemRect(int itemId) const
{
    std::array<KeyItem, kTrackPageSlots> items{};
    if (const LayoutSpec* layout = TrackLayoutFor(deviceType_))
        FillLayout(*layout, deviceType_, items);
    return ItemRect(items, itemId, "the key travel tracking page");
}

void X11Session::Flush() { XSync(AsDisplay(x_), False); }

void X11Session::MoveTo(const Window& window, int x, int y)
{
    XTestFakeMotionEvent(AsDisplay(x_), 0, window.x + x, window.y + y, CurrentTime);
    Flush();
}

void X11Session::Click(const Window& window, int x, int y)
{
    MoveTo(window, x, y);
    XTestFakeButtonEvent(AsDisplay(x_), 1, True, CurrentTime);
    XTestFakeButtonEvent(AsDisplay(x_), 1, False, CurrentTime);
    Flush();
}

void X11Session::ClickItem(const Window& window, const RECT& rect)
{
    Click(window, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

void X11Session::RightClickItem(const Window& window, const RECT& rect)
{
    MoveTo(window, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    XTestFakeButtonEvent(AsDisplay(x_), 3, True, CurrentTime);
    XTestFakeButtonEvent(AsDisplay(x_), 3, False, CurrentTime);
    Flush();
}

unsigned X11Session::KeyCodeOf(unsigned long keySym)
{
    Display* x = AsDisplay(x_);
    if (const KeyCode code = XKeysymToKeycode(x, keySym))
        return code;
    // A key the keymap lacks goes on the highest key code without symbols.
    if (!spareKeyCode_) {
        int low = 0, high = 0, perCode = 0;
        XDisplayKeycodes(x, &low, &high);
        KeySym* map = XGetKeyboardMapping(x, static_cast<KeyCode>(low), high - low + 1, &perCode);
        for (int code = high; code >= low && !spareKeyCode_; --code) {
            bool empty = true;
            for (int i = 0; i < perCode; ++i)
                empty = empty && map[(code - low) * perCode + i] == NoSymbol;
            if (empty)
                spareKeyCode_ = static_cast<unsigned>(code);
        }
        XFree(map);
    }
    if (!spareKeyCode_)
        throw std::runtime_error("no spare key code for a key symbol");
    KeySym symbol = keySym;
    XChangeKeyboardMapping(x, static_cast<int>(spareKeyCode_), 1, &symbol, 1);
    Flush();
    return spareKeyCode_;
}

void X11Session::KeyDown(unsigned long keySym)
{
    XTestFakeKeyEvent(AsDisplay(x_), KeyCodeOf(keySym), True, CurrentTime);
    Flush();
}

void X11Session::KeyUp(unsigned long keySym)
{
    XTestFakeKeyEvent(AsDisplay(x_), KeyCodeOf(keySym), False, CurrentTime);
    Flush();
}

void X11Session::Tap(unsigned long keySym)
{
    KeyDown(keySym);
    KeyUp(keySym);
}

void X11Session::Chord(const std::vector<unsigned long>& keySyms)
{
    for (unsigned long k : keySyms)
        KeyDown(k);
    for (auto it = keySyms.rbegin(); it != keySyms.rend(); ++it)
        KeyUp(*it);
}

void X11Session::Type(const std::string& ascii)
{
    Display* d = AsDisplay(x_);
    for (char c : ascii) {
        // A printable ASCII character is its own key symbol; it needs Shift
        // where its key gives another symbol unshifted ('A', '(', '_').
        const auto symbol = static_cast<unsigned long>(static_cast<unsigned char>(c));
        const KeyCode code = XKeysymToKeycode(d, symbol);
        if (code != 0 && XkbKeycodeToKeysym(d, code, 0, 0) != symbol)
            Chord({XK_Shift_L, symbol});
        else
            Tap(symbol);
    }
}

std::string X11Session::WmName(const Window& window)
{
    char* name = nullptr;
    std::string result;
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
    XImage* image = XGetImage(d, DefaultRootWindow(d), window.x + x, window.y + y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return 0;
    const unsigned pixel = static_cast<unsigned>(XGetPixel(image, 0, 0)) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
}

bool X11Session::AnyPixel(const Window& window, const RECT& rect, const std::function<bool(unsigned)>& test)
{
    Display* d = AsDisplay(x_);
    const int w = rect.right - rect.left, h = rect.bottom - rect.top;
    if (w <= 0 || h <= 0)
        return false;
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

std::string X11Session::SaveScreen()
{
    Display* d = AsDisplay(x_);
    const int w = DisplayWidth(d, DefaultScreen(d)), h = DisplayHeight(d, DefaultScreen(d));
    XImage* image = XGetImage(d, DefaultRootWindow(d), 0, 0, static_cast<unsigned>(w), static_cast<unsigned>(h),
                              AllPlanes, ZPixmap);
    if (!image)
        return {};
    static int shots = 0;
    const char* tmp = std::getenv("TMPDIR");
    const std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/kesh-x11-screen-" +
                             std::to_string(getpid()) + "-" + std::to_string(++shots) + ".ppm";
    std::ofstream out(path, std::ios::binary);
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
