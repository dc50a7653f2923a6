/*
 * Runs start-up around a single application object. It waits for the keyboard to answer, opens the
 * KeshKBRES bundle, fills every bitmap field, makes the brush and fonts, then runs the main window
 * modally and releases the art. ForEachBitmap pairs the fields with a device type's ids in one
 * fixed order, so loading and releasing walk the same fields. TheApp hands out the live object
 * that the constructor recorded.
 */
#include "app/mainwindow/CQerlApp.h"

#include "app/data/CAppData.h"
#include "app/mainwindow/CQerlDlg.h"
#include "platform/gui/Clock.h"
#include "platform/gui/GuiPlatform.h"
#include "platform/gui/GuiServices.h"
#include "platform/gui/ProgramFiles.h"
#include "resources/ResourceIds.h"

#include <algorithm>
#include <cassert>
#include <map>

namespace {

// Set by the constructor and cleared only by the destructor of that same object; TheApp reads it.
CQerlApp* instance = nullptr;

// Each field of the application object beside its ids, in the same order.
template <typename F>
void ForEachBitmap(CQerlApp& app, const resids::BitmapIds& ids, F f)
{
    // Fields are indexed by list position, so each list must be no longer than the field array it
    // is paired with.
    auto each = [&f](CBitmap* fields, const auto& list) {
        for (std::size_t i = 0; i < list.size(); ++i)
            f(fields[i], static_cast<UINT>(list[i]));
    };
    each(app.MainBitmaps, ids.main);
    for (std::size_t page = 0; page < ids.keyMap.size(); ++page)
        each(app.KeyMapBitmaps[page], ids.keyMap[page]);
    each(app.FirmwareBitmaps, ids.firmware);
    each(app.BkLightBitmaps, ids.bkLight);
    f(app.ScrollBarBitmap, static_cast<UINT>(ids.scrollBar));
    each(app.ProgressBitmaps, ids.progress);
    each(app.MultiSelectBitmaps, ids.multiSelect);
    each(app.VirtualBitmaps, ids.virtualKeyboard);
    each(app.TriggerBitmaps, ids.trigger);
    each(app.TriggerSetBitmaps, ids.triggerSet);
    each(app.TrackBitmaps, ids.track);
}

} // namespace

CQerlApp::CQerlApp()
{
    assert(!instance);
    instance = this;
}

CQerlApp::~CQerlApp()
{
    if (instance == this)
        instance = nullptr;
}

CQerlApp& TheApp()
{
    assert(instance);
    return *instance;
}

int CQerlApp::DetectWithRetries(const std::function<int()>& detect, int& deviceType, Clock& clock)
{
    constexpr int kRetries = 11;
    constexpr unsigned kWaitMs = 1000;
    // One call before the loop and up to kRetries after it makes 12 calls for a keyboard that
    // never answers, with about 11 seconds of waiting.
    deviceType = detect();
    for (int retry = 0; retry < kRetries && deviceType == 0; ++retry) {
        deviceType = detect();
        clock.Sleep(kWaitMs);
    }
    return deviceType;
}

std::vector<UINT> CQerlApp::BitmapIds(int deviceType)
{
    const std::vector<int> ids = resids::RequiredBitmapIds(deviceType);
    return {ids.begin(), ids.end()};
}

bool CQerlApp::LoadBitmaps(const std::vector<std::wstring>& places, int deviceType, std::wstring& problem)
{
    // Clears any earlier load, so a failed second call leaves no pictures from the first.
    ReleaseBitmaps();
    const auto found = std::find_if(places.begin(), places.end(),
                                    [this](const std::wstring& place) { return ResourceLibrary.Open(place); });
    if (found == places.end()) {
        problem = L"找不到资源包 KeshKBRES，已查找：\nThe resource bundle KeshKBRES is missing; looked in:";
        for (const std::wstring& place : places)
            problem += L"\n" + place;
        return false;
    }
    const std::wstring& folder = *found;
    std::wstring missing;
    // Only headers are read here; a picture is decoded when first drawn, once
    // for all the fields that name its id.
    std::map<UINT, CBitmap> loaded;
    ForEachBitmap(*this, resids::BitmapIdsFor(deviceType), [&](CBitmap& field, UINT id) {
        // An id of 0 means this device type has no picture for the field, so the field stays
        // released.
        if (id == 0)
            return;
        // Two fields naming the same id get the one bitmap loaded for it.
        auto it = loaded.find(id);
        if (it == loaded.end())
            it = loaded.emplace(id, ResourceLibrary.LoadBitmap(id)).first;
        field = it->second;
        const std::wstring name = ResourceBundle::FileName(id);
        // The find keeps a name from being listed twice: two fields sharing a missing id add its
        // name once.
        if (field.IsNull() && missing.find(name) == std::wstring::npos)
            missing += (missing.empty() ? L"" : L", ") + name;
    });
    if (missing.empty())
        return true;
    problem = L"资源包 KeshKBRES 缺少图片：" + missing + L"\nThe resource bundle KeshKBRES lacks pictures: " + missing +
              L"\n" + folder;
    return false;
}

void CQerlApp::ReleaseBitmaps()
{
    // The lambda ignores the ids, so a default id set serves only to give the fields to visit.
    ForEachBitmap(*this, resids::BitmapIds{}, [](CBitmap& bitmap, UINT) { bitmap.DeleteObject(); });
}

void CQerlApp::CreateDrawingResources()
{
    DarkBrush.CreateSolidBrush(RGB(20, 20, 20));
    Fonts.Create();
}

BOOL CQerlApp::InitInstance()
{
    startFailed = false;
    CAppData& data = TheAppData();
    // The answer lands in data.DeviceType even when it is still 0 after every try, and the bitmap
    // load below works with that value.
    DetectWithRetries([&data] { return data.Device.DetectDeviceType(); }, data.DeviceType, CurrentClock());

    // A window sized from a missing picture would be of no size at all:
    // refuse to start and say what is missing instead.
    std::wstring problem;
    const std::vector<std::wstring> places =
        ResourceFolder.empty() ? DataPlaces(L"KeshKBRES") : std::vector<std::wstring>{ResourceFolder};
    if (!LoadBitmaps(places, data.DeviceType, problem)) {
        AfxMessageBox(nullptr, problem, L"", MB_OK | MB_ICONERROR);
        // LoadBitmaps may have filled some fields before it found a gap.
        ReleaseBitmaps();
        startFailed = true;
        return FALSE;
    }
    CreateDrawingResources();
    data.InitKeyTables();
    // The platform's own buttons and dialogs speak the language the
    // windows start in, not the desktop's.
    SetStandardDialogLanguage(data.Language);
    {
        CQerlDlg mainWindow;
        mainWindow.DoModal();
        // Runs after DoModal returns but before mainWindow is destroyed at the closing brace.
        ReleaseBitmaps();
    }
    // FALSE on both paths; StartFailed tells main which path was taken.
    return FALSE;
}
