#pragma once

#include "device/CKeyboardUtil.h"

#include <string>

// The keyboard's interface, opened on its path, with the two one-report
// questions.
class CQerlUtil : public CKeyboardUtil {
public:
    // Keeps an invalid handle when the open fails (held elsewhere, no
    // permission): every exchange then fails at its first write.
    explicit CQerlUtil(const std::wstring& path);
    CQerlUtil() = default;

    virtual bool readVersion(wchar_t* text);
    virtual bool readTrack(wchar_t* values, int key);
};

// R[2..63] as text, one byte one character (Latin-1); no terminator.
void ReplyToText(const std::uint8_t* reply, wchar_t* text);
