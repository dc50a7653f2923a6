/*
 * Builds Glent's layout from compact frame G1, kKeys68 and its InfoPanel constants.
 */
#include "app/mainwindow/layouts/CompactFrame.h"
#include "app/mainwindow/layouts/Keys68.h"
#include "app/mainwindow/layouts/MainLayouts.h"

constinit const MainLayoutSpec kGlentLayout = MainLayout(mainframe::kCompactG1, kKeys68, {47, 506, 1003, 653});
