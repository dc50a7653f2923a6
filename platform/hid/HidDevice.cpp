#include "platform/hid/HidDevice.h"

#include "platform/hid/HidInterfaces.h"
#include "platform/hid/HidOpenFailure.h"

#include <fcntl.h>
#include <linux/sockios.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <utility>

namespace platform::hid {
namespace {

OpenFailure FailureOf(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return OpenFailure::NoPermission;
    case EWOULDBLOCK:
        return OpenFailure::Busy;
    default:
        return OpenFailure::Other;
    }
}

int OpenHidraw(const std::string& node)
{
    int fd = ::open(node.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        SetLastOpenFailure(FailureOf(errno));
        return -1;
    }
    // Windows opens the interface with read sharing only: a second holder
    // (another copy of the program) gets an invalid handle.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        SetLastOpenFailure(errno == EWOULDBLOCK ? OpenFailure::Busy : FailureOf(errno));
        ::close(fd);
        return -1;
    }
    return fd;
}

int ConnectSocket(const std::string& file)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (file.size() >= sizeof address.sun_path) {
        SetLastOpenFailure(OpenFailure::Other);
        return -1;
    }
    std::memcpy(address.sun_path, file.c_str(), file.size() + 1);
    int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        SetLastOpenFailure(OpenFailure::Other);
        return -1;
    }
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        SetLastOpenFailure(FailureOf(errno));
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

HidDevice::~HidDevice()
{
    close();
}

HidDevice::HidDevice(HidDevice&& other) noexcept
    : fd(std::exchange(other.fd, -1)), socket(other.socket)
{
}

HidDevice& HidDevice::operator=(HidDevice&& other) noexcept
{
    if (this != &other) {
        close();
        fd = std::exchange(other.fd, -1);
        socket = other.socket;
    }
    return *this;
}

HidDevice HidDevice::Open(const std::wstring& path)
{
    HidDevice device;
    // The path is looked up in the layer's own listing, never taken apart.
    for (const auto& entry : ListHidInterfaces()) {
        if (entry.path != path)
            continue;
        device.socket = entry.simulated;
        device.fd = entry.simulated ? ConnectSocket(entry.node) : OpenHidraw(entry.node);
        if (device.fd >= 0)
            SetLastOpenFailure(OpenFailure::None);
        return device;
    }
    SetLastOpenFailure(OpenFailure::Other);
    return device;
}

bool HidDevice::write(const std::uint8_t* report, std::size_t length)
{
    if (fd < 0 || !report)
        return false;
    for (;;) {
        // MSG_NOSIGNAL: a keyboard that went away fails the write instead
        // of killing the process.
        ssize_t n = socket ? ::send(fd, report, length, MSG_NOSIGNAL) : ::write(fd, report, length);
        if (n < 0 && errno == EINTR)
            continue;
        return n == static_cast<ssize_t>(length);
    }
}

bool HidDevice::readPayload(std::uint8_t* payload, int timeoutMs)
{
    if (fd < 0 || !payload)
        return false;
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd entry{fd, POLLIN, 0};
        int ready = ::poll(&entry, 1, static_cast<int>(std::max<long long>(0, left.count())));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        // One byte more than a report: hidraw hands out the payload only,
        // and anything longer is cut to the payload.
        std::uint8_t buffer[kPayloadSize + 1];
        ssize_t n = socket ? ::recv(fd, buffer, sizeof buffer, 0) : ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false; // error, or the other side closed
        std::size_t taken = std::min<std::size_t>(static_cast<std::size_t>(n), kPayloadSize);
        std::memcpy(payload, buffer, taken);
        std::memset(payload + taken, 0, kPayloadSize - taken);
        return true;
    }
}

void HidDevice::drainInput()
{
    if (fd < 0)
        return;
    // Bounded, so a device that keeps sending cannot hold the caller here.
    for (int i = 0; i < 4096; ++i) {
        pollfd entry{fd, POLLIN, 0};
        if (::poll(&entry, 1, 0) <= 0 || !(entry.revents & POLLIN))
            return;
        std::uint8_t buffer[kPayloadSize + 1];
        ssize_t n = socket ? ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT)
                           : ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return;
    }
}

bool HidDevice::hungUp() const
{
    if (fd < 0)
        return false;
    // No events asked: only the hang-up and error flags come back.
    pollfd entry{fd, 0, 0};
    return ::poll(&entry, 1, 0) > 0 && (entry.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

bool HidDevice::awaitDelivery(int timeoutMs)
{
    if (fd < 0)
        return false;
    using Clock = std::chrono::steady_clock;
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    int lastQueued = -1;
    // A keyboard reading along takes what is left within a fraction of a
    // millisecond: short naps first, so the exchange does not outlast it.
    constexpr long kLongestNapNs = 1000000;
    long napNs = 10000;
    for (;;) {
        // Bytes written that the keyboard has not read yet; a hidraw write
        // leaves none behind.
        int queued = 0;
        if (socket && ::ioctl(fd, SIOCOUTQ, &queued) != 0)
            return false;
        // Looked at after the queue: a keyboard that hangs up is flagged
        // before what it left unread is thrown away, so an empty queue with
        // no hang-up means the reports were read.
        pollfd entry{fd, 0, 0};
        if (::poll(&entry, 1, 0) < 0 && errno != EINTR)
            return false;
        if (entry.revents & (POLLHUP | POLLERR | POLLNVAL))
            return false;
        if (queued == 0)
            return true;
        // A keyboard still reading gets its time from its last report taken.
        if (queued != lastQueued) {
            lastQueued = queued;
            deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        } else if (Clock::now() >= deadline) {
            return false;
        }
        // No events asked: wakes early only on a hang-up.
        const timespec nap{0, napNs};
        ::ppoll(&entry, 1, &nap, nullptr);
        napNs = std::min(2 * napNs, kLongestNapNs);
    }
}

void HidDevice::close()
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace platform::hid
