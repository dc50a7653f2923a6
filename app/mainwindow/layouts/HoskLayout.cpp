#include "app/mainwindow/layouts/CompactFrame.h"
#include "app/mainwindow/layouts/CompactKeys.h"
#include "app/mainwindow/layouts/MainLayouts.h"

constinit const MainLayoutSpec kHoskLayout = CompactLayout(kCompactG5, kKeys82, {47, 506, 1000, 653});
