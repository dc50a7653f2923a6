/*
 * Builds Fyro's layout from compact frame G6, kKeys68 and its InfoPanel constants.
 */
#include "app/mainwindow/layouts/CompactFrame.h"
#include "app/mainwindow/layouts/Keys68.h"
#include "app/mainwindow/layouts/MainLayouts.h"

constinit const MainLayoutSpec kFyroLayout = MainLayout(mainframe::kCompactG6, kKeys68, {47, 506, 1003, 653});
