// Public interface of libKeshKBHWI.so: the keyboard device object and the
// keyboard hook.
#pragma once

#include "platform/base/PlatformBase.h"

#include <mutex>

class CQerlUtil;
class CDeviceData;

class CQerlHWI {
public:
    CQerlHWI();
    // Takes an open keyboard instead of finding one: a test's or fuzz
    // harness's stand-in; owned from now on.
    explicit CQerlHWI(CQerlUtil* keyboard);
    ~CQerlHWI();
    // One object stands for one open keyboard; sharing it would make two
    // owners of one handle, so copying is not allowed.
    CQerlHWI(const CQerlHWI&) = delete;
    CQerlHWI& operator=(const CQerlHWI&) = delete;

    bool __createDev();
    bool __closeDev();

    int DetectDeviceType();
    bool DetectDevice();
    // Whether the keyboard this object has open has gone since it was
    // opened. DetectDevice answers for whatever keyboard is listed now, also
    // one plugged in again (or started again) after this one left, to which
    // this object holds no connection.
    bool OpenDeviceGone();
    int DetectDeviceForMac();

    wchar_t* getHardwareVersion();
    bool ReadKeyboardVersion(wchar_t* text);
    bool ReadKeyTrack(wchar_t* values, int key);

    bool prepare();
    bool setKeyConfiguration(int level, int key, int* def, int length);
    bool getKeyConfiguration(int level, int key, int* def, int size);
    bool writeKeyConfigurationToDev(HWND progress, int keyCount, int layerCount);
    bool readKeyDefinationFromDev(HWND progress);

    bool setKeyboardLightArea(int* values, int keyCount);
    bool getKeyboardLightArea(int* values);
    bool readKeyLightFromDev();

    bool writeKeyTriggerToDev(int* values, int keyCount);
    bool readKeyTriggerFromDev();
    bool getKeyTriggerValue(int* values);

    bool getPressCounterFromDev(int* counters);

    bool WriteFirmwareToKeyboard(char* hexText, int length, HWND progress);
    // The whole-text check WriteFirmwareToKeyboard runs before its first
    // report: false for a text it would refuse with nothing sent, so a
    // caller can tell a file that is no firmware from a failed transfer.
    static bool IsFirmwareText(const char* hexText, int length);

private:
    CQerlUtil* device = nullptr;
    CDeviceData* data = nullptr;
    wchar_t version[64] = {};
    // One exchange at a time: workers wait for it, the GUI thread only tries.
    std::timed_mutex exchange;
};

void InstallHook(HWND target);
void UninstallHook();
LRESULT KeyBoardProc(int nCode, WPARAM message, LPARAM event);
