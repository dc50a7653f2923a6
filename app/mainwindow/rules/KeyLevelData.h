// Bounded reads of CAppData's per-key tables. Key numbers and levels reach
// the main window from layouts and the level stepping, modes and codes from
// profiles and the keyboard; none of them may index past a table.
#pragma once

class CAppData;

namespace mainrules {

// Mode[key][level], or KEYMODE_NONE when key or level is outside the tables.
int ModeAt(const CAppData& app, int key, int level);
// HWCode[key][level], or -1 when key or level is outside the tables.
int CodeAt(const CAppData& app, int key, int level);
// KeyCounter[key], or -1 (no count) when key is outside the table.
int CounterAt(const CAppData& app, int key);

// The mark colours are defined for these modes only; anything else, from a
// damaged profile or a stray report, draws no mark.
bool IsMarkedMode(int keyMode);

} // namespace mainrules
