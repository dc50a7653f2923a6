#include "app/mainwindow/layouts/CompactFrame.h"
#include "app/mainwindow/layouts/CompactKeys.h"
#include "app/mainwindow/layouts/MainLayouts.h"

constinit const MainLayoutSpec kGlentLayout = CompactLayout(kCompactG1, kKeys68, {47, 506, 1003, 653});
