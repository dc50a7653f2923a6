// Texts of the main window's captions and legend, the same on every layout.
#pragma once

#include "app/mainwindow/layouts/MainLayoutTable.h"

#include <span>

// Captions 65, 67, 70-76 and the legend 55-61. Tabs and the rapid-trigger
// caption differ by canvas and layer scheme and stand in each layout's own table.
std::span<const TextStyle> CommonMainTexts();
