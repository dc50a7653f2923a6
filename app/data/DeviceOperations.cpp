/*
 * Converts each key's mode, code and step list to and from the flat int arrays the device library
 * exchanges, and wraps each exchange in a DeviceOperationJob. The constructor snapshots what a
 * write sends. Run performs the exchanges and keeps what it receives only in the job's own
 * vectors, and ApplyTo copies that into CAppData only when Run succeeded. Each array starts with a
 * format tag: 0 holds a count and codes, 1 a delay, count and codes, and 2 a macro header of play
 * mode, cycles, interval flag, delay and step count before the codes.
 */
#include "app/data/DeviceOperations.h"

#include "app/data/DeviceModels.h"
#include "app/data/KeyCatalog.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kDoubleClick = 199;
constexpr int kMouseLeft = 130;
// One slot per level for each of the 108 keys ReadKeys always reads, indexed level * 108 + key -
// 1.
constexpr int kTableSlots = kLevels * 108;
constexpr int kAppendRow = 20000;

// Maps the first count step texts through the catalog. count must not exceed steps.Count(), which
// each caller ensures by clamping n to it.
std::vector<int> CodesOf(const CAppData& catalog, const CPagedList& steps, int count)
{
    std::vector<int> codes;
    codes.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        codes.push_back(catalog.StepCode(steps.Texts[static_cast<std::size_t>(i)]));
    return codes;
}

// The decoder builds combo lists with a view of 6 rows, and emulate and macro lists with 9.
CPagedList NewList(int sizeOfView)
{
    CPagedList list;
    list.SizeOfView = sizeOfView;
    list.Clear();
    return list;
}

} // namespace

// Measures a definition from its own header, so the reader copies no stale tail. Format 0 uses 2 +
// count, format 1 uses 3 + count, and format 2 uses 6 + count when the interval flag a[3] is 0,
// else 6 + 2 * count. Unknown formats take 2. Negative counts count as 0 and the result never
// exceeds length. For example, {2,0,1,1,0,3,...} gives 6 + 2 * 3 = 12.
int KeyDefinitionLength(const int* a, int length)
{
    if (length < 2)
        return length;
    // Uses long long so that a huge count from the device cannot overflow before the clamp to
    // length.
    long long n = 0;
    switch (a[0]) {
    case 0: n = 2LL + std::max(0, a[1]); break;
    case 1: n = length >= 3 ? 3LL + std::max(0, a[2]) : length; break;
    case 2:
        if (length < 6)
            return length;
        // Every step format but 0 holds a delay after each step, as the
        // decode reads it.
        n = 6LL + (a[3] == 0 ? 1LL : 2LL) * std::max(0, a[5]);
        break;
    default: n = 2; break;
    }
    return static_cast<int>(std::min<long long>(n, length));
}

int ModeOfCode(int code)
{
    // Agrees with DefaultKeyMode for codes 1 through 221. Unlike it, this returns KEYMODE_KEY for
    // 0 and for codes above 221.
    if (code >= 75 && code <= 77)
        return KEYMODE_POWER;
    if (code >= 108 && code <= 125)
        return KEYMODE_MEDIA;
    if ((code >= 126 && code <= 134) || code == 157 || code == 158 || code == 173 || code == 198)
        return KEYMODE_MOUSE;
    if ((code >= 135 && code <= 197) || code == 203 || (code >= 205 && code <= 209))
        return KEYMODE_FUNCTION;
    return KEYMODE_KEY;
}

int BuildKeyConfigArray(const CAppData& catalog, int mode, int hwCode, const CPagedList& steps,
                        std::vector<int>& array)
{
    // A too-small array is replaced by a zeroed one of full size. A big-enough one is reused
    // without clearing, so ints past the returned count may hold an earlier key's data, and
    // callers keep only the returned count plus one.
    if (array.size() < static_cast<std::size_t>(kKeyConfigArraySize))
        array.assign(kKeyConfigArraySize, 0);
    int* a = array.data();
    // A mode of 0 or below means unassigned: nothing is written, and the 0 tells the caller to
    // skip the key.
    if (mode <= 0)
        return 0;

    int n = steps.Count();
    switch (mode) {
    case KEYMODE_COMBO: {
        // Leaves room for the two header ints.
        n = std::min(n, kKeyConfigArraySize - 2);
        const auto codes = CodesOf(catalog, steps, n);
        a[0] = 0;
        a[1] = n;
        std::copy(codes.begin(), codes.end(), a + 2);
        return n + 2;
    }
    case KEYMODE_MACRO: {
        // Room for the codes and the delay the library reads after the last step.
        n = std::min(n, kKeyConfigArraySize - 7);
        if (!steps.IsAutoInterval && n > 0 && n < steps.Count() && n % 2 == 0)
            --n; // a cut list still ends with a step, never with a lone delay
        const auto codes = CodesOf(catalog, steps, n);
        a[0] = 2;
        a[1] = steps.PlayMode;
        // Cycles are sent only for play mode 0; other modes send 0.
        a[2] = steps.PlayMode == 0 ? steps.Cycles : 0;
        a[3] = steps.IsAutoInterval ? 0 : 1;
        a[4] = steps.IsAutoInterval ? steps.Delay : 0;
        // Step count. With a fixed interval the list alternates step, delay, step, so 5 items hold
        // (5 + 1) / 2 = 3 steps. With auto interval every item is a step.
        a[5] = steps.IsAutoInterval ? n : (n + 1) / 2;
        std::copy(codes.begin(), codes.end(), a + 6);
        // Zeroes the int after the codes. With n capped at 65529, the index is at most 65535 and
        // still lies inside the array. The returned count excludes this int.
        a[n + 6] = 0;
        return n + 6;
    }
    case KEYMODE_EMULATE: {
        // Three header ints: tag 1, delay, count.
        n = std::min(n, kKeyConfigArraySize - 3);
        const auto codes = CodesOf(catalog, steps, n);
        a[0] = 1;
        a[1] = steps.Delay;
        a[2] = n;
        std::copy(codes.begin(), codes.end(), a + 3);
        return n + 3;
    }
    default:
        // Every other positive mode is one hardware code, with the double-click code expanded.
        return SingleCodeKeyConfigArray(hwCode, a);
    }
}

int SingleCodeKeyConfigArray(int hwCode, int* a)
{
    // A double click goes out as a two-code combo of the left button, and DecodeKeyConfigArray
    // maps that exact pair back to kDoubleClick.
    if (hwCode == kDoubleClick) {
        a[0] = 0;
        a[1] = 2;
        a[2] = kMouseLeft;
        a[3] = kMouseLeft;
        return 4;
    }
    a[0] = 0;
    a[1] = 1;
    a[2] = hwCode;
    return 3;
}

void DecodeKeyConfigArray(const CAppData& catalog, const int* a, int length, int& mode, int& hwCode,
                          CPagedList& steps)
{
    // Reads below 0 or at or past length return 0, so a short array decodes without reading
    // outside it. Indices are long long, so 6 + 2 * k cannot overflow for counts near INT_MAX.
    auto at = [&](long long i) { return i >= 0 && i < length ? a[i] : 0; };
    auto append = [&](CPagedList& list, const std::wstring& text) { list.InsertRow(kAppendRow, text); };

    switch (at(0)) {
    case 0: {
        const int count = at(1);
        // Count 0 clears the mode but leaves hwCode and steps untouched.
        if (count == 0) {
            mode = KEYMODE_NONE;
        } else if (count == 1) {
            hwCode = at(2);
            mode = ModeOfCode(hwCode);
        } else if (count == 2 && at(2) == kMouseLeft && at(3) == kMouseLeft) {
            mode = KEYMODE_MOUSE;
            hwCode = kDoubleClick;
        } else {
            CPagedList list = NewList(6);
            // Stops at the array's end, so a count larger than the data yields only the codes
            // present, and a negative count yields an empty combo list.
            for (long long i = 0; i < count && 2 + i < length; ++i)
                append(list, catalog.DeviceKeyName(at(2 + i)));
            mode = KEYMODE_COMBO;
            steps = list;
        }
        break;
    }
    case 1: {
        const int count = at(2);
        if (count == 0) {
            mode = KEYMODE_NONE;
            break;
        }
        CPagedList list = NewList(9);
        list.Delay = at(1);
        for (long long i = 0; i < count && 3 + i < length; ++i)
            append(list, catalog.DeviceKeyName(at(3 + i)));
        mode = KEYMODE_EMULATE;
        steps = list;
        break;
    }
    case 2: {
        const int count = at(5);
        if (count == 0) {
            mode = KEYMODE_NONE;
            break;
        }
        CPagedList list = NewList(9);
        list.PlayMode = at(1);
        list.Cycles = at(2);
        // Interval flag 0 means auto interval, matching BuildKeyConfigArray, which writes 0 for
        // auto.
        list.IsAutoInterval = at(3) == 0;
        list.Delay = at(4);
        if (list.IsAutoInterval) {
            for (long long k = 0; k < count && 6 + k < length; ++k)
                append(list, catalog.DeviceKeyName(at(6 + k)));
        } else {
            // Fixed-interval layout: the delay before step k sits at 5 + 2k, so the list rebuilds
            // as step, delay, step. With count 2, a[6] is a step, a[7] a delay, a[8] a step and
            // a[9] the trailing delay. If the array runs out first, k stays below count and no
            // trailing delay is added.
            long long k = 0;
            for (; k < count && 6 + 2 * k < length; ++k) {
                if (k > 0)
                    append(list, keycatalog::DelayStepText(at(5 + 2 * k)));
                append(list, catalog.DeviceKeyName(at(6 + 2 * k)));
            }
            // A recorded macro ends with the pause before it plays again; a
            // list ending with a step was sent with none.
            if (k == count && at(5 + 2 * k) != 0)
                append(list, keycatalog::DelayStepText(at(5 + 2 * k)));
        }
        mode = KEYMODE_MACRO;
        steps = list;
        break;
    }
    default:
        mode = KEYMODE_NONE;
        break;
    }
}

// Clamps the counts so that loops stay within 108 key columns and kLevels levels. Unknown types
// give 0, so a write for them sends no key or value.
DeviceOperationJob::DeviceOperationJob(const CAppData& app, int op)
    : operation(op), deviceType(app.DeviceType), keyCount(std::clamp(KeyCount(app.DeviceType), 0, 108)),
      levelCount(std::clamp(LevelCount(app.DeviceType), 0, kLevels))
{
    switch (operation) {
    case OP_WRITE_KEYS: {
        std::vector<int> array;
        for (int level = 0; level < levelCount; ++level) {
            for (int key = 1; key <= keyCount; ++key) {
                // The same array is reused for every key; BuildKeyConfigArray sizes it once.
                const int ints = BuildKeyConfigArray(app, app.Mode[key][level], app.HWCode[key][level],
                                                     app.ComboKey[key][level], array);
                if (ints <= 0)
                    continue;
                // The library reads one delay past a macro's last step.
                const int kept = std::min(ints + 1, kKeyConfigArraySize);
                // Keeps ints + 1 values (capped at the array size), while ints stays the count
                // passed to the library.
                keysToSend.push_back({level, key, ints, std::vector<int>(array.begin(), array.begin() + kept)});
            }
        }
        break;
    }
    case OP_WRITE_LIGHT:
    case OP_WRITE_TRIGGERS:
        // Always holds kKeySlots triples; slots of keys past keyCount stay 0.
        valuesToSend.assign(kKeySlots * 3, 0);
        for (int key = 1; key <= keyCount; ++key) {
            int* triple = &valuesToSend[static_cast<std::size_t>(3 * (key - 1))];
            if (operation == OP_WRITE_LIGHT) {
                std::copy(app.KeyLightTable[key], app.KeyLightTable[key] + 3, triple);
            } else {
                triple[0] = app.KeyTriggerTable[key].TriggerUp;
                triple[1] = app.KeyTriggerTable[key].TriggerDown;
                triple[2] = app.KeyTriggerTable[key].TriggerThreshold;
            }
        }
        break;
    default:
        break;
    }
}

DeviceOperationJob::~DeviceOperationJob() = default;

bool DeviceOperationJob::WriteKeys(CQerlHWI& device, HWND progress)
{
    // Called before the definitions are staged; all of them are staged before the single write
    // call.
    device.prepare();
    for (auto& definition : keysToSend)
        device.setKeyConfiguration(definition.level, definition.key, definition.array.data(), definition.ints);
    return device.writeKeyConfigurationToDev(progress, keyCount, levelCount);
}

bool DeviceOperationJob::ReadKeys(CQerlHWI& device, HWND progress)
{
    // A failed read still fills receivedKeys, but Run stops, and ApplyTo discards the result
    // because succeeded stays false.
    const bool ok = device.readKeyDefinationFromDev(progress);
    std::vector<int> array(kKeyConfigArraySize, 0);
    // Reads every level and all 108 key slots whatever the model, unlike writes, which stop at
    // keyCount and levelCount.
    receivedKeys.assign(kTableSlots, {});
    // The library writes only what a definition holds; what the previous key
    // left past that must not read as this key's steps.
    int previous = 0;
    for (int level = 0; level < kLevels; ++level) {
        for (int key = 1; key <= 108; ++key) {
            // Clears only what the previous definition used, at least 8 ints, instead of all
            // 65,536 per key. For example, after a 12-int macro, the first 12 ints are zeroed.
            std::fill(array.begin(), array.begin() + std::max(previous, 8), 0);
            device.getKeyConfiguration(level, key, array.data(), kKeyConfigArraySize);
            const int length = KeyDefinitionLength(array.data(), kKeyConfigArraySize);
            previous = length;
            receivedKeys[static_cast<std::size_t>(level * 108 + key - 1)].assign(array.begin(), array.begin() + length);
        }
    }
    // These flags tell ApplyTo which received buffers hold data.
    readKeys = true;
    return ok;
}

bool DeviceOperationJob::ReadLight(CQerlHWI& device)
{
    const bool ok = device.readKeyLightFromDev();
    receivedLight.assign(kKeySlots * 3, 0);
    // Fills all kKeySlots triples; ApplyTo copies only keys 1..108.
    device.getKeyboardLightArea(receivedLight.data());
    readLight = true;
    return ok;
}

bool DeviceOperationJob::ReadTriggers(CQerlHWI& device)
{
    const bool ok = device.readKeyTriggerFromDev();
    receivedTriggers.assign(kKeySlots * 3, 0);
    device.getKeyTriggerValue(receivedTriggers.data());
    readTriggers = true;
    return ok;
}

bool DeviceOperationJob::ReadCounters(CQerlHWI& device)
{
    // 108 counters, one per key slot, indexed key - 1.
    receivedCounters.assign(108, 0);
    const bool ok = device.getPressCounterFromDev(receivedCounters.data());
    readCounters = true;
    return ok;
}

bool DeviceOperationJob::Run(CQerlHWI& device, HWND progress, const std::function<void(int)>& wait)
{
    // A null wait makes every pause a no-op.
    auto pause = [&](int ms) {
        if (wait)
            wait(ms);
    };
    bool ok = false;
    switch (operation) {
    case OP_WRITE_KEYS:
        ok = WriteKeys(device, progress);
        pause(100);
        break;
    case OP_READ_ALL:
        // A failed read applies nothing, so there is no point in waiting
        // for the exchanges after it.
        ok = ReadKeys(device, progress);
        if (ok) {
            pause(100);
            ok = ReadLight(device);
        }
        // Trigger values are read only for types in the rapid-trigger ranges.
        if (ok && HasRapidTrigger(deviceType)) {
            pause(100);
            ok = ReadTriggers(device);
        }
        break;
    case OP_WRITE_LIGHT:
        ok = device.setKeyboardLightArea(valuesToSend.data(), keyCount);
        break;
    case OP_WRITE_TRIGGERS:
        ok = device.writeKeyTriggerToDev(valuesToSend.data(), keyCount);
        break;
    case OP_READ_COUNTERS:
        ok = ReadCounters(device);
        break;
    case OP_READ_LIGHT:
        ok = ReadLight(device);
        break;
    case OP_READ_TRIGGERS:
        ok = ReadTriggers(device);
        break;
    default:
        return succeeded = false;
    }
    // Single-exchange operations post WM_TRANSFER_PROGRESS with wParam 150 here. The key
    // operations receive progress and report through the library calls.
    if (operation != OP_WRITE_KEYS && operation != OP_READ_ALL && progress) {
        PostMessage(progress, WM_TRANSFER_PROGRESS, 150, 0);
        pause(100);
    }
    // ApplyTo checks this flag. A read-all that read keys but then failed on light applies nothing
    // at all.
    succeeded = ok;
    return ok;
}

void DeviceOperationJob::ApplyTo(CAppData& app) const
{
    // A failed read leaves the user's tables as they were.
    if (!succeeded)
        return;
    if (readKeys) {
        for (int level = 0; level < kLevels; ++level) {
            for (int key = 1; key <= 108; ++key) {
                const auto& array = receivedKeys[static_cast<std::size_t>(level * 108 + key - 1)];
                // Decodes straight into the user's tables; fields a definition leaves out keep
                // their values.
                DecodeKeyConfigArray(app, array.data(), static_cast<int>(array.size()), app.Mode[key][level],
                                     app.HWCode[key][level], app.ComboKey[key][level]);
            }
        }
    }
    if (readLight) {
        for (int key = 1; key <= 108; ++key)
            for (int c = 0; c < 3; ++c)
                app.KeyLightTable[key][c] = receivedLight[static_cast<std::size_t>(3 * (key - 1) + c)];
    }
    if (readTriggers) {
        for (int key = 1; key <= 108; ++key) {
            const int* triple = &receivedTriggers[static_cast<std::size_t>(3 * (key - 1))];
            app.KeyTriggerTable[key] = {triple[0], triple[1], triple[2]};
        }
    }
    if (readCounters) {
        for (int key = 1; key <= 108; ++key)
            app.KeyCounter[key] = receivedCounters[static_cast<std::size_t>(key - 1)];
        app.UpdatePressedKeys();
    }
}

bool RunDeviceOperation(CAppData& app, int operation, HWND progress, const std::function<void(int)>& wait)
{
    // Prepare, run and apply all happen on the calling thread.
    DeviceOperationJob job(app, operation);
    if (!job.IsValid())
        return false;
    const bool ok = job.Run(app.Device, progress, wait);
    // Called even after a failure; ApplyTo returns early then.
    job.ApplyTo(app);
    return ok;
}
