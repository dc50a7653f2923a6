// Moving CAppData's tables to and from the keyboard. An operation is prepared
// on the GUI thread (it copies what it sends), run on a worker (it talks to the
// device and keeps what it receives apart), and its results are applied on the
// GUI thread afterwards, so no window ever paints from a table a worker is
// writing.
#pragma once

#include "app/data/CAppData.h"

#include <functional>
#include <memory>
#include <vector>

enum DeviceOperation {
    OP_WRITE_KEYS = 1,
    OP_WRITE_TRIGGERS = 2,
    OP_READ_ALL = 3,
    OP_WRITE_LIGHT = 4,
    OP_READ_COUNTERS = 5,
    OP_READ_LIGHT = 6,
    OP_READ_TRIGGERS = 7,
};

// The room of one key definition array exchanged with the library.
constexpr int kKeyConfigArraySize = 0x10000;

// WM_TRANSFER_DONE's wParam from a device-operation worker.
constexpr WPARAM kTransferSucceeded = 0;
constexpr WPARAM kTransferFailed = 1;

// KeyMode of a key that holds the single device code code.
int ModeOfCode(int code);

// Builds the key definition array of one assignment; returns the number of
// ints to pass (0 for an unassigned key). A step list too long for the array
// is cut to whole steps.
int BuildKeyConfigArray(const CAppData& catalog, int mode, int hwCode, const CPagedList& steps,
                        std::vector<int>& array);

// The key definition array of a key that sends one device code, the mouse's
// double click as its left button twice; returns the ints written (at most 4).
int SingleCodeKeyConfigArray(int hwCode, int* array);

// Decodes a key definition array as read from the keyboard into one key's
// Mode, HWCode and step list; fields the definition does not speak of keep
// their values. array holds at least `length` ints.
void DecodeKeyConfigArray(const CAppData& catalog, const int* array, int length, int& mode, int& hwCode,
                          CPagedList& steps);

// Ints of a key definition array as the library gives it back, from its own
// counts, bounded by length: what DecodeKeyConfigArray reads of it.
int KeyDefinitionLength(const int* array, int length);

class DeviceOperationJob {
public:
    // GUI thread: copies everything the operation will send.
    DeviceOperationJob(const CAppData& app, int operation);
    ~DeviceOperationJob();

    int Operation() const { return operation; }
    bool IsValid() const { return operation >= OP_WRITE_KEYS && operation <= OP_READ_TRIGGERS; }

    // Worker thread: runs the exchanges, posting progress to `progress` when it
    // is set; `wait` sleeps between exchanges (tests pass a no-op). Returns
    // whether every exchange succeeded. Touches no CAppData table.
    bool Run(CQerlHWI& device, HWND progress, const std::function<void(int milliseconds)>& wait);

    // GUI thread, after Run: stores what a successful read received. A failed
    // operation changes nothing.
    void ApplyTo(CAppData& app) const;

    bool Succeeded() const { return succeeded; }

private:
    struct KeyDefinition {
        int level;
        int key;
        int ints; // passed to the library; the array may hold one more
        std::vector<int> array;
    };

    bool WriteKeys(CQerlHWI& device, HWND progress);
    bool ReadKeys(CQerlHWI& device, HWND progress);
    bool ReadLight(CQerlHWI& device);
    bool ReadTriggers(CQerlHWI& device);
    bool ReadCounters(CQerlHWI& device);

    int operation;
    int deviceType;
    int keyCount;
    int levelCount;
    bool succeeded = false;

    std::vector<KeyDefinition> keysToSend;
    std::vector<int> valuesToSend; // light or trigger triples

    bool readKeys = false;
    bool readLight = false;
    bool readTriggers = false;
    bool readCounters = false;
    std::vector<std::vector<int>> receivedKeys; // level * 108 + key - 1
    std::vector<int> receivedLight;
    std::vector<int> receivedTriggers;
    std::vector<int> receivedCounters;
};

// Runs one operation start to end on the calling thread: prepare, run, apply.
bool RunDeviceOperation(CAppData& app, int operation, HWND progress,
                        const std::function<void(int milliseconds)>& wait);
