// A simulated keyboard behind a Unix socket, as the HID layer reaches it
// when KESHKB_SIM_DIR names the socket's folder.
//
// The keyboard listens on a SOCK_SEQPACKET socket named after what it
// announces ("hid#vid_0483&pid_5430&mi_01#sim0"), serves one connection at a
// time on its own thread (a second one is closed at once) and answers every
// host report from its SimDeviceState: each datagram from the host is one
// 65-byte report (report id 0 and the payload), each one it sends is the
// 64-byte payload of an input report. Every report both ways is logged, and
// faults can be armed to test the host's error paths.
//
//     sim::SimKeyboard keyboard(sim::KeyboardIdentity("5430"));
//     keyboard.Start(folder);          // setenv("KESHKB_SIM_DIR", folder)
//     ... exchanges through the library ...
//     keyboard.Settle();               // everything the host sent is handled
//     keyboard.Received();             // the host's reports, in order
#pragma once

#include "sim/SimDeviceState.h"
#include "sim/SimModels.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sim {

struct LoggedReport {
    bool fromHost = false;
    // The payload: for a host report its datagram without the report id.
    Report payload{};
    // Size of the datagram as it travelled (65 from a well-behaved host, 64
    // from the keyboard) and, for host reports, its first byte.
    int length = 0;
    std::uint8_t reportId = 0;
};

class SimKeyboard {
public:
    explicit SimKeyboard(SimIdentity identity);
    ~SimKeyboard();
    SimKeyboard(const SimKeyboard&) = delete;
    SimKeyboard& operator=(const SimKeyboard&) = delete;

    // Binds the socket in folder (which must exist) and starts serving.
    // Fails when the socket cannot be made or another keyboard is listening
    // under the same name; a stale socket file is replaced.
    bool Start(const std::string& folder);
    // Closes the connection and the socket and removes the socket file.
    void Stop();

    const SimIdentity& Identity() const { return identity; }
    std::string SocketPath() const;
    // The interface path the library lists for this keyboard: "\\?\" + name.
    std::string InterfacePath() const;

    // Waits (at most timeout) until every report the host has sent so far
    // has been handled and answered. False on time-out.
    bool Settle(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // Closes the current connection now; the host's next write fails and
    // its next read sees the end. Returns once the connection is closed.
    void Disconnect();

    std::vector<LoggedReport> Log() const;
    std::vector<Report> Received() const;
    std::vector<Report> Sent() const;
    void ClearLog();
    int Connections() const;
    int RefusedConnections() const;
    bool Connected() const;

    // Faults, counted from the moment they are armed; each fires once.
    // The k-th report from the host (1-based) is refused: the keyboard
    // closes the connection without taking it, so it leaves after taking
    // k - 1, and that write and those after it fail. The host may already
    // have queued a few more reports in the socket by then, which are
    // dropped unread; an exchange longer than the socket's queue always
    // sees its write fail, and every write exchange, waiting for its last
    // report to be taken, sees the hang-up.
    void FailWriteAt(int k);
    // Instead of its k-th reply report the keyboard closes the connection,
    // so the host's read fails.
    void FailReadAt(int k);
    // Silent: the keyboard still takes what the host writes, answers nothing.
    void SetSilent(bool silent);
    // Reports sent before every reply report (reports no exchange expects).
    void SetStrays(std::vector<Report> strays);
    void ClearFaults();
    // Sends a report now, unasked (waiting briefly for a host that is still
    // connecting). False when no host is connected.
    bool SendReport(const Report& report);

    // Reads or changes the keyboard's memory under its lock.
    template <class F>
    auto WithState(F&& f)
    {
        std::lock_guard lock(mutex);
        return f(state);
    }
    void SetVersion(std::string text);
    void SetTravel(int key, std::uint8_t value);
    // Plays key as pressed to peak and released, again and again, from now;
    // key 0 stops it.
    void PlayKeyPress(int key, int peak);
    void SetCounter(int key, std::uint32_t value);
    std::vector<Report> KeyRecord(int layer, int key) const;

private:
    void Serve();
    void Accept();
    void ReceiveFromHost();
    void HandleCommands();
    void CloseConnection();
    bool SendLocked(const Report& report);
    bool Readable(int fd) const;
    void Wake();

    SimIdentity identity;
    std::string folder;
    int listenFd = -1;
    int connFd = -1;
    int wakeRead = -1;
    int wakeWrite = -1;
    std::thread thread;

    mutable std::mutex mutex;
    std::condition_variable changed;
    SimDeviceState state;
    std::vector<LoggedReport> log;
    int connections = 0;
    int refusedConnections = 0;

    bool stopping = false;
    bool disconnectWanted = false;
    std::uint64_t settleWanted = 0;
    std::uint64_t settleDone = 0;

    int failWriteAt = 0;
    int failReadAt = 0;
    int writesSinceArmed = 0;
    int repliesSinceArmed = 0;
    bool silent = false;
    std::vector<Report> strays;
};

} // namespace sim
