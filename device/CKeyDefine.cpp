/*
 * Makes key definitions: MakeKeyDefineOfKind maps a received kind byte to an empty object, and
 * MakeKeyDefine fills one from a KeyConfigArray read through BoundedArray, so no int at or past
 * length is touched.
 */
#include "device/CKeyDefine.h"

#include "device/CContinousKeyDefine.h"
#include "device/CMacroKeyDefine.h"
#include "device/CNormalKeyDefine.h"

#include <algorithm>

namespace {

// A[i], or 0 past the caller's array.
struct BoundedArray {
    const int* A;
    int length;
    // Negative indices also read 0.
    int operator[](int i) const { return i >= 0 && i < length ? A[i] : 0; }
    // A count of items starting at first, cut to the ints present.
    int count(int value, int first) const { return std::clamp(value, 0, std::max(0, length - first)); }
};

} // namespace

std::unique_ptr<CKeyDefine> MakeKeyDefineOfKind(int layer, int key, int kind)
{
    std::unique_ptr<CKeyDefine> define;
    switch (kind) {
    case 0:
        define = std::make_unique<CNormalKeyDefine>(key, layer);
        break;
    case 1:
        define = std::make_unique<CContinousKeyDefine>(key, layer);
        break;
    case 2:
    case 3:
    case 4:
        define = std::make_unique<CMacroKeyDefine>(key, layer);
        // Kinds 2 to 4 are all macros; the kind is kept because it carries the play mode.
        define->kind = kind;
        break;
    default:
        break;
    }
    return define;
}

std::unique_ptr<CKeyDefine> MakeKeyDefine(int layer, int key, const int* A, int length)
{
    if (!A || length < 1)
        return nullptr;
    const BoundedArray a{A, length};
    switch (a[0]) {
    case 0: {
        auto define = std::make_unique<CNormalKeyDefine>(key, layer);
        // A[1] counts the codes that start at A[2]: with length 4 and A[1] = 5, only A[2] and A[3]
        // are copied.
        int n = a.count(a[1], 2);
        define->codes.assign(A + 2, A + 2 + n);
        return define;
    }
    case 1: {
        auto define = std::make_unique<CContinousKeyDefine>(key, layer);
        define->interval = a[1];
        // A[1] is the interval, and A[2] counts the codes that start at A[3].
        int n = a.count(a[2], 3);
        define->codes.assign(A + 3, A + 3 + n);
        return define;
    }
    case 2: {
        auto define = std::make_unique<CMacroKeyDefine>(key, layer);
        // The program passes play modes 0..2 only; any other plays as 0.
        int playMode = a[1];
        define->kind = playMode >= 0 && playMode <= 2 ? 2 + playMode : 2;
        define->repeatCount = a[2];
        define->stepFormat = a[3];
        define->commonDelay = a[4];
        int n = a[5];
        if (!define->delayedSteps()) {
            define->setStepCount(a.count(n, 6));
            for (int j = 0; j < define->stepCount(); ++j)
                define->codes[j] = a[6 + j];
        } else {
            // Each step's code must be present; the delay after the last
            // step may lie past length and then reads as 0.
            define->setStepCount(std::clamp(n, 0, std::max(0, (length - 5) / 2)));
            // Code and delay alternate from A[6]: length 9 with n = 3 gives (9 - 5) / 2 = 2 steps,
            // with codes A[6] and A[8] and delays A[7] and 0.
            for (int j = 0; j < define->stepCount(); ++j) {
                define->codes[j] = a[6 + 2 * j];
                define->delays[j] = a[7 + 2 * j];
            }
        }
        return define;
    }
    default:
        return nullptr;
    }
}

void WriteEmptyConfigArray(int* A, int size)
{
    // Kind 0 with a count of 0, which MakeKeyDefine reads back as a normal key with no codes.
    if (A && size > 0)
        A[0] = 0;
    if (A && size > 1)
        A[1] = 0;
}
