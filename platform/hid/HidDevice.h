// One open HID interface: a hidraw node or a simulated keyboard's socket.
// Reports out are 65 bytes (report id 0 first); reports in are handed out as
// their 64-byte payload, whichever side they came from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform::hid {

// The keyboard answers within milliseconds; a silent one must not hang the
// calling thread.
constexpr int kReadTimeoutMs = 2000;
constexpr int kPayloadSize = 64;

class HidDevice {
public:
    HidDevice() = default;
    ~HidDevice();
    HidDevice(const HidDevice&) = delete;
    HidDevice& operator=(const HidDevice&) = delete;
    HidDevice(HidDevice&& other) noexcept;
    HidDevice& operator=(HidDevice&& other) noexcept;

    // Opens the interface the enumeration lists under path, exclusively.
    // Records the reason of a failure (LastOpenFailure); the result is then
    // an invalid device on which every write fails.
    static HidDevice Open(const std::wstring& path);

    bool valid() const { return fd >= 0; }
    bool write(const std::uint8_t* report, std::size_t length);
    // One input report's payload into payload[0..63]; a short report is
    // zero-filled. False on error, end of file or time-out.
    bool readPayload(std::uint8_t* payload, int timeoutMs);
    // Drops input still queued, e.g. a late reply to a timed-out request.
    void drainInput();
    // Whether the keyboard has taken every report written so far and is
    // still there. A hidraw write returns once its report went out (and fails
    // once the keyboard is unplugged); a socket only queues the report, so
    // here the queue is watched until the keyboard has read it. False when
    // the keyboard hangs up first or takes nothing for timeoutMs.
    bool awaitDelivery(int timeoutMs);
    // Whether the interface this handle was opened on has gone: the keyboard
    // was unplugged (or its simulation ended), even when one is listed again
    // since, which is another connection. Reads nothing; false when nothing
    // is open.
    bool hungUp() const;
    void close();

private:
    int fd = -1;
    bool socket = false;
};

} // namespace platform::hid
