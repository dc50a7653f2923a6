/*
 * Each reader checks key and level against kKeySlots and kLevels before indexing CAppData's
 * tables. Out of range, it returns a fixed fallback instead: KEYMODE_NONE for modes and -1 for
 * codes and counters.
 */
#include "app/mainwindow/rules/KeyLevelData.h"

#include "app/data/CAppData.h"

namespace mainrules {

namespace {

bool InTables(int key, int level)
{
    return key >= 0 && key < kKeySlots && level >= 0 && level < kLevels;
}

} // namespace

int ModeAt(const CAppData& app, int key, int level)
{
    return InTables(key, level) ? app.Mode[key][level] : KEYMODE_NONE;
}

int CodeAt(const CAppData& app, int key, int level)
{
    return InTables(key, level) ? app.HWCode[key][level] : -1;
}

int CounterAt(const CAppData& app, int key)
{
    return key >= 0 && key < kKeySlots ? app.KeyCounter[key] : -1;
}

bool IsMarkedMode(int keyMode)
{
    return keyMode >= KEYMODE_COMBO && keyMode <= KEYMODE_POWER;
}

} // namespace mainrules
