#pragma once

#include "device/CKeyDefine.h"

#include <vector>

// A macro: steps with or without their own delay, spread over as many
// 64-byte segments as its data needs.
class CMacroKeyDefine : public CKeyDefine {
public:
    CMacroKeyDefine(int key, int layer) : CKeyDefine(key, layer, 2) {}
    bool encode(std::uint8_t* out, int reportSize, int* encodedSize, int* headerSize) override;
    bool decode(const std::uint8_t* in, int reportSize, int totalSize) override;
    void toConfigArray(int* A, int size) const override;

    void setStepCount(int n);
    int stepCount() const { return static_cast<int>(codes.size()); }
    // Steps that fit the record: L is 16 bits on the keyboard.
    int encodedSteps() const;
    int dataLength() const; // L of the encoded record
    // Every step format but 0 gives each step its delay, in the record and
    // in the KeyConfigArray alike. The format travels as one byte, so that
    // byte decides: the steps always have the layout the keyboard reads.
    bool delayedSteps() const { return (stepFormat & 0xFF) != 0; }

    int stepFormat = 0; // 0 codes only, otherwise code and delay per step
    int repeatCount = 0;
    std::vector<int> delays;
    std::vector<int> codes;
    int commonDelay = 0;
};
