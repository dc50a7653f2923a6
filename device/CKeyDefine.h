// One key's definition on one layer: turns itself into the record the
// keyboard stores and fills itself from a record the keyboard sends back.
#pragma once

#include <cstdint>
#include <memory>

class CKeyDefine {
public:
    CKeyDefine(int key, int layer, int kind) : keyNumber(key), layerNumber(layer), kind(kind) {}
    virtual ~CKeyDefine() = default;
    CKeyDefine(const CKeyDefine&) = delete;
    CKeyDefine& operator=(const CKeyDefine&) = delete;

    // out null: size query, false. Otherwise *encodedSize is the capacity of
    // out (the queried size); nothing is written past it.
    virtual bool encode(std::uint8_t* out, int reportSize, int* encodedSize, int* headerSize) = 0;
    // in holds totalSize bytes: one record, or a macro's segments end to end.
    virtual bool decode(const std::uint8_t* in, int reportSize, int totalSize) = 0;
    // The KeyConfigArray form into A, never past size ints.
    virtual void toConfigArray(int* A, int size) const = 0;

    int keyNumber;
    int layerNumber;
    int kind; // 0 normal, 1 continuous, 2..4 macro (play mode 0..2)
};

// The definition a KeyConfigArray describes, for layer 1..9; null when A[0]
// names no kind. Never reads A at or past length: an int there reads as 0
// and counts are cut to the ints present.
std::unique_ptr<CKeyDefine> MakeKeyDefine(int layer, int key, const int* A, int length);

// A new, empty definition for a received record of kind; null for a kind
// the keyboard does not have.
std::unique_ptr<CKeyDefine> MakeKeyDefineOfKind(int layer, int key, int kind);

// The empty slot's KeyConfigArray form.
void WriteEmptyConfigArray(int* A, int size);
