#pragma once

#include "device/CKeyDefine.h"

#include <vector>

// Codes typed one after the other with one interval: emulated typing.
class CContinousKeyDefine : public CKeyDefine {
public:
    CContinousKeyDefine(int key, int layer) : CKeyDefine(key, layer, 1) {}
    bool encode(std::uint8_t* out, int reportSize, int* encodedSize, int* headerSize) override;
    bool decode(const std::uint8_t* in, int reportSize, int totalSize) override;
    void toConfigArray(int* A, int size) const override;

    int interval = 0;
    std::vector<int> codes;
};
