// Tullo's keys, which Ravo lays out at the same places.
#pragma once

#include "app/mainwindow/layouts/MainLayoutTable.h"

#include <array>

// 108 keys and the empty slot after key 89.
extern const std::array<KeyRow, 109> kTulloKeys;
