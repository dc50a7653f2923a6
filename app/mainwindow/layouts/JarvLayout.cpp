#include "app/mainwindow/layouts/CompactFrame.h"
#include "app/mainwindow/layouts/CompactKeys.h"
#include "app/mainwindow/layouts/MainLayouts.h"

constinit const MainLayoutSpec kJarvLayout = CompactLayout(kCompactG2, kKeys82, {47, 506, 1000, 653});
