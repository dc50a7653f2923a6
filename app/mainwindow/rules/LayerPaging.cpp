/*
 * Maps a device type to a layer scheme and keeps the program page and the current level in step
 * with the layer and page controls. The controls' Selected flags are the only record of the shown
 * layer. Each step reads the layer back from them, relights them, and sets CurrentLevel through
 * SetLevel, which uses LevelFor's page * layers + layer. The CAppData overloads copy ProgramPage
 * and CurrentLevel into a ShownLevel, run the same step on it and write both fields back. As a
 * result, the two entry points behave the same.
 */
#include "app/mainwindow/rules/LayerPaging.h"

#include "app/data/CAppData.h"
#include "app/mainwindow/MainWindowIds.h"

#include <array>

namespace mainrules {

namespace {

using namespace mainids;

constexpr int kPages = 3;

// Per layer 0, 1, 2: the control that marks it.
constexpr std::array<int, 3> kCompactIcons = {kLayer0Icon, kLayer1Icon, kLayer2Icon};
constexpr std::array<int, 3> kCompactLayerTabs = {kCompactLayer0Tab, kCompactLayer1Tab, kCompactLayer2Tab};
constexpr std::array<int, 3> kFullLayerTabs = {kLayer0Tab, kLayer1Tab, kLayer2Tab};

constexpr std::array<int, 3> kCompactPageTabs = {kCompactPage1Tab, kCompactPage2Tab, kCompactPage3Tab};
constexpr std::array<int, 3> kFullPageTabs = {kPage1Tab, kPage2Tab, kPage3Tab};

// Only the first item carrying id counts. An id absent from the layout reads as not selected.
bool IsSelected(std::span<const KeyItem> items, int id)
{
    for (const KeyItem& item : items) {
        if (item.Id == id)
            return item.Selected;
    }
    return false;
}

void Mark(std::span<KeyItem> items, int id, bool selected)
{
    if (KeyItem* item = FindItem(items, id))
        item->Selected = selected;
}

// Lights exactly one of ids.
void MarkOnly(std::span<KeyItem> items, const std::array<int, 3>& ids, std::size_t lit)
{
    // Each of the three ids is set, lit or not. A lit index past 2 clears all three.
    for (std::size_t i = 0; i < ids.size(); ++i)
        Mark(items, ids[i], i == lit);
}

// CurrentLevel stays as it was when LevelFor gives -1, as on a scheme without layers or a page
// outside 0..2. A bad page or layer can therefore never store a negative level.
void SetLevel(int deviceType, ShownLevel& shown, int layer)
{
    const int level = LevelFor(deviceType, shown.ProgramPage, layer);
    if (level >= 0)
        shown.CurrentLevel = level;
}

bool InRange(int first, int last, int value)
{
    return value >= first && value <= last;
}

// Both fields are written back even when the step left them alone. The step's own return value,
// not any change in the fields, decides the repaint.
template <class Step>
bool OnApp(CAppData& app, Step step)
{
    ShownLevel shown{app.ProgramPage, app.CurrentLevel};
    const bool repaint = step(shown);
    app.ProgramPage = shown.ProgramPage;
    app.CurrentLevel = shown.CurrentLevel;
    return repaint;
}

} // namespace

// Unlisted types get None. For example, type 33 gives Mipo, 100 gives Compact and 65 gives None.
LayerScheme LayerSchemeFor(int deviceType)
{
    if (InRange(1, 4, deviceType) || InRange(21, 24, deviceType) || InRange(41, 54, deviceType) ||
        InRange(131, 144, deviceType))
        return LayerScheme::FullThree;
    if (InRange(5, 14, deviceType) || InRange(55, 64, deviceType))
        return LayerScheme::FullTwo;
    if (InRange(31, 34, deviceType))
        return LayerScheme::Mipo;
    if (InRange(71, 124, deviceType))
        return LayerScheme::Compact;
    return LayerScheme::None;
}

int SelectedLayer(int deviceType, std::span<const KeyItem> items)
{
    switch (LayerScheme scheme = LayerSchemeFor(deviceType)) {
    case LayerScheme::Compact:
    case LayerScheme::FullThree: {
        // Layer 2 is tested first, then 0 and 1, as the stepping reads them.
        const auto& controls = scheme == LayerScheme::Compact ? kCompactIcons : kFullLayerTabs;
        for (int layer : {2, 0, 1}) {
            if (IsSelected(items, controls[static_cast<std::size_t>(layer)]))
                return layer;
        }
        return -1;
    }
    case LayerScheme::FullTwo:
    case LayerScheme::Mipo:
        // Two-layer schemes have no layer 0 mark to test: the layer button being selected means
        // layer 1, otherwise layer 0.
        return IsSelected(items, kLayerButton) ? 1 : 0;
    case LayerScheme::None:
        break;
    }
    return -1;
}

int LevelFor(int deviceType, int page, int layer)
{
    if (page < 0 || page >= kPages || layer < 0)
        return -1;
    switch (LayerSchemeFor(deviceType)) {
    case LayerScheme::Compact:
    // Worked numbers: on FullThree, page 1 layer 2 gives 1 * 3 + 2 = 5. On FullTwo, page 2 layer 1
    // gives 2 * 2 + 1 = 5. Mipo ignores the page, so layer 1 is level 1 on every page.
    case LayerScheme::FullThree: return layer < 3 ? page * 3 + layer : -1;
    case LayerScheme::FullTwo: return layer < 2 ? page * 2 + layer : -1;
    case LayerScheme::Mipo: return layer < 2 ? layer : -1;
    case LayerScheme::None: break;
    }
    return -1;
}

bool StepProgramPage(int deviceType, ShownLevel& shown, std::span<KeyItem> items)
{
    // A page outside 0..2 is left as it is, yet the window is still told to repaint.
    if (shown.ProgramPage < 0 || shown.ProgramPage >= kPages)
        return true;
    // The pages wrap: 0 to 1, 1 to 2, 2 back to 0.
    const int page = (shown.ProgramPage + 1) % kPages;
    const LayerScheme scheme = LayerSchemeFor(deviceType);
    MarkOnly(items, scheme == LayerScheme::Compact ? kCompactPageTabs : kFullPageTabs,
             static_cast<std::size_t>(page));
    shown.ProgramPage = page;
    // Mipo still relights the page tabs, but its level does not depend on the page. Example: on
    // FullThree, page 2 with layer 1 marked becomes page 0, level 1.
    if (scheme == LayerScheme::Compact || scheme == LayerScheme::FullThree || scheme == LayerScheme::FullTwo) {
        if (const int layer = SelectedLayer(deviceType, items); layer >= 0)
            SetLevel(deviceType, shown, layer);
    }
    return true;
}

bool StepLayerButton(int deviceType, ShownLevel& shown, std::span<KeyItem> items)
{
    switch (LayerSchemeFor(deviceType)) {
    case LayerScheme::Compact:
        // Layer 2 is shown only when its icon is not yet selected; a second click changes nothing.
        if (!IsSelected(items, kLayer2Icon)) {
            SetLevel(deviceType, shown, 2);
            MarkOnly(items, kCompactIcons, 2);
            MarkOnly(items, kCompactLayerTabs, 2);
        }
        break;
    case LayerScheme::FullThree: {
        // The button only steps; the tabs show the layer.
        Mark(items, kLayerButton, false);
        const int layer = SelectedLayer(deviceType, items);
        if (layer >= 0) {
            // The tabs cycle 0, 1, 2, 0. When no tab is marked, the level and tabs stay as they
            // are.
            const int next = (layer + 1) % 3;
            SetLevel(deviceType, shown, next);
            MarkOnly(items, kFullLayerTabs, static_cast<std::size_t>(next));
        }
        break;
    }
    case LayerScheme::FullTwo:
    case LayerScheme::Mipo: {
        // The button's own Selected flag toggles between the two layers, and tabs 0 and 1 mirror
        // it.
        const int next = IsSelected(items, kLayerButton) ? 0 : 1;
        Mark(items, kLayerButton, next == 1);
        SetLevel(deviceType, shown, next);
        Mark(items, kFullLayerTabs[0], next == 0);
        Mark(items, kFullLayerTabs[1], next == 1);
        break;
    }
    case LayerScheme::None:
        break;
    }
    return true;
}

bool ShowCompactLayer(int deviceType, int iconId, ShownLevel& shown, std::span<KeyItem> items)
{
    if (LayerSchemeFor(deviceType) != LayerScheme::Compact)
        return false;
    // Any icon other than layer 0 or 1 maps to 3, which the next test rejects together with an
    // already selected icon.
    const std::size_t layer = iconId == kCompactIcons[0] ? 0 : iconId == kCompactIcons[1] ? 1 : 3;
    if (layer > 1 || IsSelected(items, iconId))
        return false;
    SetLevel(deviceType, shown, static_cast<int>(layer));
    MarkOnly(items, kCompactIcons, layer);
    MarkOnly(items, kCompactLayerTabs, layer);
    return true;
}

bool StepProgramPage(CAppData& app, std::span<KeyItem> items)
{
    return OnApp(app, [&](ShownLevel& s) { return StepProgramPage(app.DeviceType, s, items); });
}

bool StepLayerButton(CAppData& app, std::span<KeyItem> items)
{
    return OnApp(app, [&](ShownLevel& s) { return StepLayerButton(app.DeviceType, s, items); });
}

bool ShowCompactLayer(CAppData& app, int iconId, std::span<KeyItem> items)
{
    return OnApp(app, [&](ShownLevel& s) { return ShowCompactLayer(app.DeviceType, iconId, s, items); });
}

} // namespace mainrules
