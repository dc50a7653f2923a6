#include "device/CQerlUtil.h"

#include "device/DeviceProtocol.h"

using namespace keshkb;

namespace {
constexpr int kTextBytes = 62;
// The travel is asked every 100 ms on the GUI thread: a keyboard that has
// not answered within half a second is taken as gone, so the window never
// stands still for longer.
constexpr int kTrackReplyTimeoutMs = 500;
}

CQerlUtil::CQerlUtil(const std::wstring& path)
{
    handle = platform::hid::HidDevice::Open(path);
}

void ReplyToText(const std::uint8_t* reply, wchar_t* text)
{
    for (int i = 0; i < kTextBytes; ++i)
        text[i] = static_cast<wchar_t>(reply[2 + i]);
}

bool CQerlUtil::readVersion(wchar_t* text)
{
    std::uint8_t reply[kPayloadSize];
    if (!text || !sendRequest(CMD_READ_VERSION) || !readPayload(reply))
        return false;
    ReplyToText(reply, text);
    return true;
}

bool CQerlUtil::readTrack(wchar_t* values, int key)
{
    std::uint8_t reply[kPayloadSize];
    int length = kPayloadSize;
    if (!values || !sendRequest(CMD_READ_TRACK, static_cast<std::uint8_t>(key)) ||
        !read(reply, &length, kTrackReplyTimeoutMs))
        return false;
    ReplyToText(reply, values);
    return true;
}
