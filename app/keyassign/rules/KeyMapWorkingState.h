// What the key assignment dialog edits while it is open: the choices of the
// seven pages and its copies of the preset lists. CAppData changes only when
// the user confirms (AssignmentCommit).
#pragma once

#include "app/data/CPagedList.h"

constexpr int kComboView = 6;
constexpr int kMacroView = 9;
constexpr int kEmuView = 9;

struct KeyMapWorkingState {
    int SingleKey = -1; // ExtendedKeyCode of page 1's single key, -1 none
    int SingleMode = 1; // 1 single key, 0 combination
    int ChosenMedia = -1;
    int ChosenMouse = -1;
    int ChosenFunction = -1;
    int ChosenPower = -1;
    CPagedList ComboPresets;
    CPagedList CurrentCombo;
    CPagedList MacroPresets;
    CPagedList CurrentMacro;
    CPagedList EmuPresets;
    CPagedList CurrentEmu;
};
