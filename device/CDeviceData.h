// What the library holds of the open keyboard, and the multi-report
// exchanges that fill it or send it.
#pragma once

#include "device/CKeyDefine.h"
#include "device/DeviceProtocol.h"
#include "platform/base/PlatformBase.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CKeyboardUtil;

class CDeviceData {
public:
    explicit CDeviceData(CKeyboardUtil* device);

    bool readKeys(HWND progress);
    // The writes get no reply: each is done once a keyboard still there has
    // taken its end report.
    bool writeKeys(HWND progress, int keyCount, int layerCount);
    bool readLight();
    bool readTrigger();
    bool readPressCounters();
    bool writeLight(int keyCount);
    bool writeTrigger(int keyCount);

    std::uint32_t counter(int index) const; // key index + 1 = key number

    CKeyboardUtil* device; // not owned
    // Slot (layer - 1) * 108 + key - 1; null holds no definition.
    std::vector<std::unique_ptr<CKeyDefine>> keys;
    std::array<std::uint8_t, keshkb::kTableBytes> light{};
    std::array<std::uint8_t, keshkb::kTableBytes> trigger{};
    std::array<std::uint8_t, keshkb::kCounterBytes> counterBytes{};

private:
    bool readChunks(std::uint8_t request, std::uint8_t chunkMark, std::uint8_t endMark,
                    std::uint8_t* table, int tableSize);
    bool writeChunks(std::uint8_t request, std::uint8_t chunkMark, std::uint8_t endMark,
                     const std::uint8_t* table, int count);
    bool sendSlot(int layer, int key);
};
