#include "resources/BundleArt.h"

#include "resources/ArtKit.h"
#include "resources/BacklightArt.h"
#include "resources/FirmwareArt.h"
#include "resources/KeyMapArt.h"
#include "resources/MainArt.h"
#include "resources/MultiSelectArt.h"
#include "resources/ProgressArt.h"
#include "resources/ResourceIds.h"
#include "resources/ScrollBarArt.h"
#include "resources/TrackArt.h"
#include "resources/TriggerArt.h"
#include "resources/VirtualKeyboardArt.h"

#include <QDir>
#include <QHash>
#include <QList>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace resart {

namespace {

struct Found {
    resids::BitmapUse use;
    int deviceType;
};

// The first DeviceType that loads id (as a picture of window, when given),
// and what id is to it.
std::optional<Found> FirstUse(int id, std::optional<resids::Window> window = std::nullopt)
{
    std::vector<int> types{0};
    const std::vector<int> family = resids::FamilyDeviceTypes();
    types.insert(types.end(), family.begin(), family.end());
    for (int type : types)
        for (const resids::BitmapUse& use : resids::BitmapUses(resids::BitmapIdsFor(type)))
            if (use.id == id && (!window || use.window == *window))
                return Found{use, type};
    return std::nullopt;
}

ItemState StateOf(resids::Face face)
{
    switch (face) {
    case resids::Face::Hover:
        return ItemState::Hover;
    case resids::Face::Selected:
        return ItemState::Selected;
    default:
        return ItemState::Normal;
    }
}

// Smoothed edges and text blend into hundreds of shades; snapped to steps
// of 8 they fit a colour table, which keeps the bundle small. The colour keys
// stay exact, and no other pixel becomes one.
QRgb Snap(QRgb c)
{
    if (c == kBlueKey || c == kNearBlueKey)
        return c;
    const auto step = [](int v) { return std::min(255, (v + 4) & ~7); };
    const QRgb snapped = qRgb(step(qRed(c)), step(qGreen(c)), step(qBlue(c)));
    return snapped == kBlueKey ? qRgb(0, 0, 248) : snapped;
}

// The snapped picture, with a colour table when it has at most 256 colours.
QImage Compact(QImage image)
{
    if (image.isNull())
        return image;
    image = image.convertToFormat(QImage::Format_RGB32);
    QList<QRgb> table;
    QHash<QRgb, int> index;
    QImage indexed(image.size(), QImage::Format_Indexed8);
    bool fits = true;
    // Pictures are mostly long runs of one colour: look up only the changes.
    QRgb last = 0;
    QRgb lastSnapped = Snap(last);
    int lastIndex = -1;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        uchar* to = indexed.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] != last || lastIndex < 0) {
                last = row[x];
                lastSnapped = Snap(last);
                auto found = index.constFind(lastSnapped);
                if (found == index.constEnd()) {
                    fits = fits && table.size() < 256;
                    found = index.insert(lastSnapped, static_cast<int>(table.size()));
                    table.push_back(lastSnapped);
                }
                lastIndex = *found;
            }
            row[x] = lastSnapped;
            to[x] = static_cast<uchar>(lastIndex);
        }
    }
    if (!fits)
        return image;
    indexed.setColorTable(table);
    return indexed;
}

} // namespace

QImage RenderBitmap(int id)
{
    // The multi-key selection's lit picture is also the backlight settings
    // dialog's hover picture for most groups: drawn once, with both dialogs'
    // lit items.
    if (const std::optional<Found> selection = FirstUse(id, resids::Window::MultiSelect))
        return Compact(RenderMultiSelect(selection->deviceType, selection->use.face != resids::Face::Background));
    const std::optional<Found> found = FirstUse(id);
    if (!found)
        return {};
    switch (found->use.window) {
    case resids::Window::Main:
        return Compact(RenderMain(MainArtFor(id), StateOf(found->use.face)));
    case resids::Window::Progress:
        return Compact(RenderProgress(found->use.face));
    case resids::Window::Firmware:
        return Compact(RenderFirmware(found->use.face));
    case resids::Window::KeyMap:
        return Compact(RenderKeyMap(id, StateOf(found->use.face)));
    case resids::Window::ScrollBar:
        return Compact(RenderScrollBarSkin());
    case resids::Window::VirtualKeyboard:
        return Compact(RenderVirtualKeyboard(StateOf(found->use.face)));
    case resids::Window::Trigger:
        return Compact(RenderTriggerPage(found->deviceType, found->use.face != resids::Face::Background));
    case resids::Window::Backlight:
        return Compact(RenderBacklight(found->deviceType, found->use.face != resids::Face::Background));
    case resids::Window::Track:
        return Compact(RenderTrackPage(found->deviceType, found->use.face != resids::Face::Background));
    case resids::Window::TriggerSet:
        return Compact(RenderTriggerEditor(found->deviceType, found->use.face));
    case resids::Window::MultiSelect:
        break;
    }
    return {};
}

bool WriteBundle(const QString& folder, QString* error)
{
    const QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("."))) {
        *error = QStringLiteral("cannot create %1").arg(folder);
        return false;
    }
    const std::vector<int> ids = resids::AllBitmapIds();
    // Pictures are independent: each worker draws and saves whole ids.
    std::atomic<std::size_t> next{0};
    std::mutex failureLock;
    QString failure;
    const auto work = [&] {
        for (std::size_t i = next++; i < ids.size(); i = next++) {
            const QImage image = RenderBitmap(ids[i]);
            const QString path = dir.filePath(QStringLiteral("%1.png").arg(ids[i]));
            if (image.isNull() || !image.save(path, "PNG", 0)) {
                const std::lock_guard lock(failureLock);
                failure = QStringLiteral("cannot write %1").arg(path);
            }
        }
    };
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < count; ++i)
        workers.emplace_back(work);
    for (std::thread& worker : workers)
        worker.join();
    if (!failure.isEmpty()) {
        *error = failure;
        return false;
    }
    return true;
}

} // namespace resart
