// The profile file: the whole configuration of CAppData as XML. Element and
// attribute names, their order and the byte layout are what stored profiles
// hold and must not change.
#include "app/data/CAppData.h"

#include "platform/xml/AtomicFile.h"
#include "platform/xml/XmlPullReader.h"
#include "platform/xml/XmlText.h"

#include <algorithm>
#include <charconv>
#include <cstring>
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

// The profile's text, written into room sized beforehand: writing is then
// plain copying. A piece that would not fit is dropped and marks the text
// incomplete, so a wrong size can never write past the room.
class SizedText {
public:
    explicit SizedText(std::size_t size) : text_(size, '\0'), at_(text_.data()), end_(text_.data() + size) {}

    void Put(const char* bytes, std::size_t count)
    {
        if (count > static_cast<std::size_t>(end_ - at_)) {
            overflow_ = true;
            return;
        }
        std::memcpy(at_, bytes, count);
        at_ += count;
    }
    template <std::size_t N>
    void Put(const char (&literal)[N])
    {
        Put(literal, N - 1);
    }
    void Put(std::string_view text) { Put(text.data(), text.size()); }
    void Int(int value)
    {
        char digits[16];
        const char* end = std::to_chars(digits, digits + sizeof(digits), value).ptr;
        Put(digits, static_cast<std::size_t>(end - digits));
    }
    // An attribute value; the writer ends a text at its first NUL.
    void Text(std::wstring_view text)
    {
        EscapeXmlAttribute(text.substr(0, std::min(text.find(L'\0'), text.size())),
                           [this](const char* bytes, std::size_t count) { Put(bytes, count); });
    }

    bool Complete() const { return !overflow_ && at_ == end_; }
    std::string_view View() const { return text_; }

private:
    std::string text_;
    char* at_;
    char* end_;
    bool overflow_ = false;
};

// The paged-list form CPagedList::SaveXml writes.
void WriteList(SizedText& out, const CPagedList& list)
{
    out.Put("<List SizeOfView=\"");
    out.Int(list.SizeOfView);
    out.Put("\" ViewStartAt=\"");
    out.Int(list.ViewStartAt);
    out.Put("\" CursorPos=\"");
    out.Int(list.CursorPos);
    out.Put("\" Cycles=\"");
    out.Int(list.Cycles);
    out.Put("\" IsAutoInterval=\"");
    out.Int(list.IsAutoInterval ? 1 : 0);
    out.Put("\" Delay=\"");
    out.Int(list.Delay);
    out.Put("\" PlayMode=\"");
    out.Int(list.PlayMode);
    if (list.Texts.empty()) {
        out.Put("\"/>\r\n");
        return;
    }
    out.Put("\">\r\n");
    for (int i = 0; i < list.Count(); ++i) {
        out.Put("<x ID=\"");
        out.Int(i);
        out.Put("\" t1=\"");
        out.Text(list.Texts[static_cast<std::size_t>(i)]);
        out.Put("\">\r\n");
        WriteList(out, list.Children[static_cast<std::size_t>(i)]);
        out.Put("</x>\r\n");
    }
    out.Put("</List>\r\n");
}

// The paged-list form read from the element the reader has entered (a
// section, a ComboKey, an item): its first List child replaces the list as
// CPagedList::LoadXml replaces it, and the rest of the element is skipped.
void ReadListIn(XmlPullReader& reader, CPagedList& list, int depth, CPagedList::ItemBudget& budget)
{
    list.Clear();
    while (reader.NextChild()) {
        if (reader.Name() != "List")
            continue;
        list.SizeOfView = reader.AttribInt("SizeOfView");
        list.ViewStartAt = reader.AttribInt("ViewStartAt");
        list.CursorPos = reader.AttribInt("CursorPos");
        list.Cycles = reader.AttribInt("Cycles");
        list.IsAutoInterval = reader.AttribInt("IsAutoInterval") != 0;
        list.Delay = reader.AttribInt("Delay");
        list.PlayMode = reader.AttribInt("PlayMode");
        if (depth < CPagedList::kMaxDepth) {
            reader.Enter();
            while (reader.NextChild()) {
                if (reader.Name() != "x")
                    continue;
                const int id = reader.AttribInt("ID");
                if (id < 0 || id > CPagedList::kMaxItemId)
                    continue;
                if (id >= list.Count()) {
                    const long long grow = static_cast<long long>(id) + 1 - list.Count();
                    if (grow > budget.itemsLeft) {
                        budget.exceeded = true;
                        continue;
                    }
                    budget.itemsLeft -= grow;
                    list.Texts.resize(static_cast<std::size_t>(id) + 1);
                    list.Children.resize(static_cast<std::size_t>(id) + 1);
                }
                list.Texts[static_cast<std::size_t>(id)] = reader.WideAttrib("t1");
                reader.Enter();
                CPagedList child;
                ReadListIn(reader, child, depth + 1, budget);
                list.Children[static_cast<std::size_t>(id)] = std::move(child);
            }
        }
        reader.Leave();
        return;
    }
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
    const std::size_t size = SavedProfileBytes();
    if (size > kMaxProfileBytes)
        return false;
    SizedText out(size);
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
    // The size and the text are two accounts of one layout; a text that does
    // not fill its size exactly is not written.
    return out.Complete() && SaveFileAtomically(path, {out.View()});
}

bool CAppData::LoadProfile(const std::wstring& path)
{
    // Everything is read apart first: a file that cannot be read, is not XML,
    // is no profile or is too large to be saved again changes nothing. Read
    // in one pass without a tree, so a file costs about its own size.
    std::string text;
    if (!XmlPullReader::ReadFile(path, kMaxProfileBytes, text))
        return false;
    XmlPullReader reader(text);

    // Sections or entries the file lacks keep their current values; of a
    // section given twice the first counts.
    StagedProfile staged(*this);
    CPagedList::ItemBudget itemBudget{kProfileItemBudget};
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
                    ReadListIn(reader, staged.presets[preset], 0, itemBudget);
                }
            } else if (section == "BackgroundLightSettings" && !lightRead) {
                lightRead = true;
                reader.Enter();
                while (reader.NextChild()) {
                    const int key = reader.AttribInt("ID");
                    if (reader.Name() != "AREA" || !IsKeyNumber(key))
                        continue;
                    staged.light[key][0] = reader.AttribInt("Red");
                    staged.light[key][1] = reader.AttribInt("Green");
                    staged.light[key][2] = reader.AttribInt("Blue");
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
                    const int key = reader.AttribInt("ID");
                    const int level = reader.AttribInt("Level");
                    if (reader.Name() != "KEY" || !IsKeyNumber(key) || !IsLevel(level))
                        continue;
                    // Mode, device code and step list describe one assignment:
                    // an entry replaces all three, a missing list reads as an
                    // empty one.
                    staged.mode[key][level] = reader.AttribInt("Mode");
                    staged.hwCode[key][level] = reader.AttribInt("HWCode");
                    staged.stepsRead[static_cast<std::size_t>(key * kLevels + level)] = true;
                    CPagedList& steps = staged.Steps(key, level);
                    steps.Clear();
                    reader.Enter();
                    while (reader.NextChild()) {
                        if (reader.Name() == "ComboKey") {
                            reader.Enter();
                            ReadListIn(reader, steps, 0, itemBudget);
                            reader.Leave();
                            break;
                        }
                    }
                }
            }
        }
    }
    if (!reader.Finish() || !rootRead)
        return false;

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
