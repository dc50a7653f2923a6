#pragma once

#include "device/CKeyDefine.h"

#include <vector>

// One code or several pressed together: single keys, combinations and every
// function code.
class CNormalKeyDefine : public CKeyDefine {
public:
    CNormalKeyDefine(int key, int layer) : CKeyDefine(key, layer, 0) {}
    bool encode(std::uint8_t* out, int reportSize, int* encodedSize, int* headerSize) override;
    bool decode(const std::uint8_t* in, int reportSize, int totalSize) override;
    void toConfigArray(int* A, int size) const override;

    std::vector<int> codes;
};
