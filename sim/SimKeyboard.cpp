/*
 * Runs one simulated keyboard on its own thread behind a SOCK_SEQPACKET listener. Start binds the
 * socket and a self-pipe. Serve polls the pipe, the listener and the current connection, logs each
 * host datagram and passes it to SimDeviceState. Test-thread calls such as Settle and Disconnect
 * set request fields, write to the pipe to wake Serve, and wait on the condition variable that
 * Serve notifies after HandleCommands acts. The connection descriptor, log, state and fault
 * settings are shared between threads and read or changed under mutex. Stop joins the thread and
 * removes the socket file; the destructor calls it.
 */
#include "sim/SimKeyboard.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace sim {

namespace {

// One report id byte followed by the 64-byte payload.
constexpr int kHostReportSize = 65;

bool MakeAddress(const std::string& path, sockaddr_un& address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // The path needs room for its terminating NUL in sun_path.
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

} // namespace

SimKeyboard::SimKeyboard(SimIdentity id) : identity(std::move(id))
{
    // Only a known product under the keyboard vendor gets its family name in the version text.
    if (auto model = ModelFor(identity.product); model && identity.vendor == kKeyboardVendor)
        state.version = std::string(model->family->name) + ";V1.0.0";
}

SimKeyboard::~SimKeyboard()
{
    Stop();
}

std::string SimKeyboard::SocketPath() const
{
    return folder + "/" + identity.SocketName();
}

std::string SimKeyboard::InterfacePath() const
{
    return "\\\\?\\" + identity.SocketName();
}

bool SimKeyboard::Start(const std::string& socketFolder)
{
    // A second Start while serving fails rather than replacing the running thread.
    if (thread.joinable())
        return false;
    folder = socketFolder;
    sockaddr_un address;
    if (!MakeAddress(SocketPath(), address))
        return false;

    // Another keyboard already answering under this name keeps it.
    if (int probe = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0); probe >= 0) {
        // A successful connect means a live listener holds the name; a failed one means the file
        // is stale or absent, and Start goes on.
        const bool taken = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        close(probe);
        if (taken)
            return false;
    }

    int wake[2];
    // Non-blocking ends lets Wake never block and lets Serve's drain loop stop once the pipe is
    // empty.
    if (pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    const int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        close(wake[0]);
        close(wake[1]);
        return false;
    }
    // Removes a stale socket file, without which bind would fail on the existing path.
    unlink(address.sun_path);
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 8) != 0) {
        close(fd);
        close(wake[0]);
        close(wake[1]);
        return false;
    }
    listenFd = fd;
    wakeRead = wake[0];
    wakeWrite = wake[1];
    {
        std::lock_guard lock(mutex);
        // Reset under the lock so that a Start after Stop serves again.
        stopping = false;
    }
    thread = std::thread(&SimKeyboard::Serve, this);
    return true;
}

void SimKeyboard::Stop()
{
    if (!thread.joinable())
        return;
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    // The pipe byte breaks Serve out of its poll; notify_all releases waiters whose predicates
    // test stopping.
    Wake();
    changed.notify_all();
    thread.join();
    {
        std::lock_guard lock(mutex);
        // Closed only after the join, when Serve can no longer be using the descriptor.
        CloseConnection();
    }
    close(listenFd);
    close(wakeRead);
    close(wakeWrite);
    listenFd = wakeRead = wakeWrite = -1;
    // SocketPath still uses the folder saved by Start.
    unlink(SocketPath().c_str());
}

void SimKeyboard::Wake()
{
    const char byte = 1;
    // The result is ignored: a full pipe already has a wake pending.
    [[maybe_unused]] const ssize_t n = write(wakeWrite, &byte, 1);
}

bool SimKeyboard::Readable(int fd) const
{
    pollfd p{fd, POLLIN, 0};
    // A zero timeout only asks about now; a hang-up or error counts as readable.
    return poll(&p, 1, 0) > 0 && (p.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
}

void SimKeyboard::Serve()
{
    for (;;) {
        int conn;
        {
            std::lock_guard lock(mutex);
            if (stopping)
                return;
            // Copied under the lock, then polled unlocked so test-thread calls are not held up
            // while Serve waits.
            conn = connFd;
        }
        pollfd fds[3] = {{wakeRead, POLLIN, 0}, {listenFd, POLLIN, 0}, {conn, POLLIN, 0}};
        // Without a connection only the pipe and the listener are polled; an interrupted poll just
        // goes round again.
        if (poll(fds, conn >= 0 ? 3 : 2, -1) < 0 && errno != EINTR)
            return;
        if (fds[0].revents & POLLIN) {
            char drain[64];
            // Empties the pipe so the next poll blocks until a new wake.
            while (read(wakeRead, drain, sizeof drain) > 0) {
            }
        }
        // A host that closed and at once reconnects must find the keyboard
        // free: what the old connection still holds (and its end) is taken
        // first, and the new one is accepted on a later round.
        const bool oldBusy = conn >= 0 && (fds[2].revents & (POLLIN | POLLHUP | POLLERR));
        if (oldBusy)
            ReceiveFromHost();
        else if (fds[1].revents & POLLIN)
            Accept();
        // Runs every round, after any read, so a request sees the effect of the datagram just
        // taken.
        HandleCommands();
    }
}

void SimKeyboard::Accept()
{
    const int fd = accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0)
        return;
    std::lock_guard lock(mutex);
    if (connFd >= 0) {
        // One host at a time, as a keyboard opened exclusively.
        close(fd);
        ++refusedConnections;
        return;
    }
    connFd = fd;
    ++connections;
    // A new connection starts with no half-received record.
    state.ResetTransfer();
    changed.notify_all();
}

void SimKeyboard::HandleCommands()
{
    std::lock_guard lock(mutex);
    if (disconnectWanted) {
        CloseConnection();
        disconnectWanted = false;
        changed.notify_all();
    }
    // A settle is satisfied once no datagram is waiting; a pending hang-up also counts as
    // unhandled. settleDone jumps to the latest ticket, answering every earlier Settle too.
    if (settleWanted > settleDone && (connFd < 0 || !Readable(connFd))) {
        settleDone = settleWanted;
        changed.notify_all();
    }
}

void SimKeyboard::CloseConnection()
{
    // Calling it twice is harmless; the second call does nothing.
    if (connFd < 0)
        return;
    close(connFd);
    connFd = -1;
    state.ResetTransfer();
    changed.notify_all();
}

void SimKeyboard::ReceiveFromHost()
{
    std::uint8_t buffer[256];
    std::unique_lock lock(mutex);
    if (connFd < 0)
        return;
    // MSG_TRUNC: the datagram's true size, so an oversized report is seen as
    // such. With a refusal armed the report is only looked at first: the one
    // refused stays unread, as with a keyboard gone before it arrived.
    const bool refusalArmed = failWriteAt > 0;
    const ssize_t n = recv(connFd, buffer, sizeof buffer, MSG_DONTWAIT | MSG_TRUNC | (refusalArmed ? MSG_PEEK : 0));
    if (n < 0) {
        // EAGAIN and EINTR leave the connection for the next round.
        if (errno != EAGAIN && errno != EINTR)
            CloseConnection();
        return;
    }
    // A zero return is taken as the host's hang-up.
    if (n == 0) {
        CloseConnection();
        return;
    }
    if (refusalArmed) {
        // Example: with k = 3 the first two peeked reports are taken by the second recv, and the
        // third closes the connection unread.
        if (++writesSinceArmed == failWriteAt) {
            failWriteAt = 0;
            CloseConnection();
            return;
        }
        // Consumes the datagram that was only peeked.
        recv(connFd, buffer, sizeof buffer, MSG_DONTWAIT);
    }

    LoggedReport entry;
    entry.fromHost = true;
    // With MSG_TRUNC the length is the true size and may exceed the 256-byte buffer, so the copy
    // is clamped.
    entry.length = static_cast<int>(n);
    entry.reportId = buffer[0];
    const std::size_t copied = std::min<std::size_t>(static_cast<std::size_t>(n), sizeof buffer);
    if (copied > 1)
        std::copy_n(buffer + 1, std::min<std::size_t>(copied - 1, entry.payload.size()), entry.payload.begin());
    log.push_back(entry);
    changed.notify_all();

    // The keyboard takes only well-formed reports.
    if (n != kHostReportSize || buffer[0] != 0)
        return;
    const std::vector<Report> replies = state.Receive(entry.payload);
    // A silent keyboard still updates its state; only the replies are dropped.
    if (silent)
        return;
    // Copied because SendLocked may unlock the mutex, letting SetStrays replace the vector
    // mid-loop.
    const std::vector<Report> extra = strays;
    for (const Report& reply : replies) {
        for (const Report& stray : extra)
            if (!SendLocked(stray))
                return;
        // Counted before the send, so k = 1 closes the connection instead of sending the first
        // reply.
        if (failReadAt > 0 && ++repliesSinceArmed == failReadAt) {
            failReadAt = 0;
            CloseConnection();
            return;
        }
        // A failed send means the connection is gone or the keyboard is stopping; the remaining
        // replies are dropped.
        if (!SendLocked(reply))
            return;
    }
}

bool SimKeyboard::SendLocked(const Report& report)
{
    for (;;) {
        // Callers hold mutex; this is checked again on every pass because the lock is released
        // while waiting.
        if (connFd < 0 || stopping)
            return false;
        const ssize_t n = send(connFd, report.data(), report.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n == static_cast<ssize_t>(report.size())) {
            LoggedReport entry;
            entry.payload = report;
            entry.length = static_cast<int>(n);
            log.push_back(entry);
            changed.notify_all();
            return true;
        }
        // A short send or any other error ends the connection.
        if (n >= 0 || (errno != EAGAIN && errno != EINTR)) {
            CloseConnection();
            return false;
        }
        // The host is slow to read: wait for room without holding up the
        // test thread or Stop.
        const int fd = connFd;
        mutex.unlock();
        pollfd p{fd, POLLOUT, 0};
        poll(&p, 1, 50);
        mutex.lock();
    }
}

bool SimKeyboard::Settle(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mutex);
    if (!thread.joinable())
        return true;
    // Each call takes a higher ticket, and HandleCommands answers it by raising settleDone.
    const std::uint64_t ticket = ++settleWanted;
    Wake();
    // Also returns true when the keyboard is stopping.
    return changed.wait_for(lock, timeout, [&] { return settleDone >= ticket || stopping; });
}

void SimKeyboard::Disconnect()
{
    std::unique_lock lock(mutex);
    if (!thread.joinable()) {
        // With no serving thread there is nothing to wake, so the connection is closed here.
        CloseConnection();
        return;
    }
    disconnectWanted = true;
    Wake();
    // Waits at most five seconds for Serve to close the connection.
    changed.wait_for(lock, std::chrono::seconds(5), [&] { return !disconnectWanted || stopping; });
}

std::vector<LoggedReport> SimKeyboard::Log() const
{
    std::lock_guard lock(mutex);
    return log;
}

std::vector<Report> SimKeyboard::Received() const
{
    std::lock_guard lock(mutex);
    std::vector<Report> out;
    for (const LoggedReport& entry : log)
        if (entry.fromHost)
            out.push_back(entry.payload);
    return out;
}

std::vector<Report> SimKeyboard::Sent() const
{
    std::lock_guard lock(mutex);
    std::vector<Report> out;
    for (const LoggedReport& entry : log)
        if (!entry.fromHost)
            out.push_back(entry.payload);
    return out;
}

void SimKeyboard::ClearLog()
{
    std::lock_guard lock(mutex);
    log.clear();
}

int SimKeyboard::Connections() const
{
    std::lock_guard lock(mutex);
    return connections;
}

int SimKeyboard::RefusedConnections() const
{
    std::lock_guard lock(mutex);
    return refusedConnections;
}

bool SimKeyboard::Connected() const
{
    std::lock_guard lock(mutex);
    return connFd >= 0;
}

void SimKeyboard::FailWriteAt(int k)
{
    std::lock_guard lock(mutex);
    // Zero or a negative k leaves the fault disarmed.
    failWriteAt = std::max(0, k);
    writesSinceArmed = 0;
}

void SimKeyboard::FailReadAt(int k)
{
    std::lock_guard lock(mutex);
    failReadAt = std::max(0, k);
    repliesSinceArmed = 0;
}

void SimKeyboard::SetSilent(bool value)
{
    std::lock_guard lock(mutex);
    silent = value;
}

void SimKeyboard::SetStrays(std::vector<Report> reports)
{
    std::lock_guard lock(mutex);
    strays = std::move(reports);
}

void SimKeyboard::ClearFaults()
{
    std::lock_guard lock(mutex);
    failWriteAt = failReadAt = 0;
    silent = false;
    strays.clear();
}

bool SimKeyboard::SendReport(const Report& report)
{
    std::unique_lock lock(mutex);
    // A host that has just connected may not have been accepted yet.
    changed.wait_for(lock, std::chrono::seconds(2), [&] { return connFd >= 0 || stopping || !thread.joinable(); });
    return SendLocked(report);
}

void SimKeyboard::SetVersion(std::string text)
{
    std::lock_guard lock(mutex);
    state.version = std::move(text);
}

void SimKeyboard::SetTravel(int key, std::uint8_t value)
{
    std::lock_guard lock(mutex);
    if (key >= 1 && key <= kKeys)
        state.travel[static_cast<std::size_t>(key)] = value;
}

void SimKeyboard::PlayKeyPress(int key, int peak)
{
    std::lock_guard lock(mutex);
    state.played = {key, peak, std::chrono::steady_clock::now()};
}

void SimKeyboard::SetCounter(int key, std::uint32_t value)
{
    std::lock_guard lock(mutex);
    if (key >= 1 && key <= kKeys)
        state.counters[static_cast<std::size_t>(key - 1)] = value;
}

std::vector<Report> SimKeyboard::KeyRecord(int layer, int key) const
{
    std::lock_guard lock(mutex);
    auto it = state.keyRecords.find(SlotOf(layer, key));
    // A slot with no record gives an empty vector; a found record is returned as a copy taken
    // under the lock.
    return it == state.keyRecords.end() ? std::vector<Report>{} : it->second;
}

} // namespace sim
