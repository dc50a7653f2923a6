/*
 * Serves the program's keyboard calls. It opens the device that discovery finds, keeps a
 * CDeviceData over it, and converts the program's int arrays to and from the definitions and byte
 * tables it holds. Calls that use data, and every exchange with the device, hold the exchange
 * mutex; most wait for it, but ReadKeyboardVersion and ReadKeyTrack fail at once while it is
 * taken. Key configuration calls take a 0-based level and store it as layer level + 1.
 */
#include "device/KeshKBHWI.h"

#include "device/CDeviceData.h"
#include "device/CQerlUtil.h"
#include "device/FirmwareHex.h"
#include "device/KeyboardDiscovery.h"

#include <algorithm>

using namespace keshkb;

namespace {

using ExchangeLock = std::lock_guard<std::timed_mutex>;

bool ValidSlot(int level, int key)
{
    // level is 0-based and key 1-based, matching layer level + 1 in SlotIndex.
    return level >= 0 && level < kLayers && key >= 1 && key <= kKeys;
}

} // namespace

CQerlHWI::CQerlHWI() = default;

// Without a keyboard, both pointers stay null and every call that needs them fails.
CQerlHWI::CQerlHWI(CQerlUtil* keyboard) : device(keyboard), data(keyboard ? new CDeviceData(keyboard) : nullptr) {}

CQerlHWI::~CQerlHWI()
{
    __closeDev();
}

bool CQerlHWI::__createDev()
{
    ExchangeLock lock(exchange);
    // An open device is kept, so a second call does not open another.
    if (device)
        return true;
    device = FindAndOpenKeyboard();
    if (!device)
        return false;
    // Open also when the interface could not be opened: the version read
    // then fails, which the program reports as a keyboard held elsewhere.
    data = new CDeviceData(device);
    return true;
}

bool CQerlHWI::__closeDev()
{
    ExchangeLock lock(exchange);
    // data goes first, as it points at device without owning it.
    delete data;
    data = nullptr;
    if (device)
        device->close();
    delete device;
    device = nullptr;
    return true;
}

int CQerlHWI::DetectDeviceType()
{
    return FindKeyboardType();
}

bool CQerlHWI::DetectDevice()
{
    return FindKeyboard();
}

bool CQerlHWI::OpenDeviceGone()
{
    // Asked on the GUI thread, which alone opens and closes the device; the
    // handle is only looked at, so a worker's exchange need not be waited for.
    return device && device->hungUp();
}

int CQerlHWI::DetectDeviceForMac()
{
    return FindMacKeyboard();
}

wchar_t* CQerlHWI::getHardwareVersion()
{
    ExchangeLock lock(exchange);
    // Without a device, the version buffer is returned as it was.
    if (device)
        device->readVersion(version);
    return version;
}

bool CQerlHWI::ReadKeyboardVersion(wchar_t* text)
{
    // GUI thread: while a worker's exchange runs, fail at once.
    std::unique_lock lock(exchange, std::try_to_lock);
    return lock.owns_lock() && device && device->readVersion(text);
}

bool CQerlHWI::ReadKeyTrack(wchar_t* values, int key)
{
    std::unique_lock lock(exchange, std::try_to_lock);
    return lock.owns_lock() && device && device->readTrack(values, key);
}

bool CQerlHWI::prepare()
{
    ExchangeLock lock(exchange);
    if (!data)
        return false;
    // Every slot is emptied, so only definitions set afterwards are held and written.
    for (auto& slot : data->keys)
        slot.reset();
    return true;
}

bool CQerlHWI::setKeyConfiguration(int level, int key, int* def, int length)
{
    ExchangeLock lock(exchange);
    if (!data || !ValidSlot(level, key))
        return false;
    // A kind MakeKeyDefine does not know leaves the slot unchanged.
    if (auto define = MakeKeyDefine(level + 1, key, def, length))
        data->keys[SlotIndex(level + 1, key)] = std::move(define);
    return false;
}

bool CQerlHWI::getKeyConfiguration(int level, int key, int* def, int size)
{
    ExchangeLock lock(exchange);
    // An invalid slot, or no data, still gives def the empty form, together with false.
    if (!data || !ValidSlot(level, key)) {
        WriteEmptyConfigArray(def, size);
        return false;
    }
    // An empty slot gives the empty form and true.
    if (const CKeyDefine* define = data->keys[SlotIndex(level + 1, key)].get())
        define->toConfigArray(def, size);
    else
        WriteEmptyConfigArray(def, size);
    return true;
}

bool CQerlHWI::writeKeyConfigurationToDev(HWND progress, int keyCount, int layerCount)
{
    ExchangeLock lock(exchange);
    return data && data->writeKeys(progress, keyCount, layerCount);
}

bool CQerlHWI::readKeyDefinationFromDev(HWND progress)
{
    ExchangeLock lock(exchange);
    return data && data->readKeys(progress);
}

bool CQerlHWI::setKeyboardLightArea(int* values, int keyCount)
{
    ExchangeLock lock(exchange);
    if (!data || !values)
        return false;
    // Stored before the first report, so they are the new bytes even when
    // the exchange fails.
    for (int i = 0; i < kTableBytes; ++i)
        data->light[i] = static_cast<std::uint8_t>(values[i]);
    // All kTableBytes ints of values are read, but only three bytes for each of keyCount keys are
    // sent.
    return data->writeLight(keyCount);
}

bool CQerlHWI::getKeyboardLightArea(int* values)
{
    ExchangeLock lock(exchange);
    if (!data || !values)
        return false;
    // Copies the held table without a device exchange; values must take kTableBytes ints.
    std::copy(data->light.begin(), data->light.end(), values);
    return true;
}

bool CQerlHWI::readKeyLightFromDev()
{
    ExchangeLock lock(exchange);
    return data && data->readLight();
}

bool CQerlHWI::writeKeyTriggerToDev(int* values, int keyCount)
{
    ExchangeLock lock(exchange);
    if (!data || !values)
        return false;
    // As with the light table, the whole table is stored but only keyCount keys are sent.
    for (int i = 0; i < kTableBytes; ++i)
        data->trigger[i] = static_cast<std::uint8_t>(values[i]);
    return data->writeTrigger(keyCount);
}

bool CQerlHWI::readKeyTriggerFromDev()
{
    ExchangeLock lock(exchange);
    return data && data->readTrigger();
}

bool CQerlHWI::getKeyTriggerValue(int* values)
{
    ExchangeLock lock(exchange);
    if (!data || !values)
        return false;
    std::copy(data->trigger.begin(), data->trigger.end(), values);
    return true;
}

bool CQerlHWI::getPressCounterFromDev(int* counters)
{
    ExchangeLock lock(exchange);
    if (!data)
        return false;
    // counters takes kKeys ints, with the counter of key k + 1 at index k.
    const bool received = data->readPressCounters();
    // The counters held are handed out also after a failed read.
    if (counters)
        for (int k = 0; k < kKeys; ++k)
            counters[k] = static_cast<int>(data->counter(k));
    return received;
}

bool CQerlHWI::IsFirmwareText(const char* hexText, int length)
{
    return ParseFirmwareText(hexText, length, nullptr);
}

bool CQerlHWI::WriteFirmwareToKeyboard(char* hexText, int length, HWND progress)
{
    ExchangeLock lock(exchange);
    // The firmware goes out under the exchange lock, so no other exchange can come between its
    // reports.
    return device && SendFirmwareHex(progress, hexText, device, length);
}
