// What every skinned window draws with: the pictures of every window loaded
// from the KeshKBRES bundle, the dark brush of the edit controls and the 50
// fonts. The application object holds them (it is one) and fills them at
// start; a window reaches them here, without knowing the application.
#pragma once

#include "platform/gui/CBitmap.h"
#include "platform/gui/CBrush.h"
#include "platform/gui/FontTable.h"

class SkinArt {
public:
    // The first one made is the one every window draws with, until it goes.
    SkinArt();
    ~SkinArt();
    SkinArt(const SkinArt&) = delete;
    SkinArt& operator=(const SkinArt&) = delete;

    CBitmap MainBitmaps[3];       // background, hover, selected
    CBitmap KeyMapBitmaps[7][3];  // pages 1..7: background, hover, selected
    CBitmap FirmwareBitmaps[3];
    CBitmap BkLightBitmaps[2];    // background, hover
    CBitmap ScrollBarBitmap;
    CBitmap ProgressBitmaps[3];   // background, hover, bar
    CBitmap MultiSelectBitmaps[2];
    CBitmap VirtualBitmaps[3];
    CBitmap TriggerBitmaps[2];
    CBitmap TriggerSetBitmaps[3];
    CBitmap TrackBitmaps[3];
    CBrush DarkBrush;
    FontTable Fonts;
};

// The art of the running program.
SkinArt& TheSkinArt();
