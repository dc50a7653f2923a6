// The application object: detects the keyboard, loads the art of every
// window from the KeshKBRES bundle, makes the shared brush and fonts, builds
// the catalogue and runs the main window. It is the SkinArt every skinned
// window draws with.
#pragma once

#include "app/skin/SkinArt.h"
#include "platform/gui/ResourceBundle.h"

#include <functional>
#include <string>
#include <vector>

class CAppData;
class Clock;

class CQerlApp : public SkinArt {
public:
    // The one instance; it lives inside main, after the Qt application and
    // before it ends, so no picture or font outlives the GUI.
    CQerlApp();
    ~CQerlApp();
    CQerlApp(const CQerlApp&) = delete;
    CQerlApp& operator=(const CQerlApp&) = delete;

    ResourceBundle ResourceLibrary;

    // Where the bundle is looked for: while empty, "KeshKBRES" beside the
    // program, then in its installed data folder.
    std::wstring ResourceFolder;

    // The whole run: start-up, the main window, release. Always FALSE, as
    // the program ends when the main window closes.
    BOOL InitInstance();
    // Whether the start stopped before the main window (missing art).
    bool StartFailed() const { return startFailed; }

    // Asks detect up to 12 times while it answers 0, storing every answer
    // in deviceType and waiting a second after each retry (also the one that
    // finds the keyboard), on clock. Returns the last answer.
    static int DetectWithRetries(const std::function<int()>& detect, int& deviceType, Clock& clock);

    // Every bitmap the tables give for deviceType (the constant ones for a
    // type outside them), in load order.
    static std::vector<UINT> BitmapIds(int deviceType);
    // Opens the bundle in the first of places that is a folder and loads the
    // bitmaps of deviceType (their headers: each picture is decoded when first
    // drawn). On a missing folder or bitmap it returns false and says what is
    // missing in both languages, with every place it looked in.
    bool LoadBitmaps(const std::vector<std::wstring>& places, int deviceType, std::wstring& problem);
    void ReleaseBitmaps();
    // DarkBrush and the 50 fonts.
    void CreateDrawingResources();

private:
    bool startFailed = false;
};

CQerlApp& TheApp();
