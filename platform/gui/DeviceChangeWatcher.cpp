/*
 * Start tries inotify first, on /dev and on the simulation folder when one is named. If that
 * cannot watch, it polls the interface list every kPollMs instead. Inotify events pass through
 * Relevant and restart settle_, whose timeout posts WM_DEVICECHANGE, while a poll posts as soon as
 * the list differs. The file-wide running pointer lets NoticeNow post to the window of the watch
 * started last. Stop clears every descriptor, timer and list, and Start calls it first.
 */
#include "platform/gui/DeviceChangeWatcher.h"

#include "platform/hid/HidInterfaces.h"

#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Only these events need a stat, to learn whether the new entry is a socket.
constexpr std::uint32_t kAppeared = IN_CREATE | IN_MOVED_TO;
constexpr std::uint32_t kWatchMask = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF;

// The watch that runs now: the program has one window watching.
DeviceChangeWatcher* running = nullptr;

// Unset or empty both give an empty string, and then only /dev is watched.
std::string SimulationFolder()
{
    const char* folder = std::getenv("KESHKB_SIM_DIR");
    return folder && *folder ? folder : "";
}

// Only paths are kept; the poll compares vectors, so a change of order alone also counts as a
// change.
std::vector<std::wstring> InterfacePaths()
{
    std::vector<std::wstring> paths;
    for (const auto& entry : platform::hid::ListHidInterfaces())
        paths.push_back(entry.path);
    return paths;
}

} // namespace

// settle_ is single-shot, so each restart pushes the notice back by kSettleMs and a burst gives
// one post; poll_ repeats until stopped.
DeviceChangeWatcher::DeviceChangeWatcher()
{
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    QObject::connect(&settle_, &QTimer::timeout, [this] { Post(); });
    poll_.setInterval(kPollMs);
    QObject::connect(&poll_, &QTimer::timeout, [this] { PollList(); });
}

DeviceChangeWatcher::~DeviceChangeWatcher()
{
    Stop();
}

// For example, in /dev "hidraw3" counts, while "hidraw" (no number) and "hiddev0" do not. In the
// simulation folder a removal of any name counts, but a new entry counts only when stat found a
// socket.
bool DeviceChangeWatcher::Relevant(Folder folder, std::string_view name, std::uint32_t mask, bool isSocket)
{
    // The queue overflowed or the simulation folder itself went: anything
    // may have changed.
    if (mask & (IN_Q_OVERFLOW | IN_DELETE_SELF | IN_IGNORED))
        return true;
    if (mask & IN_ISDIR)
        return false;
    if (folder == Folder::Dev)
        return name.substr(0, 6) == "hidraw" && name.size() > 6;
    // A socket's type can no longer be asked once it is gone.
    return (mask & kAppeared) == 0 || isSocket;
}

// A null window leaves the watcher stopped; the last watcher started takes over running.
void DeviceChangeWatcher::Start(HWND window)
{
    Stop();
    if (!window)
        return;
    window_ = window;
    running = this;
    simFolder_ = SimulationFolder();
    if (!StartInotify(simFolder_))
        StartPolling();
}

void DeviceChangeWatcher::Stop()
{
    settle_.stop();
    poll_.stop();
    notifier_.reset();
    if (inotify_ >= 0)
        ::close(inotify_);
    inotify_ = devWatch_ = simWatch_ = -1;
    window_ = nullptr;
    lastList_.clear();
    if (running == this)
        running = nullptr;
}

bool DeviceChangeWatcher::NoticeNow()
{
    return running && running->window_ && ::PostMessage(running->window_, WM_DEVICECHANGE, kDevNodesChanged, 0);
}

// Non-blocking, so ReadEvents' read loop ends once the queue is drained. A failed /dev watch is
// borne when a simulation folder is named, since the list is read from there.
bool DeviceChangeWatcher::StartInotify(const std::string& simFolder)
{
    inotify_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (inotify_ < 0)
        return false;
    devWatch_ = ::inotify_add_watch(inotify_, "/dev", kWatchMask);
    if (!simFolder.empty())
        simWatch_ = ::inotify_add_watch(inotify_, simFolder.c_str(), kWatchMask);
    // Only the folder the interface list is read from has to be watched.
    const bool watching = simFolder.empty() ? devWatch_ >= 0 : simWatch_ >= 0;
    if (!watching) {
        ::close(inotify_);
        inotify_ = devWatch_ = simWatch_ = -1;
        return false;
    }
    notifier_ = std::make_unique<QSocketNotifier>(inotify_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { ReadEvents(); });
    return true;
}

// The snapshot comes first, so the first poll compares against the list at start.
void DeviceChangeWatcher::StartPolling()
{
    lastList_ = InterfacePaths();
    poll_.start();
}

void DeviceChangeWatcher::ReadEvents()
{
    alignas(inotify_event) char buffer[4096];
    bool changed = false;
    bool simFolderGone = false;
    for (;;) {
        const ssize_t n = ::read(inotify_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        std::size_t offset = 0;
        const auto size = static_cast<std::size_t>(n);
        // Each record is a header plus len bytes of NUL-padded name; strnlen trims the padding.
        while (offset + sizeof(inotify_event) <= size) {
            inotify_event event;
            std::memcpy(&event, buffer + offset, sizeof event);
            const std::size_t nameOffset = offset + sizeof event;
            if (nameOffset + event.len > size)
                break;
            const char* rawName = buffer + nameOffset;
            const std::string_view name(rawName, ::strnlen(rawName, event.len));
            // The simWatch_ test keeps an overflow event (wd -1) from passing as simulated while
            // no simulation watch exists, since simWatch_ is then -1 too.
            const bool sim = event.wd == simWatch_ && simWatch_ >= 0;
            const Folder folder = sim ? Folder::Simulated : Folder::Dev;
            bool isSocket = false;
            if (sim && (event.mask & kAppeared) && !name.empty()) {
                struct stat info {};
                const std::string path = simFolder_ + "/" + std::string(name);
                isSocket = ::stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
            }
            // wd -1 is the queue overflow, which belongs to no watch.
            if (event.wd == -1 || event.wd == devWatch_ || sim)
                changed = Relevant(folder, name, event.mask, isSocket) || changed;
            // IN_IGNORED on the simulation watch means the kernel dropped it.
            simFolderGone = simFolderGone || (sim && (event.mask & IN_IGNORED));
            offset = nameOffset + event.len;
        }
    }
    // A restarted timer gives one notice at the end of a burst.
    if (changed)
        settle_.start();
    // From here on the watch polls, and /dev goes unwatched by inotify as well.
    if (simFolderGone) {
        // A folder made again under the same name would go unseen by the
        // dead watch; the list is compared instead. The notifier is inside
        // its own signal here, so it goes later.
        notifier_->setEnabled(false);
        notifier_.release()->deleteLater();
        ::close(inotify_);
        inotify_ = devWatch_ = simWatch_ = -1;
        StartPolling();
    }
}

// Posts at once, without the settle delay.
void DeviceChangeWatcher::PollList()
{
    auto now = InterfacePaths();
    if (now == lastList_)
        return;
    lastList_ = std::move(now);
    Post();
}

void DeviceChangeWatcher::Post()
{
    if (window_)
        ::PostMessage(window_, WM_DEVICECHANGE, kDevNodesChanged, 0);
}
