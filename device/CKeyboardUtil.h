// The open interface's handle with one write and one read of a report.
// Virtual so a test or fuzz harness can stand in for the keyboard.
#pragma once

#include "platform/hid/HidDevice.h"

#include <cstdint>

class CKeyboardUtil {
public:
    CKeyboardUtil() = default;
    virtual ~CKeyboardUtil() = default;
    CKeyboardUtil(const CKeyboardUtil&) = delete;
    CKeyboardUtil& operator=(const CKeyboardUtil&) = delete;

    // One report of length bytes (65: report id 0 and the payload).
    virtual bool write(const std::uint8_t* report, int length);
    // One input report: min(*length, 64) payload bytes into payload and 64
    // in *length. timeout is in milliseconds, capped by the transport's own.
    virtual bool read(std::uint8_t* payload, int* length, int timeout);
    // Drops input a timed-out exchange left behind, so a new request meets
    // only its own replies.
    virtual void drainInput();
    // Waits until the keyboard has taken every report written so far; false
    // when it has gone (or stopped taking them) before.
    virtual bool confirmDelivery();

    // A request: payload byte 1 the command, byte 2 the argument, rest 0.
    bool sendRequest(std::uint8_t command, std::uint8_t argument = 0);
    // A report whose 64-byte payload is given.
    bool sendPayload(const std::uint8_t* payload);
    // The end report of an exchange the keyboard does not answer: the
    // exchange is done only once a keyboard still there has taken it, as a
    // write may only have queued it.
    bool sendFinalPayload(const std::uint8_t* payload);
    // Reads one 64-byte payload with the callers' time-out.
    bool readPayload(std::uint8_t* payload);

    // The keyboard this handle was opened on has gone.
    bool hungUp() const { return handle.hungUp(); }
    void close() { handle.close(); }

protected:
    platform::hid::HidDevice handle;
};
