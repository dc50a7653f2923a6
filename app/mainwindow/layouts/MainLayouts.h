// The twenty main-window layouts and the choice among them by DeviceType.
#pragma once

#include "app/mainwindow/layouts/MainLayoutTable.h"

// Full canvas: toolbar across the top, layer and page tabs at the top right.
extern const MainLayoutSpec kTulloLayout;
extern const MainLayoutSpec kRavoLayout;
extern const MainLayoutSpec kPlenkLayout;
extern const MainLayoutSpec kQuorLayout;
extern const MainLayoutSpec kMipoLayout;
extern const MainLayoutSpec kWemiLayout;
extern const MainLayoutSpec kVaskLayout;
extern const MainLayoutSpec kUbloLayout;
extern const MainLayoutSpec kLuskLayout;
extern const MainLayoutSpec kPrillLayout;
extern const MainLayoutSpec kNervaLayout;

// Compact canvas: a column of layer icons at the left edge.
extern const MainLayoutSpec kYelkLayout;
extern const MainLayoutSpec kXunoLayout;
extern const MainLayoutSpec kKemroLayout;
extern const MainLayoutSpec kJarvLayout;
extern const MainLayoutSpec kHoskLayout;
extern const MainLayoutSpec kGlentLayout;
extern const MainLayoutSpec kFyroLayout;
extern const MainLayoutSpec kDruskLayout;
extern const MainLayoutSpec kOskaLayout;

// The layout the main window runs for deviceType: the first family whose
// upper bound deviceType does not exceed; null above 144.
const MainLayoutSpec* MainLayoutFor(int deviceType);
