// The one application data object: everything the program knows about the
// connected keyboard and the current run.
#pragma once

#include "app/data/CPagedList.h"
#include "app/data/ProfileFileStatus.h"
#include "device/KeshKBHWI.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>

enum KeyMode {
    KEYMODE_NONE = 0,
    KEYMODE_KEY = 1,
    KEYMODE_COMBO = 2,
    KEYMODE_MACRO = 3,
    KEYMODE_EMULATE = 4,
    KEYMODE_MEDIA = 5,
    KEYMODE_MOUSE = 6,
    KEYMODE_FUNCTION = 7,
    KEYMODE_POWER = 8,
};

constexpr int kKeySlots = 109;  // key numbers 1..108, entry 0 unused
constexpr int kLevels = 9;
constexpr int kCodeTableSize = 1024;

struct KeyTrigger {
    int TriggerUp = 0;
    int TriggerDown = 0;
    int TriggerThreshold = 0;
};

// The hand-over between the backlight settings dialog and the multi-key
// selection: the settings dialog clears the selection and lends its colours
// for drawing; the selection returns the picked keys and one colour.
struct MultiKeyExchangeRecord {
    unsigned char SelectedKeys[112] = {}; // by key number, 1 = picked
    int KeyColours[kKeySlots][3] = {};
    int ChosenRed = 0;
    int ChosenGreen = 0;
    int ChosenBlue = 0;
};

class CAppData {
public:
    CAppData();
    ~CAppData();
    CAppData(const CAppData&) = delete;
    CAppData& operator=(const CAppData&) = delete;

    std::string Language;
    int DeviceType = 0;
    int Modified = 0;
    int Busy = 0;
    int FirstPaint = 0;
    float Scale = 0.0f;
    float DialogScale = 0.0f;

    // Key-code catalogue.
    std::map<int, std::wstring> KeyNames;
    int KeyToDeviceCode[kCodeTableSize] = {};
    int DeviceToKeyCode[kCodeTableSize] = {};
    std::wstring ModeNames[2][9];
    std::wstring ProgramNames[2][5];
    std::wstring KeyTips[2][256];

    int CurrentKey = 0;
    int CurrentLevel = 0;
    int ProgramPage = 0;

    CPagedList PredefinedMacro;
    CPagedList PredefinedCombo;
    CPagedList PredefinedEmu;

    int KeyLightTable[kKeySlots][3] = {};
    int Mode[kKeySlots][kLevels] = {};
    int HWCode[kKeySlots][kLevels] = {};
    CPagedList ComboKey[kKeySlots][kLevels];
    int KeyCounter[kKeySlots] = {};
    int MostPressedKey = -1;
    int LeastPressedKey = -1;
    KeyTrigger KeyTriggerTable[kKeySlots] = {};
    int TrackedKey = 0;
    MultiKeyExchangeRecord MultiKeyExchange;
    int PickedKey = 0;
    int PickedCombo[6] = {};
    int PickedComboCount = 0;
    KeyTrigger EditedTrigger;
    CQerlHWI Device;
    HWND ProgressWindow = nullptr;
    std::wstring FirmwarePath;

    // Catalogue.
    void InitKeyTables();
    std::wstring KeyCodeName(int code, bool withDirection) const;
    std::wstring DeviceKeyName(int deviceCode) const;
    std::wstring AssignmentText(int key, int level) const;
    int StepCode(const std::wstring& text) const;

    // Factory state of the connected model.
    void ResetToDefaults();

    // Profile file; both report whether they succeeded, and status how they
    // ended. A failed load changes nothing; a failed save leaves the previous
    // file as it was.
    bool LoadProfile(const std::wstring& path, ProfileStatus* status = nullptr);
    bool SaveProfile(const std::wstring& path, ProfileStatus* status = nullptr) const;
    // Bytes SaveProfile writes for the present state.
    std::size_t SavedProfileBytes() const;
    // The largest profile file read or written. A fully assigned keyboard
    // with long macros and full preset lists saves to about 17 MB, one list
    // of the most items a list holds to a third of the bound at the most;
    // whatever a file loads to saves within the same bound, so it opens again.
    static constexpr std::size_t kMaxProfileBytes = 32u << 20;

    // MostPressedKey and LeastPressedKey from KeyCounter keys 1..108: ties keep
    // the lower key number, -1 when no counter is positive.
    void UpdatePressedKeys();

    // The catalogue's own, for StepCode alone, rebuilt by InitKeyTables: each
    // name of KeyNames with the lowest key code of that name that has a device
    // code, and that device code.
    std::map<std::wstring, std::pair<int, int>, std::less<>> StepCodeIndex_;

private:
    ProfileStatus ReadProfile(const std::wstring& path);
};

// The program's one instance.
CAppData& TheAppData();

// Factory default device code of key on level for the one instance's DeviceType.
int DefaultKeyCode(int level, int key);
