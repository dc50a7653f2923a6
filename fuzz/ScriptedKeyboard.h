// A keyboard that answers with the fuzz input, 64 bytes per report; the last
// one may be short, as a misbehaving device might send it. It takes every
// report the host writes.
#pragma once

#include "device/CQerlUtil.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

class ScriptedKeyboard : public CQerlUtil {
public:
    ScriptedKeyboard(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}
    bool write(const std::uint8_t*, int length) override { return length == 65; }
    bool read(std::uint8_t* payload, int* length, int) override
    {
        if (position >= size)
            return false;
        const std::size_t n = std::min<std::size_t>(64, size - position);
        std::memset(payload, 0, 64);
        std::memcpy(payload, data + position, n);
        position += n;
        *length = 64;
        return true;
    }
    void drainInput() override {}
    bool confirmDelivery() override { return true; }
    void rewind() { position = 0; }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t position = 0;
};
