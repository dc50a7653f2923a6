#include "app/mainwindow/layouts/CompactFrame.h"
#include "app/mainwindow/layouts/CompactKeys.h"
#include "app/mainwindow/layouts/MainLayouts.h"

constinit const MainLayoutSpec kFyroLayout = CompactLayout(kCompactG6, kKeys68, {47, 506, 1003, 653});
