// Shared by the tests that talk to simulated keyboards: a private socket
// folder named by KESHKB_SIM_DIR, a raw host connection, and a recorder of
// the messages the library posts.
#pragma once

#include "platform/base/PlatformBase.h"
#include "sim/SimKeyboard.h"
#include "sim/SimModels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace simtest {

// A report of leading bytes, padded with zeros, as the keyboard stores a
// key's record.
inline sim::Report Record(const std::vector<int>& leading)
{
    sim::Report r{};
    for (std::size_t i = 0; i < leading.size() && i < r.size(); ++i)
        r[i] = static_cast<std::uint8_t>(leading[i]);
    return r;
}

// A fresh folder for sockets, visible to the library as KESHKB_SIM_DIR, so
// no test can reach a real keyboard.
class SimFolder {
public:
    SimFolder()
    {
        char pattern[] = "/tmp/kesh-simtest-XXXXXX";
        path = mkdtemp(pattern) ? pattern : "";
        setenv("KESHKB_SIM_DIR", path.c_str(), 1);
    }
    ~SimFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

// A simulated keyboard that announces itself as deviceType, one of a
// family's four; null for any other number.
inline std::unique_ptr<sim::SimKeyboard> KeyboardOfType(int deviceType)
{
    for (const sim::ModelFamily& family : sim::kModelFamilies) {
        const int variant = deviceType - family.firstDeviceType;
        if (variant >= 0 && variant < 4)
            return std::make_unique<sim::SimKeyboard>(
                sim::KeyboardIdentity(family.productIds[static_cast<std::size_t>(variant)]));
    }
    return nullptr;
}

// A host end of the transport, speaking raw datagrams.
class RawHost {
public:
    explicit RawHost(const std::string& socketPath)
    {
        fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
        if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            close(fd);
            fd = -1;
        }
    }
    ~RawHost()
    {
        if (fd >= 0)
            close(fd);
    }
    bool connected() const { return fd >= 0; }
    // Sends the 65-byte report: id 0, then the payload.
    bool Send(const sim::Report& payload)
    {
        std::uint8_t report[65] = {};
        std::copy(payload.begin(), payload.end(), report + 1);
        return SendRaw(report, sizeof report);
    }
    bool SendRaw(const std::uint8_t* bytes, std::size_t size)
    {
        return send(fd, bytes, size, MSG_NOSIGNAL) == static_cast<ssize_t>(size);
    }
    // One datagram; -1 on time-out or error, 0 at the end, else its size.
    int Receive(sim::Report& payload, int timeoutMs = 2000)
    {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, timeoutMs) <= 0)
            return -1;
        std::uint8_t buffer[128];
        const ssize_t n = recv(fd, buffer, sizeof buffer, MSG_TRUNC);
        if (n > 0)
            std::copy_n(buffer, std::min<std::size_t>(static_cast<std::size_t>(n), payload.size()), payload.begin());
        return static_cast<int>(n);
    }
    std::vector<sim::Report> ReceiveUntil(std::uint8_t endMarker, std::size_t limit = 2000)
    {
        std::vector<sim::Report> out;
        sim::Report r{};
        while (out.size() < limit && Receive(r) == 64) {
            out.push_back(r);
            if (r[1] == endMarker || r[0] == endMarker)
                break;
        }
        return out;
    }
    int fd = -1;
};

struct PostedMessage {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const PostedMessage&) const = default;
};

// Installs itself as the process's message sink for its lifetime.
class MessageRecorder {
public:
    MessageRecorder()
    {
        platform::SetMessageSink([this](HWND w, UINT m, WPARAM wp, LPARAM lp) {
            std::lock_guard lock(mutex);
            messages.push_back({w, m, wp, lp});
            return true;
        });
    }
    ~MessageRecorder() { platform::SetMessageSink(nullptr); }
    std::vector<PostedMessage> Take()
    {
        std::lock_guard lock(mutex);
        return std::exchange(messages, {});
    }
    // The wParams of the progress messages posted to window, in order.
    std::vector<WPARAM> Progress(HWND window)
    {
        std::vector<WPARAM> out;
        for (const PostedMessage& m : Take()) {
            EXPECT_EQ(m.window, window);
            EXPECT_EQ(m.message, WM_TRANSFER_PROGRESS);
            EXPECT_EQ(m.lParam, 0);
            out.push_back(m.wParam);
        }
        return out;
    }

private:
    std::mutex mutex;
    std::vector<PostedMessage> messages;
};

inline sim::Report Payload(std::initializer_list<std::uint8_t> bytes)
{
    sim::Report r{};
    std::copy(bytes.begin(), bytes.end(), r.begin());
    return r;
}

} // namespace simtest
