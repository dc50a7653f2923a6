// The notices that a keyboard may have come or gone. Linux has no device
// change message, so this watches /dev for hidraw nodes and, when
// KESHKB_SIM_DIR names a folder, that folder for the simulated keyboards'
// sockets, and posts WM_DEVICECHANGE to one window, once per burst: plugging
// in a keyboard makes several nodes at once. Where inotify cannot watch, the
// interface list is compared once a second instead.
#pragma once

#include "platform/base/WinTypes.h"

#include <QTimer>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QSocketNotifier;

class DeviceChangeWatcher {
public:
    // The notice's wParam: something in the device list changed, no details.
    static constexpr WPARAM kDevNodesChanged = 0x0007;
    // Quiet time that ends a burst, and the fallback's polling period.
    static constexpr int kSettleMs = 150;
    static constexpr int kPollMs = 1000;

    DeviceChangeWatcher();
    ~DeviceChangeWatcher();
    DeviceChangeWatcher(const DeviceChangeWatcher&) = delete;
    DeviceChangeWatcher& operator=(const DeviceChangeWatcher&) = delete;

    // Starts (or restarts) watching for window; the folder named by
    // KESHKB_SIM_DIR is read now.
    void Start(HWND window);
    void Stop();
    bool Running() const { return window_ != nullptr; }
    bool Polling() const { return poll_.isActive(); }

    // A notice now, for whoever has seen a sign that a keyboard has gone
    // (an exchange that found its connection hung up), to the window a
    // watch runs for, so that window tells it; false when no watch runs.
    static bool NoticeNow();

    // Whether one inotify event names a change that matters: a hidraw node
    // in /dev, or a socket (or anything removed) in the simulation folder.
    // isSocket is asked only for an entry that appeared there.
    enum class Folder { Dev, Simulated };
    static bool Relevant(Folder folder, std::string_view name, std::uint32_t mask, bool isSocket);

private:
    bool StartInotify(const std::string& simFolder);
    void StartPolling();
    void ReadEvents();
    void PollList();
    void Post();

    HWND window_ = nullptr;
    int inotify_ = -1;
    int devWatch_ = -1;
    int simWatch_ = -1;
    std::string simFolder_;
    std::unique_ptr<QSocketNotifier> notifier_;
    QTimer settle_;
    QTimer poll_;
    std::vector<std::wstring> lastList_;
};
