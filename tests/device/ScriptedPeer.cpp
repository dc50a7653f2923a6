/*
 * Builds a simulated keyboard for exchange tests from Unix SOCK_SEQPACKET sockets in a temporary
 * folder named by KESHKB_SIM_DIR. ScriptedPeer runs one thread that polls a wake pipe, its
 * listening socket and at most one connection. Each received datagram is recorded and passed, with
 * a running index, to the script; the script's reports are sent back, and it may then close the
 * connection. The recorded reports, the connection, the counters and the script are shared with
 * the test thread under one mutex, and the condition variable signals each close. MessageRecorder
 * replaces the platform message sink while it lives.
 */
#include "tests/device/ScriptedPeer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace devtest {
namespace {

int ListenOn(const std::string& path)
{
    // The path is cut to sun_path's size minus one, so the zeroed address keeps a terminating NUL.
    // Any failure of socket, bind or listen throws.
    int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 4) != 0)
        throw std::runtime_error("cannot listen on " + path);
    return fd;
}

} // namespace

Payload MakePayload(std::initializer_list<std::uint8_t> head, std::uint8_t fill)
{
    // All 64 bytes take fill first, then head overwrites the front.
    Payload p;
    p.fill(fill);
    std::copy(head.begin(), head.end(), p.begin());
    return p;
}

SimFolder::SimFolder()
{
    // mkdtemp replaces the XXXXXX in place. The variable is then set with overwrite on, so code
    // reading KESHKB_SIM_DIR sees this folder.
    char pattern[] = "/tmp/keshdev-XXXXXX";
    if (!::mkdtemp(pattern))
        throw std::runtime_error("mkdtemp");
    folder = pattern;
    ::setenv("KESHKB_SIM_DIR", folder.c_str(), 1);
}

SimFolder::~SimFolder()
{
    for (int fd : idle)
        ::close(fd);
    ::unsetenv("KESHKB_SIM_DIR");
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing in the destructor.
    std::filesystem::remove_all(folder, ec);
}

void SimFolder::AddIdleSocket(const std::string& name)
{
    idle.push_back(ListenOn(folder + "/" + name));
}

ScriptedPeer::ScriptedPeer(const std::string& folder, const std::string& name, Script script)
    : socketPath(folder + "/" + name), script(std::move(script))
{
    listenFd = ListenOn(socketPath);
    // The wake pipe lets the destructor end Run's blocking poll. The thread starts only after both
    // the listening socket and the pipe exist, because Run polls them.
    if (::pipe2(wake, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe");
    thread = std::thread([this] { Run(); });
}

ScriptedPeer::~ScriptedPeer()
{
    // One byte on the wake pipe makes poll return, and Run leaves its loop; join comes before the
    // descriptors are closed so Run never polls a closed one.
    char byte = 0;
    (void)!::write(wake[1], &byte, 1);
    thread.join();
    ::close(listenFd);
    ::close(wake[0]);
    ::close(wake[1]);
    ::unlink(socketPath.c_str());
}

void ScriptedPeer::SetScript(Script next)
{
    std::lock_guard lock(mutex);
    script = std::move(next);
}

bool ScriptedPeer::WaitHostClosed()
{
    std::unique_lock lock(mutex);
    // True once a connection has closed and none is open; false if that does not happen within 5
    // seconds.
    return changed.wait_for(lock, std::chrono::seconds(5), [this] { return !connected && closedConnections > 0; });
}

std::vector<HostReport> ScriptedPeer::Received() const
{
    std::lock_guard lock(mutex);
    return received;
}

int ScriptedPeer::RefusedConnections() const
{
    std::lock_guard lock(mutex);
    return refused;
}

bool ScriptedPeer::SendNow(const Payload& payload)
{
    std::lock_guard lock(mutex);
    // A SEQPACKET send moves the whole datagram, so success means exactly 64 bytes. MSG_NOSIGNAL
    // turns a closed peer into an error instead of SIGPIPE.
    return conn >= 0 && ::send(conn, payload.data(), payload.size(), MSG_NOSIGNAL) == 64;
}

void ScriptedPeer::Run()
{
    // Counts reports across every connection; it is not reset on reconnect.
    int index = 0;
    auto closeConnection = [&] {
        std::lock_guard lock(mutex);
        ::close(conn);
        conn = -1;
        connected = false;
        ++closedConnections;
        changed.notify_all();
    };
    for (;;) {
        pollfd fds[3] = {{wake[0], POLLIN, 0}, {listenFd, POLLIN, 0}, {conn, POLLIN, 0}};
        // With no connection only the first two entries are polled. Errors such as an interrupted
        // poll simply retry.
        if (::poll(fds, conn >= 0 ? 3 : 2, -1) < 0)
            continue;
        // Any event on the wake pipe ends the loop before anything else is handled.
        if (fds[0].revents)
            break;
        if (fds[1].revents & POLLIN) {
            int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
            // A connection that arrives while one is open is closed at once and counted in
            // refused.
            if (fd >= 0 && conn >= 0) {
                ::close(fd); // one host at a time
                std::lock_guard lock(mutex);
                ++refused;
            } else if (fd >= 0) {
                std::lock_guard lock(mutex);
                conn = fd;
                connected = true;
            }
        }
        if (conn >= 0 && fds[2].revents) {
            std::uint8_t buffer[128];
            ssize_t n = ::recv(conn, buffer, sizeof buffer, 0);
            // Zero or an error means the host closed its end or the connection failed.
            if (n <= 0) {
                closeConnection();
                continue;
            }
            HostReport report(buffer, buffer + n);
            // The script is copied under the lock and called outside it, so a script may call
            // Received or SetScript without deadlocking on the non-recursive mutex.
            Script current;
            {
                std::lock_guard lock(mutex);
                received.push_back(report);
                current = script;
            }
            Reply reply = current ? current(report, index++) : Reply{};
            for (const auto& payload : reply.reports)
                ::send(conn, payload.data(), payload.size(), MSG_NOSIGNAL);
            if (reply.close)
                closeConnection();
        }
    }
    std::lock_guard lock(mutex);
    if (conn >= 0)
        ::close(conn);
    conn = -1;
}

MessageRecorder::MessageRecorder()
{
    // Messages may be read while the sink records, so both take the mutex. The sink answers true
    // for every post.
    platform::SetMessageSink([this](HWND w, UINT m, WPARAM wp, LPARAM lp) {
        std::lock_guard lock(mutex);
        messages.push_back({w, m, wp, lp});
        return true;
    });
}

MessageRecorder::~MessageRecorder()
{
    platform::SetMessageSink(nullptr);
}

std::vector<MessageRecorder::Message> MessageRecorder::Messages() const
{
    std::lock_guard lock(mutex);
    return messages;
}

// Keeps the wParam of each WM_TRANSFER_PROGRESS message, in posting order.
std::vector<WPARAM> MessageRecorder::Progress() const
{
    std::vector<WPARAM> values;
    for (const auto& m : Messages())
        if (m.message == WM_TRANSFER_PROGRESS)
            values.push_back(m.wParam);
    return values;
}

} // namespace devtest
