// A tiny keyboard for the exchange tests: a SOCK_SEQPACKET socket in a
// temporary KESHKB_SIM_DIR answering each host report from a script.
#pragma once

#include "platform/base/PlatformBase.h"

#include <array>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace devtest {

using Payload = std::array<std::uint8_t, 64>;
using HostReport = std::vector<std::uint8_t>; // the datagram as sent

Payload MakePayload(std::initializer_list<std::uint8_t> head, std::uint8_t fill = 0);

// A temporary folder named by KESHKB_SIM_DIR for the object's lifetime.
class SimFolder {
public:
    SimFolder();
    ~SimFolder();
    const std::string& path() const { return folder; }
    // A listening socket nobody serves, to be listed by the enumeration.
    void AddIdleSocket(const std::string& name);

private:
    std::string folder;
    std::vector<int> idle;
};

struct Reply {
    std::vector<Payload> reports;
    bool close = false; // drop the connection after sending reports
};

class ScriptedPeer {
public:
    using Script = std::function<Reply(const HostReport& report, int index)>;

    ScriptedPeer(const std::string& folder, const std::string& name, Script script = {});
    ~ScriptedPeer();

    void SetScript(Script script);
    // Waits until the host closed its connection (so every report it sent
    // has been taken), at most a few seconds.
    bool WaitHostClosed();
    std::vector<HostReport> Received() const;
    int RefusedConnections() const;
    // Sends a report now, unasked; it is queued at the host when this returns.
    bool SendNow(const Payload& payload);

private:
    void Run();

    std::string socketPath;
    int listenFd = -1;
    int wake[2] = {-1, -1};
    std::thread thread;
    mutable std::mutex mutex;
    std::condition_variable changed;
    Script script;
    std::vector<HostReport> received;
    int refused = 0;
    bool connected = false;
    int conn = -1;
    int closedConnections = 0;
};

// Records posted messages while alive.
class MessageRecorder {
public:
    struct Message {
        HWND window;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    MessageRecorder();
    ~MessageRecorder();
    std::vector<Message> Messages() const;
    std::vector<WPARAM> Progress() const;

private:
    mutable std::mutex mutex;
    std::vector<Message> messages;
};

} // namespace devtest
