// What normal and continuous definitions share: a record of one report whose
// codes follow their count, in the record and in the KeyConfigArray alike.
#pragma once

#include "device/CKeyDefine.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

// The encode steps both take before their own bytes: answers the size query
// (out null) or clears the caller's buffer and writes the record's head.
// True when the record's own bytes are to follow.
bool BeginOneReportRecord(const CKeyDefine& define, std::uint8_t* out, int reportSize, int* encodedSize,
                          int* headerSize, int headerBytes);

// The count byte at countAt and the codes after it, at most maxCodes.
void EncodeCodeList(std::uint8_t* out, int countAt, const std::vector<int>& codes, int maxCodes);

// The codes of a received record: the count at countAt, at most maxCodes,
// the codes after it. A byte past totalSize reads as 0.
std::vector<int> DecodeCodeList(const std::uint8_t* in, int totalSize, int countAt, int maxCodes);

// A[0..countAt - 1] as given, then the count and the codes, cut to size
// ints; the empty form when not even the count fits.
void CodeListToConfigArray(int* A, int size, std::initializer_list<int> head, const std::vector<int>& codes);
