// The profile file: the whole configuration of CAppData as XML. Element and
// attribute names, their order and the byte layout are what stored profiles
// hold and must not change.
#include "app/data/CAppData.h"

#include "app/data/ProfileFileLists.h"
#include "app/data/ProfileFileText.h"
#include "platform/safefile/AtomicFile.h"
#include "platform/xml/XmlPullReader.h"
#include "platform/xml/XmlText.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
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

// Bytes of the profile text for these tables, with presetBytes(i) and
// stepBytes(key, level) giving the bytes of each list.
struct ProfileTables {
    const int (&light)[kKeySlots][3];
    const int (&counter)[kKeySlots];
    const KeyTrigger (&trigger)[kKeySlots];
    const int (&mode)[kKeySlots][kLevels];
    const int (&hwCode)[kKeySlots][kLevels];
};

template <class PresetBytes, class StepBytes>
std::size_t ProfileBytes(const ProfileTables& t, PresetBytes&& presetBytes, StepBytes&& stepBytes)
{
    std::size_t bytes = Bytes("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n") + 2 * Bytes("<>\r\n") + 1 +
                        2 * Bytes(kRoot);
    for (std::size_t i = 0; i < kPresetCount; ++i)
        bytes += 2 * Bytes("<>\r\n") + 1 + 2 * std::char_traits<char>::length(kPresetSections[i].name) + presetBytes(i);
    bytes += 2 * Bytes("<BackgroundLightSettings>\r\n") + 1;
    bytes += 2 * Bytes("<KeyCounter>\r\n") + 1;
    bytes += 2 * Bytes("<KeyDrtSettings>\r\n") + 1;
    bytes += 2 * Bytes("<CurrentSettings>\r\n") + 1;
    for (int key = 1; key <= kProfileKeys; ++key) {
        const std::size_t id = DecimalBytes(key);
        bytes += Bytes("<AREA ID=\"\" Red=\"\" Green=\"\" Blue=\"\"/>\r\n") + id + DecimalBytes(t.light[key][0]) +
                 DecimalBytes(t.light[key][1]) + DecimalBytes(t.light[key][2]);
        bytes += Bytes("<KEY ID=\"\" Counter=\"\"/>\r\n") + id + DecimalBytes(t.counter[key]);
        bytes += Bytes("<KEY ID=\"\" TriggerUp=\"\" TriggerDown=\"\" TriggerThreshold=\"\"/>\r\n") + id +
                 DecimalBytes(t.trigger[key].TriggerUp) + DecimalBytes(t.trigger[key].TriggerDown) +
                 DecimalBytes(t.trigger[key].TriggerThreshold);
        for (int level = 0; level < kLevels; ++level)
            bytes += Bytes("<KEY ID=\"\" Level=\"\" Mode=\"\" HWCode=\"\">\r\n<ComboKey>\r\n</ComboKey>\r\n</KEY>\r\n") +
                     id + DecimalBytes(level) + DecimalBytes(t.mode[key][level]) + DecimalBytes(t.hwCode[key][level]) +
                     stepBytes(key, level);
    }
    return bytes;
}

// What a load replaces, kept apart until the whole file has been read: the
// lists the file names and the tables it may change.
struct StagedProfile {
    CPagedList presets[kPresetCount];
    bool presetRead[kPresetCount] = {};
    std::size_t presetBytes[kPresetCount] = {};
    std::vector<CPagedList> steps = std::vector<CPagedList>(kKeySlots * kLevels);
    std::vector<bool> stepsRead = std::vector<bool>(kKeySlots * kLevels);
    std::vector<std::size_t> stepBytes = std::vector<std::size_t>(kKeySlots * kLevels);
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

    static std::size_t At(int key, int level) { return static_cast<std::size_t>(key * kLevels + level); }
    CPagedList& Steps(int key, int level) { return steps[At(key, level)]; }

    // Bytes the data would save to with these values in place.
    std::size_t SavedBytesOver(const CAppData& d) const
    {
        return ProfileBytes(
            {light, counter, trigger, mode, hwCode},
            [&](std::size_t i) { return presetRead[i] ? presetBytes[i] : (d.*kPresetSections[i].list).SavedXmlBytes(); },
            [&](int key, int level) {
                return stepsRead[At(key, level)] ? stepBytes[At(key, level)] : d.ComboKey[key][level].SavedXmlBytes();
            });
    }

    // Exchanges the staged values with the data's, so a second call undoes
    // the first.
    void SwapWith(CAppData& d)
    {
        for (std::size_t i = 0; i < kPresetCount; ++i)
            if (presetRead[i])
                std::swap(presets[i], d.*kPresetSections[i].list);
        for (int key = 0; key < kKeySlots; ++key)
            for (int level = 0; level < kLevels; ++level)
                if (stepsRead[At(key, level)])
                    std::swap(Steps(key, level), d.ComboKey[key][level]);
        std::swap(light, d.KeyLightTable);
        std::swap(counter, d.KeyCounter);
        std::swap(trigger, d.KeyTriggerTable);
        std::swap(mode, d.Mode);
        std::swap(hwCode, d.HWCode);
    }
};

// What a file's trouble tells its user; failed, where it tells no more.
ProfileStatus ProfileStatusOf(FileTrouble trouble, ProfileStatus failed)
{
    switch (trouble) {
    case FileTrouble::TooLarge:
        return ProfileStatus::TooLarge;
    case FileTrouble::InUse:
        return ProfileStatus::InUse;
    case FileTrouble::None:
    case FileTrouble::Failed:
        break;
    }
    return failed;
}

}  // namespace

std::size_t CAppData::SavedProfileBytes() const
{
    return ProfileBytes({KeyLightTable, KeyCounter, KeyTriggerTable, Mode, HWCode},
                        [this](std::size_t i) { return (this->*kPresetSections[i].list).SavedXmlBytes(); },
                        [this](int key, int level) { return ComboKey[key][level].SavedXmlBytes(); });
}

bool CAppData::SaveProfile(const std::wstring& path, ProfileStatus* status) const
{
    // What the reader would refuse for its size is not written (ProfileText
    // stops at the bound): it could not be opened again.
    AtomicFileWriter file(WideToUtf8(path));
    ProfileText out(file, kMaxProfileBytes);
    out.Put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<");
    out.Put(kRoot);
    out.Put(">\r\n");

    for (const PresetSection& section : kPresetSections) {
        out.Put("<");
        out.Put(section.name);
        out.Put(">\r\n");
        WriteList(out, this->*section.list);
        out.Put("</");
        out.Put(section.name);
        out.Put(">\r\n");
    }

    out.Put("<BackgroundLightSettings>\r\n");
    for (int key = 1; key <= kProfileKeys; ++key) {
        out.Put("<AREA ID=\"");
        out.Int(key);
        out.Put("\" Red=\"");
        out.Int(KeyLightTable[key][0]);
        out.Put("\" Green=\"");
        out.Int(KeyLightTable[key][1]);
        out.Put("\" Blue=\"");
        out.Int(KeyLightTable[key][2]);
        out.Put("\"/>\r\n");
    }
    out.Put("</BackgroundLightSettings>\r\n<KeyCounter>\r\n");
    for (int key = 1; key <= kProfileKeys; ++key) {
        out.Put("<KEY ID=\"");
        out.Int(key);
        out.Put("\" Counter=\"");
        out.Int(KeyCounter[key]);
        out.Put("\"/>\r\n");
    }
    out.Put("</KeyCounter>\r\n<KeyDrtSettings>\r\n");
    for (int key = 1; key <= kProfileKeys; ++key) {
        out.Put("<KEY ID=\"");
        out.Int(key);
        out.Put("\" TriggerUp=\"");
        out.Int(KeyTriggerTable[key].TriggerUp);
        out.Put("\" TriggerDown=\"");
        out.Int(KeyTriggerTable[key].TriggerDown);
        out.Put("\" TriggerThreshold=\"");
        out.Int(KeyTriggerTable[key].TriggerThreshold);
        out.Put("\"/>\r\n");
    }
    out.Put("</KeyDrtSettings>\r\n<CurrentSettings>\r\n");
    for (int key = 1; key <= kProfileKeys; ++key) {
        for (int level = 0; level < kLevels; ++level) {
            out.Put("<KEY ID=\"");
            out.Int(key);
            out.Put("\" Level=\"");
            out.Int(level);
            out.Put("\" Mode=\"");
            out.Int(Mode[key][level]);
            out.Put("\" HWCode=\"");
            out.Int(HWCode[key][level]);
            out.Put("\">\r\n<ComboKey>\r\n");
            WriteList(out, ComboKey[key][level]);
            out.Put("</ComboKey>\r\n</KEY>\r\n");
        }
    }
    out.Put("</CurrentSettings>\r\n</");
    out.Put(kRoot);
    out.Put(">\r\n");
    const bool saved = out.Finish() && file.Commit();
    if (status)
        *status = saved            ? ProfileStatus::Done
                  : out.TooLarge() ? ProfileStatus::TooLarge
                                   : ProfileStatusOf(file.Trouble(), ProfileStatus::NotWritten);
    return saved;
}

bool CAppData::LoadProfile(const std::wstring& path, ProfileStatus* status)
{
    const ProfileStatus result = ReadProfile(path);
    if (status)
        *status = result;
    return result == ProfileStatus::Done;
}

ProfileStatus CAppData::ReadProfile(const std::wstring& path)
{
    // Everything is read apart first: a file that cannot be read, is not XML,
    // is no profile, holds a list longer than the program holds or is too
    // large to be saved again changes nothing. Read in one pass without a
    // tree, so a file costs about its own size.
    XmlFileText text;
    if (!XmlPullReader::ReadFile(path, kMaxProfileBytes, text))
        return ProfileStatusOf(text.Trouble(), ProfileStatus::Unreadable);
    XmlPullReader reader(text.View());

    // Sections or entries the file lacks keep their current values; of a
    // section given twice the first counts.
    StagedProfile staged(*this);
    CPagedList::ItemBudget itemBudget{kProfileItemBudget};
    ProfileListReader lists(reader, itemBudget);
    bool rootRead = false;
    bool lightRead = false, countersRead = false, triggersRead = false, keysRead = false;
    while (reader.NextChild()) {
        if (rootRead || reader.Name() != kRoot)
            continue;
        rootRead = true;
        reader.Enter();
        while (reader.NextChild()) {
            const std::string_view section = reader.Name();
            std::size_t preset = 0;
            while (preset < kPresetCount && section != kPresetSections[preset].name)
                ++preset;
            if (preset < kPresetCount) {
                if (!staged.presetRead[preset]) {
                    staged.presetRead[preset] = true;
                    reader.Enter();
                    staged.presetBytes[preset] = lists.ReadIn(staged.presets[preset]);
                }
            } else if (section == "BackgroundLightSettings" && !lightRead) {
                lightRead = true;
                reader.Enter();
                while (reader.NextChild()) {
                    static constexpr std::string_view kNames[] = {"ID", "Red", "Green", "Blue"};
                    int v[std::size(kNames)];
                    reader.AttribInts(kNames, v, std::size(kNames));
                    if (reader.Name() != "AREA" || !IsKeyNumber(v[0]))
                        continue;
                    std::copy(v + 1, v + 4, staged.light[v[0]]);
                }
            } else if (section == "KeyCounter" && !countersRead) {
                countersRead = true;
                reader.Enter();
                while (reader.NextChild()) {
                    const int key = reader.AttribInt("ID");
                    if (reader.Name() == "KEY" && IsKeyNumber(key))
                        staged.counter[key] = reader.AttribInt("Counter");
                }
            } else if (section == "KeyDrtSettings" && !triggersRead) {
                triggersRead = true;
                reader.Enter();
                while (reader.NextChild()) {
                    const int key = reader.AttribInt("ID");
                    if (reader.Name() != "KEY" || !IsKeyNumber(key))
                        continue;
                    staged.trigger[key].TriggerUp = reader.AttribInt("TriggerUp");
                    staged.trigger[key].TriggerDown = reader.AttribInt("TriggerDown");
                    staged.trigger[key].TriggerThreshold = reader.AttribInt("TriggerThreshold");
                }
            } else if (section == "CurrentSettings" && !keysRead) {
                keysRead = true;
                reader.Enter();
                while (reader.NextChild()) {
                    static constexpr std::string_view kNames[] = {"ID", "Level", "Mode", "HWCode"};
                    int v[std::size(kNames)];
                    reader.AttribInts(kNames, v, std::size(kNames));
                    const int key = v[0];
                    const int level = v[1];
                    if (reader.Name() != "KEY" || !IsKeyNumber(key) || !IsLevel(level))
                        continue;
                    // Mode, device code and step list describe one assignment:
                    // an entry replaces all three, a missing list reads as an
                    // empty one.
                    staged.mode[key][level] = v[2];
                    staged.hwCode[key][level] = v[3];
                    staged.stepsRead[StagedProfile::At(key, level)] = true;
                    CPagedList& steps = staged.Steps(key, level);
                    steps.Clear();
                    bool listRead = false;
                    reader.Enter();
                    while (!listRead && reader.NextChild()) {
                        if (reader.Name() == "ComboKey") {
                            reader.Enter();
                            staged.stepBytes[StagedProfile::At(key, level)] = lists.ReadIn(steps);
                            reader.Leave();
                            listRead = true;
                        }
                    }
                    if (!listRead)
                        staged.stepBytes[StagedProfile::At(key, level)] = steps.SavedXmlBytes();
                }
            }
        }
    }
    if (!reader.Finish() || !rootRead)
        return reader.EndedEarly() ? ProfileStatus::CutShort : ProfileStatus::Unreadable;

    // A list longer than the program holds, or more items than a profile of
    // the largest size holds, is refused, not read in part. What the file
    // loads to must save within the reader's bound, or the saved file could
    // not be opened again.
    if (itemBudget.listTooLong)
        return ProfileStatus::ListTooLong;
    if (itemBudget.exceeded || staged.SavedBytesOver(*this) > kMaxProfileBytes)
        return ProfileStatus::TooLarge;
    staged.SwapWith(*this);
    UpdatePressedKeys();
    // Only a file that loaded whole is put in order where a save of it was
    // cut short: what a failed load read never becomes the file.
    text.PutInOrder();
    return ProfileStatus::Done;
}
