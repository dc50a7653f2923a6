// The profile file: the whole configuration of CAppData as XML. Element and
// attribute names, their order and the byte layout are what stored profiles
// hold and must not change.
#include "app/data/CAppData.h"

#include "platform/xml/CXmlDocument.h"

namespace {

constexpr char kRoot[] = "KeshVuzuvuvudorSoftware";
constexpr int kProfileKeys = 108;

// Items all the lists of one file may create: a full profile of 100-step
// macros holds about a tenth of it.
constexpr long long kProfileItemBudget = 1LL << 20;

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

// Bytes of one list item and one key entry with their empty lists, rounded
// up, so the whole file is reserved at once.
constexpr std::size_t kItemBytes = 160;
constexpr std::size_t kEntryBytes = 256;

std::size_t ExpectedBytes(const CPagedList& list)
{
    std::size_t bytes = kEntryBytes;
    for (std::size_t i = 0; i < list.Texts.size() && i < list.Children.size(); ++i)
        bytes += kItemBytes + 2 * list.Texts[i].size() + ExpectedBytes(list.Children[i]);
    return bytes;
}

// Enters the named section of the root, wherever it stands among the others.
bool EnterSection(CXmlDocument& doc, const char* name)
{
    doc.ResetMainPos();
    return doc.FindElem(name) && doc.IntoElem();
}

}  // namespace

bool CAppData::SaveProfile(const std::wstring& path) const
{
    std::size_t expected = 0;
    for (const PresetSection& section : kPresetSections)
        expected += ExpectedBytes(this->*section.list);
    for (int key = 1; key <= kProfileKeys; ++key) {
        expected += 3 * kEntryBytes;
        for (int level = 0; level < kLevels; ++level)
            expected += ExpectedBytes(ComboKey[key][level]);
    }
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
    // Everything that can fail happens before the first change: a file that
    // cannot be read, is not XML or is no profile leaves the data untouched.
    CXmlDocument doc;
    if (!doc.Load(path))
        return false;
    doc.ResetPos();
    if (!doc.FindElem(kRoot) || !doc.IntoElem())
        return false;

    // Sections or entries the file lacks keep their current values.
    long long itemBudget = kProfileItemBudget;
    for (const PresetSection& section : kPresetSections) {
        if (EnterSection(doc, section.name)) {
            (this->*section.list).LoadXml(doc, itemBudget);
            doc.OutOfElem();
        }
    }

    if (EnterSection(doc, "BackgroundLightSettings")) {
        while (doc.FindElem("AREA")) {
            const int key = doc.GetAttribInt("ID");
            if (!IsKeyNumber(key))
                continue;
            KeyLightTable[key][0] = doc.GetAttribInt("Red");
            KeyLightTable[key][1] = doc.GetAttribInt("Green");
            KeyLightTable[key][2] = doc.GetAttribInt("Blue");
        }
        doc.OutOfElem();
    }

    if (EnterSection(doc, "KeyCounter")) {
        while (doc.FindElem("KEY")) {
            const int key = doc.GetAttribInt("ID");
            if (IsKeyNumber(key))
                KeyCounter[key] = doc.GetAttribInt("Counter");
        }
        doc.OutOfElem();
    }

    if (EnterSection(doc, "KeyDrtSettings")) {
        while (doc.FindElem("KEY")) {
            const int key = doc.GetAttribInt("ID");
            if (!IsKeyNumber(key))
                continue;
            KeyTriggerTable[key].TriggerUp = doc.GetAttribInt("TriggerUp");
            KeyTriggerTable[key].TriggerDown = doc.GetAttribInt("TriggerDown");
            KeyTriggerTable[key].TriggerThreshold = doc.GetAttribInt("TriggerThreshold");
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
            Mode[key][level] = doc.GetAttribInt("Mode");
            HWCode[key][level] = doc.GetAttribInt("HWCode");
            CPagedList& steps = ComboKey[key][level];
            doc.IntoElem();
            if (doc.FindElem("ComboKey") && doc.IntoElem()) {
                steps.LoadXml(doc, itemBudget);
                doc.OutOfElem();
            } else {
                steps.Clear();
            }
            doc.OutOfElem();
        }
        doc.OutOfElem();
    }

    UpdatePressedKeys();
    return true;
}
