/*
 * Turns 64-byte payloads into 65-byte reports with report id 0 in front, and reads payloads back
 * within the transport's time limit; a final payload counts only once its delivery is confirmed.
 */
#include "device/CKeyboardUtil.h"

#include "device/DeviceProtocol.h"

#include <algorithm>
#include <cstring>

using namespace keshkb;

namespace {
// What every caller passes; the transport's 2 s limit applies first.
constexpr int kCallerTimeout = 100000;
}

bool CKeyboardUtil::write(const std::uint8_t* report, int length)
{
    // A length of 0 or less fails without touching the handle.
    return length > 0 && handle.write(report, static_cast<size_t>(length));
}

bool CKeyboardUtil::read(std::uint8_t* payload, int* length, int timeout)
{
    std::uint8_t buffer[kPayloadSize];
    // A timeout of 0 or less, or one above the transport's limit, waits the transport's limit.
    const int limit = timeout > 0 ? std::min(timeout, platform::hid::kReadTimeoutMs)
                                  : platform::hid::kReadTimeoutMs;
    if (!payload || !length || !handle.readPayload(buffer, limit))
        return false;
    // Only *length bytes, cut to 0..64, are copied out; *length is then 64, whatever was asked.
    std::memcpy(payload, buffer, static_cast<size_t>(std::clamp(*length, 0, kPayloadSize)));
    *length = kPayloadSize;
    return true;
}

void CKeyboardUtil::drainInput()
{
    handle.drainInput();
}

bool CKeyboardUtil::confirmDelivery()
{
    return handle.awaitDelivery(platform::hid::kReadTimeoutMs);
}

bool CKeyboardUtil::sendRequest(std::uint8_t command, std::uint8_t argument)
{
    drainInput();
    std::uint8_t payload[kPayloadSize] = {};
    payload[1] = command;
    payload[2] = argument;
    return sendPayload(payload);
}

bool CKeyboardUtil::sendPayload(const std::uint8_t* payload)
{
    std::uint8_t report[kReportSize] = {};
    // report[0] stays 0, the report id.
    std::memcpy(report + 1, payload, kPayloadSize);
    return write(report, kReportSize);
}

bool CKeyboardUtil::sendFinalPayload(const std::uint8_t* payload)
{
    return sendPayload(payload) && confirmDelivery();
}

bool CKeyboardUtil::readPayload(std::uint8_t* payload)
{
    int length = kPayloadSize;
    return read(payload, &length, kCallerTimeout);
}
