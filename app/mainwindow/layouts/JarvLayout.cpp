/*
 * Builds Jarv's layout from compact frame G2, kKeys82 and its InfoPanel constants.
 */
#include "app/mainwindow/layouts/CompactFrame.h"
#include "app/mainwindow/layouts/Keys82.h"
#include "app/mainwindow/layouts/MainLayouts.h"

constinit const MainLayoutSpec kJarvLayout = MainLayout(mainframe::kCompactG2, kKeys82, {47, 506, 1000, 653});
