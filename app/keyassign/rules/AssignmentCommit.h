// The key assignment dialog's entry and exit through CAppData: the working
// state a key opens with, and what OK, Default and Clear do.
#pragma once

#include "app/keyassign/rules/KeyMapWorkingState.h"

class CAppData;

// Builds the working state for CurrentKey on CurrentLevel: the three preset
// lists copied and normalised (views 6, 9, 9), the current lists from their
// cursor rows, and the key's assignment. Returns the page index (0..6) to
// show. A KeyMode 1 code outside the code tables gives no single key.
int InitKeyMapState(KeyMapWorkingState& state, const CAppData& app);

// OK on page (1..7): writes Mode, HWCode and ComboKey of CurrentKey on
// CurrentLevel, applies the Fn rule on page 6 and copies the page's preset
// list back (pages 1 to 3). An empty choice leaves the key unassigned.
void CommitAssignment(const KeyMapWorkingState& state, int page, CAppData& app);

// The Fn rule of page 6: Fn (156) and Fn2 (166) go to every layer of the
// program page, as far as the model's layers and sets reach.
void ApplyFnRule(CAppData& app, int key, int level, int code);

// Default: shows the factory code on its page. Returns the page index to
// switch to (0..6).
int ApplyDefault(KeyMapWorkingState& state, int factoryCode, const CAppData& app);

// Clear: page 1, single-key mode, no key. Returns the page index (0).
int ApplyClear(KeyMapWorkingState& state);

// The page index (0..6) of a KeyMode; page 1 for 0 and unknown modes.
int PageIndexOfMode(int keyMode);
