// The profile file: the whole configuration of CAppData as XML. Element and
// attribute names, their order and the byte layout are what stored profiles
// hold and must not change.
#include "app/data/CAppData.h"

#include "platform/xml/CXmlDocument.h"
#include "platform/xml/XmlText.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace {

constexpr char kRoot[] = "KeshVuzuvuvudorSoftware";
constexpr int kProfileKeys = 108;

// Items all the lists of one file may create: more than a profile of the
// largest size can hold, so no file that can be saved reaches it.
constexpr long long kProfileItemBudget =
    static_cast<long long>(CAppData::kMaxProfileBytes / CPagedList::kMinSavedItemBytes) + 1;

bool IsKeyNumber(int id)
{
    return id >= 1 && id <= kProfileKeys;
}

bool IsLevel(int level)
{
    return level >= 0 && level < kLevels;
}

struct PresetSection {
    const char* name;
    CPagedList CAppData::*list;
};

constexpr PresetSection kPresetSections[] = {
    {"PredefinedCombo", &CAppData::PredefinedCombo},
    {"PredefinedMacro", &CAppData::PredefinedMacro},
    {"PredefinedEmu", &CAppData::PredefinedEmu},
};
constexpr std::size_t kPresetCount = std::size(kPresetSections);

template <std::size_t N>
constexpr std::size_t Bytes(const char (&)[N])
{
    return N - 1;
}

// What a load replaces, kept apart until the whole file has been read: the
// lists the file names and the tables it may change.
struct StagedProfile {
    CPagedList presets[kPresetCount];
    bool presetRead[kPresetCount] = {};
    std::vector<CPagedList> steps = std::vector<CPagedList>(kKeySlots * kLevels);
    std::vector<bool> stepsRead = std::vector<bool>(kKeySlots * kLevels);
    int light[kKeySlots][3];
    int counter[kKeySlots];
    KeyTrigger trigger[kKeySlots];
    int mode[kKeySlots][kLevels];
    int hwCode[kKeySlots][kLevels];

    explicit StagedProfile(const CAppData& d)
    {
        std::copy(&d.KeyLightTable[0][0], &d.KeyLightTable[0][0] + kKeySlots * 3, &light[0][0]);
        std::copy(d.KeyCounter, d.KeyCounter + kKeySlots, counter);
        std::copy(d.KeyTriggerTable, d.KeyTriggerTable + kKeySlots, trigger);
        std::copy(&d.Mode[0][0], &d.Mode[0][0] + kKeySlots * kLevels, &mode[0][0]);
        std::copy(&d.HWCode[0][0], &d.HWCode[0][0] + kKeySlots * kLevels, &hwCode[0][0]);
        // A section or entry without a List keeps the view size it had.
        for (std::size_t i = 0; i < kPresetCount; ++i)
            presets[i].SizeOfView = (d.*kPresetSections[i].list).SizeOfView;
        for (int key = 0; key < kKeySlots; ++key)
            for (int level = 0; level < kLevels; ++level)
                Steps(key, level).SizeOfView = d.ComboKey[key][level].SizeOfView;
    }

    CPagedList& Steps(int key, int level) { return steps[static_cast<std::size_t>(key * kLevels + level)]; }

    // Exchanges the staged values with the data's, so a second call undoes
    // the first.
    void SwapWith(CAppData& d)
    {
        for (std::size_t i = 0; i < kPresetCount; ++i)
            if (presetRead[i])
                std::swap(presets[i], d.*kPresetSections[i].list);
        for (int key = 0; key < kKeySlots; ++key)
            for (int level = 0; level < kLevels; ++level)
                if (stepsRead[static_cast<std::size_t>(key * kLevels + level)])
                    std::swap(Steps(key, level), d.ComboKey[key][level]);
        std::swap(light, d.KeyLightTable);
        std::swap(counter, d.KeyCounter);
        std::swap(trigger, d.KeyTriggerTable);
        std::swap(mode, d.Mode);
        std::swap(hwCode, d.HWCode);
    }
};

// Enters the named section of the root, wherever it stands among the others.
bool EnterSection(CXmlDocument& doc, const char* name)
{
    doc.ResetMainPos();
    return doc.FindElem(name) && doc.IntoElem();
}

}  // namespace

std::size_t CAppData::SavedProfileBytes() const
{
    std::size_t bytes = Bytes("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n") + 2 * Bytes("<>\r\n") + 1 +
                        2 * Bytes(kRoot);
    for (const PresetSection& section : kPresetSections)
        bytes += 2 * Bytes("<>\r\n") + 1 + 2 * std::char_traits<char>::length(section.name) +
                 (this->*section.list).SavedXmlBytes();
    bytes += 2 * Bytes("<BackgroundLightSettings>\r\n") + 1;
    bytes += 2 * Bytes("<KeyCounter>\r\n") + 1;
    bytes += 2 * Bytes("<KeyDrtSettings>\r\n") + 1;
    bytes += 2 * Bytes("<CurrentSettings>\r\n") + 1;
    for (int key = 1; key <= kProfileKeys; ++key) {
        const std::size_t id = DecimalBytes(key);
        bytes += Bytes("<AREA ID=\"\" Red=\"\" Green=\"\" Blue=\"\"/>\r\n") + id + DecimalBytes(KeyLightTable[key][0]) +
                 DecimalBytes(KeyLightTable[key][1]) + DecimalBytes(KeyLightTable[key][2]);
        bytes += Bytes("<KEY ID=\"\" Counter=\"\"/>\r\n") + id + DecimalBytes(KeyCounter[key]);
        bytes += Bytes("<KEY ID=\"\" TriggerUp=\"\" TriggerDown=\"\" TriggerThreshold=\"\"/>\r\n") + id +
                 DecimalBytes(KeyTriggerTable[key].TriggerUp) + DecimalBytes(KeyTriggerTable[key].TriggerDown) +
                 DecimalBytes(KeyTriggerTable[key].TriggerThreshold);
        for (int level = 0; level < kLevels; ++level)
            bytes += Bytes("<KEY ID=\"\" Level=\"\" Mode=\"\" HWCode=\"\">\r\n<ComboKey>\r\n</ComboKey>\r\n</KEY>\r\n") +
                     id + DecimalBytes(level) + DecimalBytes(Mode[key][level]) + DecimalBytes(HWCode[key][level]) +
                     ComboKey[key][level].SavedXmlBytes();
    }
    return bytes;
}

bool CAppData::SaveProfile(const std::wstring& path) const
{
    // A file the reader would refuse is not written: it could not be opened.
    const std::size_t expected = SavedProfileBytes();
    if (expected > kMaxProfileBytes)
        return false;
    // Written as it is built: a full profile is megabytes, a tree of it is slow.
    CXmlDocument doc;
    doc.StartWriting(expected);
    doc.AddElem(kRoot);
    doc.IntoElem();

    for (const PresetSection& section : kPresetSections) {
        doc.AddElem(section.name);
        doc.IntoElem();
        (this->*section.list).SaveXml(doc);
        doc.OutOfElem();
    }

    doc.AddElem("BackgroundLightSettings");
    doc.IntoElem();
    for (int key = 1; key <= kProfileKeys; ++key) {
        doc.AddElem("AREA");
        doc.AddAttrib("ID", key);
        doc.AddAttrib("Red", KeyLightTable[key][0]);
        doc.AddAttrib("Green", KeyLightTable[key][1]);
        doc.AddAttrib("Blue", KeyLightTable[key][2]);
    }
    doc.OutOfElem();

    doc.AddElem("KeyCounter");
    doc.IntoElem();
    for (int key = 1; key <= kProfileKeys; ++key) {
        doc.AddElem("KEY");
        doc.AddAttrib("ID", key);
        doc.AddAttrib("Counter", KeyCounter[key]);
    }
    doc.OutOfElem();

    doc.AddElem("KeyDrtSettings");
    doc.IntoElem();
    for (int key = 1; key <= kProfileKeys; ++key) {
        doc.AddElem("KEY");
        doc.AddAttrib("ID", key);
        doc.AddAttrib("TriggerUp", KeyTriggerTable[key].TriggerUp);
        doc.AddAttrib("TriggerDown", KeyTriggerTable[key].TriggerDown);
        doc.AddAttrib("TriggerThreshold", KeyTriggerTable[key].TriggerThreshold);
    }
    doc.OutOfElem();

    doc.AddElem("CurrentSettings");
    doc.IntoElem();
    for (int key = 1; key <= kProfileKeys; ++key) {
        for (int level = 0; level < kLevels; ++level) {
            doc.AddElem("KEY");
            doc.AddAttrib("ID", key);
            doc.AddAttrib("Level", level);
            doc.AddAttrib("Mode", Mode[key][level]);
            doc.AddAttrib("HWCode", HWCode[key][level]);
            doc.IntoElem();
            doc.AddElem("ComboKey");
            doc.IntoElem();
            ComboKey[key][level].SaveXml(doc);
            doc.OutOfElem();
            doc.OutOfElem();
        }
    }
    doc.OutOfElem();
    doc.OutOfElem();

    return doc.Save(path);
}

bool CAppData::LoadProfile(const std::wstring& path)
{
    // Everything is read apart first: a file that cannot be read, is not XML,
    // is no profile or is too large to be saved again changes nothing.
    CXmlDocument doc;
    if (!doc.Load(path, kMaxProfileBytes))
        return false;
    doc.ResetPos();
    if (!doc.FindElem(kRoot) || !doc.IntoElem())
        return false;

    // Sections or entries the file lacks keep their current values.
    StagedProfile staged(*this);
    CPagedList::ItemBudget itemBudget{kProfileItemBudget};
    for (std::size_t i = 0; i < kPresetCount; ++i) {
        if (EnterSection(doc, kPresetSections[i].name)) {
            staged.presets[i].LoadXml(doc, itemBudget);
            staged.presetRead[i] = true;
            doc.OutOfElem();
        }
    }

    if (EnterSection(doc, "BackgroundLightSettings")) {
        while (doc.FindElem("AREA")) {
            const int key = doc.GetAttribInt("ID");
            if (!IsKeyNumber(key))
                continue;
            staged.light[key][0] = doc.GetAttribInt("Red");
            staged.light[key][1] = doc.GetAttribInt("Green");
            staged.light[key][2] = doc.GetAttribInt("Blue");
        }
        doc.OutOfElem();
    }

    if (EnterSection(doc, "KeyCounter")) {
        while (doc.FindElem("KEY")) {
            const int key = doc.GetAttribInt("ID");
            if (IsKeyNumber(key))
                staged.counter[key] = doc.GetAttribInt("Counter");
        }
        doc.OutOfElem();
    }

    if (EnterSection(doc, "KeyDrtSettings")) {
        while (doc.FindElem("KEY")) {
            const int key = doc.GetAttribInt("ID");
            if (!IsKeyNumber(key))
                continue;
            staged.trigger[key].TriggerUp = doc.GetAttribInt("TriggerUp");
            staged.trigger[key].TriggerDown = doc.GetAttribInt("TriggerDown");
            staged.trigger[key].TriggerThreshold = doc.GetAttribInt("TriggerThreshold");
        }
        doc.OutOfElem();
    }

    if (EnterSection(doc, "CurrentSettings")) {
        while (doc.FindElem("KEY")) {
            const int key = doc.GetAttribInt("ID");
            const int level = doc.GetAttribInt("Level");
            if (!IsKeyNumber(key) || !IsLevel(level))
                continue;
            // Mode, device code and step list describe one assignment: an
            // entry replaces all three, a missing list reads as an empty one.
            staged.mode[key][level] = doc.GetAttribInt("Mode");
            staged.hwCode[key][level] = doc.GetAttribInt("HWCode");
            CPagedList& steps = staged.Steps(key, level);
            doc.IntoElem();
            if (doc.FindElem("ComboKey") && doc.IntoElem()) {
                steps.LoadXml(doc, itemBudget);
                doc.OutOfElem();
            } else {
                steps.Clear();
            }
            staged.stepsRead[static_cast<std::size_t>(key * kLevels + level)] = true;
            doc.OutOfElem();
        }
        doc.OutOfElem();
    }

    // A file that asks for more items than a profile of the largest size
    // holds is refused, not read in part. What the file loads to must save
    // within the reader's bound, or the saved file could not be opened again.
    if (itemBudget.exceeded)
        return false;
    staged.SwapWith(*this);
    if (SavedProfileBytes() > kMaxProfileBytes) {
        staged.SwapWith(*this);
        return false;
    }
    UpdatePressedKeys();
    return true;
}
