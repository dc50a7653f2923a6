// The firmware transfer: an Intel-HEX text, checked whole, then one report
// per record line.
#pragma once

#include "platform/base/PlatformBase.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

class CKeyboardUtil;

using FirmwarePayload = std::array<std::uint8_t, 64>;

// The report payload of one record: 0x00, 0x3A, then the bytes the digit
// pairs give (a non-hex digit counts as 0, a lone last digit as its high
// nibble), at most 62 of them.
FirmwarePayload DecodeHexRecord(std::string_view digits);

// Checks the whole text (up to its NUL or length characters) and gives the
// payload of every record. False, with nothing to send, when any record
// line is malformed (no ':', a non-hex digit, an odd digit count, a count
// byte not matching, a wrong checksum, more than 62 bytes) or a blank line
// stands before a record. CR, LF and CR LF all end a line. records may be
// null for the check alone.
bool ParseFirmwareText(const char* text, int length, std::vector<FirmwarePayload>* records);

// The progress value after sent of total records: 0..150.
int FirmwareProgress(int sent, int total);

// Sends the checked text's records; posts WM_TRANSFER_PROGRESS whenever the
// value grows. False when the text is refused, a write fails or the
// keyboard has not taken the last record.
bool SendFirmwareHex(HWND progress, const char* hexText, CKeyboardUtil* device, int length);
