// The main window's art, drawn from the same layout tables the window fills
// its items from.
#pragma once

#include "resources/ArtKit.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <array>
#include <vector>

namespace resart {

struct ArtItem {
    int id;
    RECT rect;
    QString label; // a key's name; empty for the rest
    bool textOnly;
    bool tab;      // a layer or program-page tab
    std::array<QString, 2> texts{}; // a text item's "zh-CN" and "en-US" label
    int fontSize = 0;
    unsigned format = DT_CENTER;
};

// The live items (Id > 0) the layout gives deviceType, in slot order; empty
// outside the twenty families.
std::vector<ArtItem> MainItemsOf(int deviceType);

// A key cap or button face of a main-window picture.
struct MainFace {
    RECT rect;
    bool key;
    QString label;     // a key's name
    Glyph glyph;       // a button's
    GlyphPlace place;  // a button's
    bool lit;          // shows the picture's hover or selected look
};

// What one main-window picture shows. Variants that share a picture see
// the same faces: only where every variant loading the picture has an item
// does the face take the hover or selected look, and the faces of the
// variants' other items are drawn alike in all pictures that go together.
struct MainArtSpec {
    QSize size;                  // the same for all pictures of a family
    std::vector<MainFace> faces;
    std::vector<ArtItem> decor;  // tabs and legend entries (the window draws their texts)
    RECT infoPanel{};            // where the window places its InfoPanel
};

// The canvas of deviceType's family: every item, the InfoPanel and the
// 6-pixel sizing strips, rounded up to a multiple of 4.
QSize MainCanvasSize(int deviceType);

// The art of main-window bitmap id; size empty when no DeviceType loads id
// as a main-window picture.
MainArtSpec MainArtFor(int id);

QImage RenderMain(const MainArtSpec& spec, ItemState state);

} // namespace resart
