/*
 * Checks that CAppData writes its profile as CRLF-separated XML and reads it back. A small state
 * must match a golden file byte for byte. A rich state, and lists of the largest size, must load
 * back equal and save again to the same bytes. Files that are not profiles or pass the bounds must
 * be refused with a ProfileStatus reason and leave the state untouched, which Snapshot checks by
 * saving the state and comparing bytes. Failed saves must keep the earlier file, and each fixture
 * test works in its own temporary folder, emptied before and removed after.
 */
#include "app/data/CAppData.h"
#include "app/data/DeviceModels.h"

#include "platform/xml/XmlText.h"
#include "tests/support/UnprivilegedChild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Compares two lists and, recursively, their children. The ASSERT on child count returns from this
// call only, so a size mismatch stops the descent before b.Children is indexed past its end.
void ExpectSameList(const CPagedList& a, const CPagedList& b, const std::string& where)
{
    EXPECT_TRUE(a.IsSameContent(b)) << where;
    EXPECT_EQ(a.SizeOfView, b.SizeOfView) << where;
    EXPECT_EQ(a.ViewStartAt, b.ViewStartAt) << where;
    EXPECT_EQ(a.CursorPos, b.CursorPos) << where;
    ASSERT_EQ(a.Children.size(), b.Children.size()) << where;
    for (std::size_t i = 0; i < a.Children.size(); ++i)
        ExpectSameList(a.Children[i], b.Children[i], where + "/" + std::to_string(i));
}

// Row 20000 lies past any list built here. The tests read the result as one item per text, in the
// given order.
CPagedList Steps(int sizeOfView, std::initializer_list<std::wstring> texts)
{
    CPagedList list;
    list.SizeOfView = sizeOfView;
    for (const std::wstring& t : texts)
        list.SetRowText(20000, t);
    return list;
}

// A state that touches every field the profile holds.
void FillRich(CAppData& d)
{
    // The presets mix a named item with a child list, a macro item with a play mode, and an empty
    // emulation preset that still carries a delay.
    d.PredefinedCombo = Steps(6, {L"default", L"Copy & paste"});
    d.PredefinedCombo.Children[0] = Steps(6, {L"Left CTRL", L"C"});
    d.PredefinedMacro = Steps(9, {L"\u5b8f <1>"});
    d.PredefinedMacro.Children[0] = Steps(9, {L"A Down", L"<50 ms>", L"A UP"});
    d.PredefinedMacro.Children[0].PlayMode = 1;
    d.PredefinedEmu = Steps(9, {});
    d.PredefinedEmu.Delay = 15;

    for (int key = 0; key < kKeySlots; ++key) {
        d.KeyLightTable[key][0] = key * 2 % 256;
        d.KeyLightTable[key][1] = 255 - key;
        // A -1 colour value here, and the int extremes set after the loop, check that values
        // outside a byte survive the file as written.
        d.KeyLightTable[key][2] = key == 7 ? -1 : key;
        d.KeyCounter[key] = key * 37 % 101;
        d.KeyTriggerTable[key] = {key % 40, 40 - key % 40, key % 5};
        for (int level = 0; level < kLevels; ++level) {
            // (key + level) % 9 cycles through all nine modes across the slots, so each mode
            // appears at several levels.
            const int mode = (key + level) % 9;
            d.Mode[key][level] = mode;
            d.HWCode[key][level] = key * 9 + level;
            CPagedList& steps = d.ComboKey[key][level];
            steps.Clear();
            steps.SizeOfView = mode == KEYMODE_COMBO ? 6 : 9;
            if (mode == KEYMODE_MACRO) {
                // Macros get 120 steps. Every third step is a delay "<i ms>"; the rest are a key
                // name with spaces, brackets and ">", which must be escaped in XML.
                for (int i = 0; i < 120; ++i)
                    steps.SetRowText(20000, i % 3 == 1 ? L"<" + std::to_wstring(i) + L" ms>" : L"` (> Europe2) Down");
                steps.Cycles = level;
                steps.IsAutoInterval = level % 2 == 1;
                steps.PlayMode = level % 3;
                // Selecting item level * 7 moves the cursor and view, so ViewStartAt and CursorPos
                // differ between slots and the round trip checks them.
                steps.SelectIndex(level * 7);
            } else if (mode == KEYMODE_COMBO || mode == KEYMODE_EMULATE) {
                // Combo and emulation texts carry quotes, non-ASCII text, tab, newline, CR and a
                // literal "&amp;" that must come back unchanged.
                steps.SetRowText(20000, L"\"quoted\" 'single' \u4e2d\u6587");
                steps.SetRowText(20000, L"tab\tline\nreturn\r&amp;");
                steps.Delay = key;
            }
        }
    }
    // Extreme counters make key 1 the most pressed and carry the full int range through the file.
    d.KeyCounter[1] = INT_MAX;
    d.KeyCounter[2] = INT_MIN;
    d.HWCode[108][8] = -5;
}

// Comparison starts at key 1 because a file entry with ID 0 is skipped, as the out-of-range test
// shows.
void ExpectSameProfile(const CAppData& a, const CAppData& b)
{
    ExpectSameList(a.PredefinedCombo, b.PredefinedCombo, "combo");
    ExpectSameList(a.PredefinedMacro, b.PredefinedMacro, "macro");
    ExpectSameList(a.PredefinedEmu, b.PredefinedEmu, "emu");
    for (int key = 1; key < kKeySlots; ++key) {
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(a.KeyLightTable[key][c], b.KeyLightTable[key][c]) << key;
        ASSERT_EQ(a.KeyCounter[key], b.KeyCounter[key]) << key;
        ASSERT_EQ(a.KeyTriggerTable[key].TriggerUp, b.KeyTriggerTable[key].TriggerUp) << key;
        ASSERT_EQ(a.KeyTriggerTable[key].TriggerDown, b.KeyTriggerTable[key].TriggerDown) << key;
        ASSERT_EQ(a.KeyTriggerTable[key].TriggerThreshold, b.KeyTriggerTable[key].TriggerThreshold) << key;
        for (int level = 0; level < kLevels; ++level) {
            const std::string where = std::to_string(key) + ":" + std::to_string(level);
            ASSERT_EQ(a.Mode[key][level], b.Mode[key][level]) << where;
            ASSERT_EQ(a.HWCode[key][level], b.HWCode[key][level]) << where;
            ExpectSameList(a.ComboKey[key][level], b.ComboKey[key][level], where);
        }
    }
    EXPECT_EQ(a.MostPressedKey, b.MostPressedKey);
    EXPECT_EQ(a.LeastPressedKey, b.LeastPressedKey);
}

class ProfileFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder name joins the process id and the test name, so tests do not share files. It
        // is emptied first so leftovers from an interrupted run cannot change the directory counts
        // some tests check.
        dir_ = fs::temp_directory_path() /
               ("kesh_profile_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Profile paths are passed to CAppData as wide strings, converted from the UTF-8 path.
    std::wstring PathOf(const std::string& name) const { return Utf8ToWide((dir_ / name).string()); }
    std::string Read(const std::string& name) const { return ReadBytes(dir_ / name); }
    void Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    static std::string ReadBytes(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Everything a profile holds, as bytes, to tell whether a load changed it.
    std::string Snapshot(const CAppData& d)
    {
        // Saving writes snapshot.pro into the test folder. The tests that count folder entries do
        // not call Snapshot.
        EXPECT_TRUE(d.SaveProfile(PathOf("snapshot.pro")));
        // The pressed-key results are appended so that a load changing only them still shows as a
        // difference.
        return Read("snapshot.pro") + std::to_string(d.MostPressedKey) + "/" + std::to_string(d.LeastPressedKey);
    }

    fs::path dir_;
};

// The longest step text a keyboard's read gives: a key's name with a
// direction.
std::wstring LongestStepText()
{
    // Across the first type of each family and every code, keeps the name plus " Down" whose
    // XML-escaped attribute is longest.
    std::wstring longest;
    for (const ModelFamily& family : kModelFamilies) {
        auto d = std::make_unique<CAppData>();
        d->DeviceType = family.FirstType;
        d->InitKeyTables();
        for (int code = 0; code < kCodeTableSize; ++code) {
            const std::wstring step = d->DeviceKeyName(code) + L" Down";
            if (EscapedXmlAttributeBytes(step) > EscapedXmlAttributeBytes(longest))
                longest = step;
        }
    }
    return longest;
}


// Hand-written files reuse this header and closing root, with the same CRLF line ends the golden
// test requires of saved files.
constexpr char kHead[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<KeshVuzuvuvudorSoftware>\r\n";
constexpr char kTail[] = "</KeshVuzuvuvudorSoftware>\r\n";

}  // namespace

TEST_F(ProfileFileTest, SmallStateMatchesTheGoldenFile)
{
    auto d = std::make_unique<CAppData>();
    // Counters are cleared and view sizes set so the golden bytes do not depend on what a new
    // CAppData starts with.
    std::fill(&d->KeyCounter[0], &d->KeyCounter[0] + kKeySlots, 0);
    d->PredefinedCombo.SizeOfView = 6;
    d->PredefinedMacro.SizeOfView = 9;
    d->PredefinedEmu.SizeOfView = 9;
    d->PredefinedCombo.SetRowText(20000, L"default");
    d->PredefinedCombo.Children[0] = Steps(6, {L"Left CTRL", L"A"});
    d->KeyLightTable[1][0] = 255;
    d->KeyTriggerTable[1] = {10, 35, 2};
    d->Mode[1][0] = KEYMODE_KEY;
    d->HWCode[1][0] = 1;
    d->Mode[1][1] = KEYMODE_MACRO;
    d->HWCode[1][1] = 1;
    d->ComboKey[1][1] = Steps(9, {L"A Down", L"<50 ms>", L"A UP"});

    ASSERT_TRUE(d->SaveProfile(PathOf("small.pro")));
    const std::string bytes = Read("small.pro");
    // KESH_UPDATE_GOLDEN=1 rewrites the golden file after a deliberate change.
    const char* source = std::getenv("KESH_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "the tests run with KESH_SOURCE_DIR naming the source tree";
    const fs::path golden = fs::path(source) / "tests" / "data" / "golden" / "profile_small.pro";
    // With KESH_UPDATE_GOLDEN set, the fresh bytes overwrite the golden file before the
    // comparison, which then passes trivially.
    if (std::getenv("KESH_UPDATE_GOLDEN"))
        std::ofstream(golden, std::ios::binary) << bytes;
    const std::string expected = ReadBytes(golden);
    // std::mismatch finds the first differing byte, so a failure names its offset.
    const auto diff = std::mismatch(bytes.begin(), bytes.end(), expected.begin(), expected.end());
    EXPECT_TRUE(bytes == expected) << "differs from " << golden << " at byte " << (diff.first - bytes.begin());

    EXPECT_EQ(bytes.rfind(kHead, 0), 0u);
    // sizeof(kTail) counts the terminating NUL, so size - sizeof(kTail) + 1 starts exactly
    // strlen(kTail) bytes from the end.
    EXPECT_EQ(bytes.substr(bytes.size() - sizeof(kTail) + 1), kTail);
    std::size_t lines = 0;
    // Each "\n" must follow "\r", and no line may begin with a space. At the last byte the index
    // falls back to i itself, the "\n", which passes.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ++lines;
            ASSERT_EQ(bytes[i - 1], '\r') << "at byte " << i;
            ASSERT_NE(bytes[i + 1 < bytes.size() ? i + 1 : i], ' ') << "indented at byte " << i;
        }
    }
    // Declaration, root, the combo presets (one preset of two steps, an item
    // taking 3 lines), the two empty presets, 3 sections of 108 entries, 972
    // keys of 5 lines, and the macro's list opened up for its 3 items.
    EXPECT_EQ(lines, 1u + 2 + (2 + 2 + 2 + 2 + 2 * 3) + 3 + 3 + 3 * (2 + 108) + 2 + 972 * 5 + (1 + 3 * 3));
}

TEST_F(ProfileFileTest, RichStateRoundTrips)
{
    auto saved = std::make_unique<CAppData>();
    FillRich(*saved);
    // Pressed-key results are computed before saving so they can be compared with what the load
    // recomputes.
    saved->UpdatePressedKeys();
    ASSERT_TRUE(saved->SaveProfile(PathOf("rich.pro")));
    // SavedProfileBytes must predict the written size exactly.
    EXPECT_EQ(saved->SavedProfileBytes(), Read("rich.pro").size());

    auto loaded = std::make_unique<CAppData>();
    ASSERT_TRUE(loaded->LoadProfile(PathOf("rich.pro")));
    ExpectSameProfile(*saved, *loaded);
    // Key 1's counter is INT_MAX, so it must be the most pressed after the load.
    EXPECT_EQ(loaded->MostPressedKey, 1);
    EXPECT_EQ(loaded->ComboKey[1][2].Count(), 120);  // key 1 level 2 is a macro
    // Item 1 is reached by subtracting ViewStartAt, since SelectIndex(14) at level 2 may have
    // moved the view. Because 1 % 3 == 1, FillRich made that item "<1 ms>".
    EXPECT_EQ(loaded->ComboKey[1][2].GetRowText(-loaded->ComboKey[1][2].ViewStartAt + 1), L"<1 ms>");

    ASSERT_TRUE(loaded->SaveProfile(PathOf("again.pro")));
    // Saving the loaded state must reproduce the first file byte for byte.
    EXPECT_EQ(Read("again.pro"), Read("rich.pro"));
}

TEST_F(ProfileFileTest, ControlCharactersAreDroppedNotWritten)
{
    auto d = std::make_unique<CAppData>();
    // The first text is built with an explicit length of 5 so that all of its control characters
    // are in the string.
    d->ComboKey[5][0] = Steps(6, {std::wstring(L"a\x01z\x1b\x7f", 5), L"\t\r\n"});
    ASSERT_TRUE(d->SaveProfile(PathOf("ctl.pro")));
    auto back = std::make_unique<CAppData>();
    ASSERT_TRUE(back->LoadProfile(PathOf("ctl.pro")));
    // Controls 0x01 and 0x1b are dropped, while 0x7f, tab, CR and LF survive the round trip.
    EXPECT_EQ(back->ComboKey[5][0].Texts, (std::vector<std::wstring>{L"az\x7f", L"\t\r\n"}));
}

TEST_F(ProfileFileTest, EntriesLoadInAnyOrderAndSectionsAnywhere)
{
    Write("order.pro",
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<KeshVuzuvuvudorSoftware>\r\n"
          "<CurrentSettings>"
          "<KEY ID=\"3\" Level=\"8\" Mode=\"2\" HWCode=\"0\"><ComboKey><List SizeOfView=\"6\" ViewStartAt=\"0\" "
          "CursorPos=\"0\" Cycles=\"1\" IsAutoInterval=\"0\" Delay=\"30\" PlayMode=\"0\"/></ComboKey></KEY>"
          "<KEY ID=\"2\" Level=\"0\" Mode=\"1\" HWCode=\"43\"><ComboKey/></KEY>"
          "</CurrentSettings>"
          "<KeyCounter><KEY ID=\"4\" Counter=\"2\"/><KEY ID=\"3\" Counter=\"9\"/><KEY ID=\"2\" Counter=\"9\"/>"
          "<KEY ID=\"1\" Counter=\"5\"/></KeyCounter>"
          "<PredefinedEmu><List SizeOfView=\"9\"><x ID=\"0\" t1=\"e\"/></List></PredefinedEmu>"
          "<BackgroundLightSettings><AREA ID=\"108\" Red=\"1\" Green=\"2\" Blue=\"3\"/>"
          "<AREA ID=\"1\" Red=\"4\"/></BackgroundLightSettings>"
          "</KeshVuzuvuvudorSoftware>\r\n");
    auto d = std::make_unique<CAppData>();
    std::fill(&d->KeyCounter[0], &d->KeyCounter[0] + kKeySlots, 0);
    d->KeyLightTable[1][1] = 77;
    d->ComboKey[3][8] = Steps(9, {L"old"});
    d->ComboKey[2][0] = Steps(9, {L"old"});
    d->PredefinedMacro = Steps(9, {L"kept"});
    d->KeyTriggerTable[9] = {1, 2, 3};
    ASSERT_TRUE(d->LoadProfile(PathOf("order.pro")));

    // Key 3 level 8 is listed before key 2 and still loads. Its List has no items but sets view
    // size 6.
    EXPECT_EQ(d->Mode[3][8], 2);
    EXPECT_EQ(d->ComboKey[3][8].Count(), 0);
    EXPECT_EQ(d->ComboKey[3][8].SizeOfView, 6);
    EXPECT_EQ(d->Mode[2][0], 1);
    EXPECT_EQ(d->HWCode[2][0], 43);
    EXPECT_EQ(d->ComboKey[2][0].Count(), 0);  // an entry replaces its step list too
    // Keys 2 and 3 tie at 9, and the lower ID, 2, is the most pressed. Key 4's count of 2 is the
    // least nonzero count, since key 1 has 5 and unlisted keys are 0.
    EXPECT_EQ(d->MostPressedKey, 2);
    EXPECT_EQ(d->LeastPressedKey, 4);
    EXPECT_EQ(d->PredefinedEmu.Texts, std::vector<std::wstring>{L"e"});
    // AREA 108 loads even though it is listed before AREA 1.
    EXPECT_EQ(d->KeyLightTable[108][2], 3);
    EXPECT_EQ(d->KeyLightTable[1][0], 4);
    EXPECT_EQ(d->KeyLightTable[1][1], 0);  // absent attribute reads as 0
    // Sections the file lacks keep their values.
    EXPECT_EQ(d->PredefinedMacro.Texts, std::vector<std::wstring>{L"kept"});
    EXPECT_EQ(d->KeyTriggerTable[9].TriggerThreshold, 3);
}

TEST_F(ProfileFileTest, OutOfRangeEntriesAreSkippedAndNumbersSaturate)
{
    // IDs 0, 109, -1 and 4294967297 (2^32 + 1, which would be 1 if cut to 32 bits) must be
    // skipped, as must levels 9 and -1. Counter, trigger and light entries with out-of-range IDs
    // must be skipped too.
    Write("range.pro",
          "<KeshVuzuvuvudorSoftware><CurrentSettings>"
          "<KEY ID=\"0\" Level=\"0\" Mode=\"1\" HWCode=\"1\"/>"
          "<KEY ID=\"109\" Level=\"0\" Mode=\"1\" HWCode=\"1\"/>"
          "<KEY ID=\"-1\" Level=\"0\" Mode=\"1\" HWCode=\"1\"/>"
          "<KEY ID=\"4294967297\" Level=\"0\" Mode=\"1\" HWCode=\"1\"/>"
          "<KEY ID=\"5\" Level=\"9\" Mode=\"1\" HWCode=\"1\"/>"
          "<KEY ID=\"5\" Level=\"-1\" Mode=\"1\" HWCode=\"1\"/>"
          "<KEY ID=\"6\" Level=\"2\" Mode=\"99999999999\" HWCode=\"-99999999999\"/>"
          "</CurrentSettings><KeyCounter><KEY ID=\"109\" Counter=\"5\"/><KEY ID=\"0\" Counter=\"5\"/>"
          "</KeyCounter><KeyDrtSettings><KEY ID=\"200\" TriggerUp=\"1\"/></KeyDrtSettings>"
          "<BackgroundLightSettings><AREA ID=\"-5\" Red=\"1\"/></BackgroundLightSettings>"
          "</KeshVuzuvuvudorSoftware>");
    auto d = std::make_unique<CAppData>();
    ASSERT_TRUE(d->LoadProfile(PathOf("range.pro")));
    // Every other slot stays at mode 0, light 0 and trigger 0, so no skipped entry landed
    // anywhere.
    for (int key = 0; key < kKeySlots; ++key) {
        for (int level = 0; level < kLevels; ++level) {
            if (key == 6 && level == 2)
                continue;
            ASSERT_EQ(d->Mode[key][level], 0) << key << ":" << level;
        }
        ASSERT_EQ(d->KeyLightTable[key][0], 0);
        ASSERT_EQ(d->KeyTriggerTable[key].TriggerUp, 0);
    }
    // Numbers past int range saturate instead of wrapping: Mode 99999999999 reads INT_MAX and
    // HWCode -99999999999 reads INT_MIN.
    EXPECT_EQ(d->Mode[6][2], INT_MAX);
    EXPECT_EQ(d->HWCode[6][2], INT_MIN);
    // The counter entry for ID 0 is skipped, so entry 0 keeps the bit pattern expected of a new
    // CAppData instead of becoming 5.
    EXPECT_EQ(static_cast<unsigned>(d->KeyCounter[0]), 0xC8C8C8C8u);
}

TEST_F(ProfileFileTest, FilesThatAreNoProfileChangeNothing)
{
    // A truncated profile, a foreign root, an empty file, binary bytes, deep nesting and a missing
    // file must each fail without changing the state.
    Write("broken.pro", "<?xml version=\"1.0\"?>\r\n<KeshVuzuvuvudorSoftware><KeyCounter>");
    Write("other.pro", "<?xml version=\"1.0\"?>\r\n<Other><KeyCounter><KEY ID=\"1\" Counter=\"5\"/></KeyCounter></Other>");
    Write("empty.pro", "");
    Write("binary.pro", std::string("\x00\xff\xfe<", 4));
    // Well-formed, but nested far deeper than any profile.
    std::string deep = std::string(kHead) + "<CurrentSettings><KEY ID=\"1\" Level=\"0\" Mode=\"1\" HWCode=\"4\">";
    // The key entry gets 300 nested elements; the file is otherwise well formed but must still be
    // refused.
    for (int i = 0; i < 300; ++i)
        deep += "<a>";
    for (int i = 0; i < 300; ++i)
        deep += "</a>";
    Write("deep.pro", deep + "</KEY></CurrentSettings>" + kTail);

    auto d = std::make_unique<CAppData>();
    FillRich(*d);
    d->UpdatePressedKeys();
    const std::string before = Snapshot(*d);
    for (const char* name : {"broken.pro", "other.pro", "empty.pro", "binary.pro", "deep.pro", "absent.pro"}) {
        // Status starts at Done, so a call that leaves it untouched fails the check.
        ProfileStatus status = ProfileStatus::Done;
        EXPECT_FALSE(d->LoadProfile(PathOf(name), &status)) << name;
        // A beginning of a profile is told as cut short.
        EXPECT_EQ(status, name == std::string("broken.pro") ? ProfileStatus::CutShort : ProfileStatus::Unreadable)
            << name;
        EXPECT_EQ(Snapshot(*d), before) << name;
    }
    // A folder given as the path fails as well and changes nothing.
    EXPECT_FALSE(d->LoadProfile(Utf8ToWide(dir_.string())));
    EXPECT_EQ(Snapshot(*d), before);
}

// The files that grow most when saved: each list item names the largest ID,
// so a few bytes become thousands of items. Whatever loads saves within the
// reader's bound and loads back to the same state; one item more is refused.
TEST_F(ProfileFileTest, CompactFilesThatGrowMostStillOpenAfterSaving)
{
    // expanding(n) writes n preset items. Each holds a child list whose only item has ID
    // kMaxItemId, so a few dozen bytes per item load as kMaxItemId + 1 child items.
    const auto expanding = [&](int items) {
        std::string bytes = std::string(kHead) + "<PredefinedCombo><List>";
        for (int i = 0; i < items; ++i)
            bytes += "<x ID=\"" + std::to_string(i) + "\"><List><x ID=\"" +
                     std::to_string(CPagedList::kMaxItemId) + "\"/></List></x>";
        Write("grow.pro", bytes + "</List></PredefinedCombo>" + kTail);
        return PathOf("grow.pro");
    };
    auto probe = std::make_unique<CAppData>();
    ASSERT_TRUE(probe->LoadProfile(expanding(1)));
    // Each added item adds the same number of saved bytes, so one item's cost is the difference
    // between the two-item and one-item saves.
    const std::size_t one = probe->SavedProfileBytes();
    ASSERT_TRUE(probe->LoadProfile(expanding(2)));
    const std::size_t perItem = probe->SavedProfileBytes() - one;
    // With one item costing `one` bytes and each further item perItem, n items fit while (n - 1) *
    // perItem <= kMaxProfileBytes - one. most is the largest such n.
    const int most = 1 + static_cast<int>((CAppData::kMaxProfileBytes - one) / perItem);

    auto loaded = std::make_unique<CAppData>();
    ASSERT_TRUE(loaded->LoadProfile(expanding(most)));
    ASSERT_TRUE(loaded->SaveProfile(PathOf("saved.pro")));
    EXPECT_LE(fs::file_size(dir_ / "saved.pro"), CAppData::kMaxProfileBytes);
    // The saved file lies within one item of the bound, which shows that most is the largest count
    // that fits.
    EXPECT_GT(fs::file_size(dir_ / "saved.pro"), CAppData::kMaxProfileBytes - perItem);
    auto again = std::make_unique<CAppData>();
    ASSERT_TRUE(again->LoadProfile(PathOf("saved.pro")));
    // The same state: saved again, the very same bytes.
    ASSERT_TRUE(again->SaveProfile(PathOf("again.pro")));
    EXPECT_TRUE(Read("again.pro") == Read("saved.pro"));
    // The last item's child holds kMaxItemId + 1 entries, because the IDs before kMaxItemId are
    // filled as empty items.
    EXPECT_EQ(again->PredefinedCombo.Children[most - 1].Count(), CPagedList::kMaxItemId + 1);

    ProfileStatus status = ProfileStatus::Done;
    EXPECT_FALSE(again->LoadProfile(expanding(most + 1), &status));
    EXPECT_EQ(status, ProfileStatus::TooLarge);
    // The refused load leaves the preset list with the `most` items from the earlier load.
    EXPECT_EQ(again->PredefinedCombo.Count(), most);
}

TEST_F(ProfileFileTest, FilesBeyondTheBoundsChangeNothing)
{
    // Every key entry claiming the largest list: far more items than a
    // profile of the largest size holds, refused before they are made.
    std::string many = std::string(kHead) + "<CurrentSettings>";
    // 972 entries each claim kMaxItemId + 1 steps, far more than a profile of the largest size
    // could save. The file must be refused as TooLarge.
    for (int key = 1; key <= 108; ++key)
        for (int level = 0; level < kLevels; ++level)
            many += "<KEY ID=\"" + std::to_string(key) + "\" Level=\"" + std::to_string(level) +
                    "\" Mode=\"3\"><ComboKey><List><x ID=\"" + std::to_string(CPagedList::kMaxItemId) +
                    "\"/></List></ComboKey></KEY>";
    Write("many.pro", many + "</CurrentSettings>" + kTail);
    // A file larger than the bound, however it starts.
    std::string large = std::string(kHead) + "<KeyCounter><KEY ID=\"1\" Counter=\"5\"/></KeyCounter>";
    // Pads with spaces so the file is exactly kMaxProfileBytes + 1 bytes: large.size() + (bound -
    // large.size() - sizeof(kTail) + 2) + (sizeof(kTail) - 1).
    large += std::string(CAppData::kMaxProfileBytes - large.size() - sizeof(kTail) + 2, ' ') + kTail;
    Write("large.pro", large);

    auto d = std::make_unique<CAppData>();
    FillRich(*d);
    d->UpdatePressedKeys();
    const std::string before = Snapshot(*d);
    for (const char* name : {"many.pro", "large.pro"}) {
        ProfileStatus status = ProfileStatus::Done;
        EXPECT_FALSE(d->LoadProfile(PathOf(name), &status)) << name;
        EXPECT_EQ(status, ProfileStatus::TooLarge) << name;
        EXPECT_EQ(Snapshot(*d), before) << name;
    }
    // One byte less and it is read.
    large.erase(large.size() - sizeof(kTail), 1);
    // With the last space before the tail removed, the file is exactly kMaxProfileBytes bytes and
    // must load, setting key 1's counter to 5.
    Write("large.pro", large);
    EXPECT_TRUE(d->LoadProfile(PathOf("large.pro")));
    EXPECT_EQ(d->KeyCounter[1], 5);
}

TEST_F(ProfileFileTest, FailedSaveReportsAndKeepsThePreviousFile)
{
    auto d = std::make_unique<CAppData>();
    ASSERT_TRUE(d->SaveProfile(PathOf("keep.pro")));
    const std::string before = Read("keep.pro");
    d->Mode[1][0] = 5;
    ProfileStatus status = ProfileStatus::Done;
    // Saving into a folder that does not exist, and over a path that is a non-empty folder, must
    // both report NotWritten.
    EXPECT_FALSE(d->SaveProfile(PathOf("missing/keep.pro"), &status));
    EXPECT_EQ(status, ProfileStatus::NotWritten);
    fs::create_directories(dir_ / "dir.pro" / "x");
    EXPECT_FALSE(d->SaveProfile(PathOf("dir.pro"), &status));
    EXPECT_EQ(status, ProfileStatus::NotWritten);
    // The earlier file is unchanged, and the folder still holds just keep.pro and dir.pro, so
    // neither failure left a partial file.
    EXPECT_EQ(Read("keep.pro"), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

// A profile shared through its group, in a folder only root may write, is
// saved by a member of the group and opens again as saved, still its owner's.
TEST_F(ProfileFileTest, AProfileOfTheGroupInAFolderOnlyRootWritesSavesAndOpensAgain)
{
    // Making files owned by other users needs root, so the test is skipped otherwise.
    if (::geteuid() != 0)
        GTEST_SKIP() << "files of other users are made as root";
    const gid_t shared = testsupport::SystemGroup("users", 100);
    const testsupport::UserIds owner = testsupport::SystemUser("daemon", 1, 1);
    testsupport::UserIds member = testsupport::UnprivilegedUser();
    // The member's group list is set to the shared group alone, the group the profile grants write
    // access to.
    member.groups = {shared};
    const fs::path cache = dir_ / "cache";
    fs::create_directories(cache);
    // The cache folder belongs to the member, so it is the one folder here where the member can
    // create files. A root-owned folder with mode 0755 lets the member enter it but not create
    // files, so the save cannot add anything beside the profile.
    ASSERT_EQ(::chown(cache.c_str(), member.uid, member.gid), 0);
    ::chmod(dir_.c_str(), 0755);
    ASSERT_TRUE(CAppData().SaveProfile(PathOf("shared.pro")));
    const fs::path profile = dir_ / "shared.pro";
    // The profile belongs to the other user and the shared group with mode 0660, so the member can
    // write it only through the group.
    ASSERT_EQ(::chown(profile.c_str(), owner.uid, shared), 0);
    ASSERT_EQ(::chmod(profile.c_str(), 0660), 0);

    auto saved = std::make_unique<CAppData>();
    FillRich(*saved);
    saved->UpdatePressedKeys();
    // The save runs as the member, with XDG_CACHE_HOME pointing at the member-owned cache folder.
    EXPECT_TRUE(testsupport::RunAsUser(member, [&] {
        ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
        EXPECT_TRUE(saved->SaveProfile(PathOf("shared.pro")));
    }));
    auto loaded = std::make_unique<CAppData>();
    ASSERT_TRUE(loaded->LoadProfile(PathOf("shared.pro")));
    ExpectSameProfile(*saved, *loaded);
    // After the save, the file keeps its owner, group and mode 0660.
    struct stat after {};
    ASSERT_EQ(::stat(profile.c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, owner.uid);
    EXPECT_EQ(after.st_gid, shared);
    EXPECT_EQ(after.st_mode & 07777, 0660u);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);  // the profile and the cache
}

// An item given again replaces the earlier one whole, its child's view
// size included; an item the file skips is empty.
TEST_F(ProfileFileTest, ItemsGivenAgainReplaceTheEarlierWhole)
{
    // Item 1 appears twice. The second copy, with no child list, replaces the first whole, so its
    // child is empty with view size 0. Item 0 is never given and stays empty.
    Write("again.pro", std::string(kHead) +
                           "<PredefinedCombo><List SizeOfView=\"6\">"
                           "<x ID=\"1\" t1=\"a\"><List SizeOfView=\"7\"><x ID=\"0\" t1=\"q\"/></List></x>"
                           "<x ID=\"1\" t1=\"b\"/>"
                           "</List></PredefinedCombo>" +
                           kTail);
    auto d = std::make_unique<CAppData>();
    ASSERT_TRUE(d->LoadProfile(PathOf("again.pro")));
    const CPagedList& combo = d->PredefinedCombo;
    ASSERT_EQ(combo.Count(), 2);
    EXPECT_EQ(combo.Texts[0], L"");
    EXPECT_EQ(combo.Texts[1], L"b");
    for (const CPagedList& child : combo.Children) {
        EXPECT_EQ(child.Count(), 0);
        EXPECT_EQ(child.SizeOfView, 0);
    }
    ASSERT_TRUE(d->SaveProfile(PathOf("saved.pro")));
    // The prediction of the saved size must also hold for this state.
    EXPECT_EQ(d->SavedProfileBytes(), Read("saved.pro").size());
}

// Every list as long as the program holds one (a key read gives up to 65,536
// steps) saves and loads back whole, well within the bound on the whole file.
TEST_F(ProfileFileTest, ListsAsLongAsTheProgramHoldsLoadBackWhole)
{
    const std::wstring longest = LongestStepText();
    auto saved = std::make_unique<CAppData>();
    CPagedList& macro = saved->ComboKey[1][1];
    // The macro alternates the longest name step with the largest delay text, kMaxItems steps in
    // all, with Cycles at INT_MIN.
    macro.SizeOfView = 9;
    for (int i = 0; i < CPagedList::kMaxItems; ++i)
        macro.SetRowText(20000, i % 2 ? L"<65535 ms>" : longest);
    macro.Cycles = INT_MIN;
    saved->Mode[1][1] = KEYMODE_MACRO;
    CPagedList& combo = saved->ComboKey[108][8];
    combo.SizeOfView = 6;
    for (int i = 0; i < CPagedList::kMaxItems; ++i)
        combo.SetRowText(20000, L"A");
    saved->Mode[108][8] = KEYMODE_COMBO;
    // The predicted size is taken before saving and compared later with the file's real size.
    const std::size_t bytes = saved->SavedProfileBytes();
    auto alone = std::make_unique<CAppData>();
    alone->ComboKey[1][1] = macro;
    // One such macro list alone must stay under half the bound.
    EXPECT_LT(alone->SavedProfileBytes(), CAppData::kMaxProfileBytes / 2) << "one list of the longest steps";

    // Status starts at NotWritten, so the checks below see it set to Done by both the save and the
    // load.
    ProfileStatus status = ProfileStatus::NotWritten;
    ASSERT_TRUE(saved->SaveProfile(PathOf("long.pro"), &status));
    EXPECT_EQ(status, ProfileStatus::Done);
    EXPECT_EQ(fs::file_size(dir_ / "long.pro"), bytes);
    auto loaded = std::make_unique<CAppData>();
    ASSERT_TRUE(loaded->LoadProfile(PathOf("long.pro"), &status));
    EXPECT_EQ(status, ProfileStatus::Done);
    EXPECT_EQ(loaded->ComboKey[1][1].Count(), CPagedList::kMaxItems);
    EXPECT_EQ(loaded->ComboKey[108][8].Count(), CPagedList::kMaxItems);
    ExpectSameProfile(*saved, *loaded);
    ASSERT_TRUE(loaded->SaveProfile(PathOf("again.pro")));
    EXPECT_TRUE(Read("again.pro") == Read("long.pro"));
}

// A file with a list longer than the program holds is refused whole, with
// its own reason: nothing is cut and nothing changes.
TEST_F(ProfileFileTest, ListsLongerThanTheProgramHoldsAreRefusedWhole)
{
    // items(first, last) writes one step per ID from first to last inclusive.
    const auto items = [](int first, int last) {
        std::string xml;
        for (int i = first; i <= last; ++i)
            xml += "<x ID=\"" + std::to_string(i) + "\" t1=\"A Down\"/>";
        return xml;
    };
    // kMaxItems is one past the largest ID, so an item with that ID is already one too many.
    const std::string past = std::to_string(CPagedList::kMaxItems);
    struct Case {
        const char* name;
        std::string body;
    };
    // Four files must each fail with ListTooLong and change nothing: too many steps in a key
    // entry, one item at ID kMaxItems, a child list reaching ID kMaxItems, and an ID beyond int
    // range.
    const Case cases[] = {
        {"steps70000.pro", "<CurrentSettings><KEY ID=\"1\" Level=\"0\" Mode=\"3\"><ComboKey><List SizeOfView=\"9\">" +
                               items(0, 69999) + "</List></ComboKey></KEY></CurrentSettings>"},
        {"onepast.pro", "<PredefinedMacro><List><x ID=\"" + past + "\" t1=\"m\"/></List></PredefinedMacro>"},
        {"child.pro", "<PredefinedMacro><List><x ID=\"0\" t1=\"m\"><List>" + items(CPagedList::kMaxItemId, CPagedList::kMaxItems) +
                          "</List></x></List></PredefinedMacro>"},
        {"huge.pro", "<PredefinedEmu><List><x ID=\"99999999999\" t1=\"e\"/></List></PredefinedEmu>"},
    };
    auto d = std::make_unique<CAppData>();
    FillRich(*d);
    d->UpdatePressedKeys();
    const std::string before = Snapshot(*d);
    for (const Case& c : cases) {
        Write(c.name, kHead + c.body + kTail);
        ProfileStatus status = ProfileStatus::Done;
        EXPECT_FALSE(d->LoadProfile(PathOf(c.name), &status)) << c.name;
        EXPECT_EQ(status, ProfileStatus::ListTooLong) << c.name;
        EXPECT_EQ(Snapshot(*d), before) << c.name;
    }
}

// A state whose text would pass the reader's bound is not written, though
// its text is made a piece at a time: the previous file stays, and nothing
// of the attempt is left beside it.
TEST_F(ProfileFileTest, StatesTooLargeToOpenAgainAreNotSaved)
{
    auto d = std::make_unique<CAppData>();
    ASSERT_TRUE(d->SaveProfile(PathOf("keep.pro")));
    const std::string before = Read("keep.pro");
    // Quotes are written as six bytes each.
    d->PredefinedEmu = Steps(9, {std::wstring(CAppData::kMaxProfileBytes / 6 + 1, L'"')});
    ASSERT_GT(d->SavedProfileBytes(), CAppData::kMaxProfileBytes);
    ProfileStatus status = ProfileStatus::Done;
    EXPECT_FALSE(d->SaveProfile(PathOf("keep.pro"), &status));
    EXPECT_EQ(status, ProfileStatus::TooLarge);
    EXPECT_EQ(Read("keep.pro"), before);
    // Only keep.pro remains in the folder, unchanged.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST(PressedKeysTest, MostAndLeastFollowTheCounterRule)
{
    struct Case {
        std::vector<int> counters;  // keys 1.., the rest 0
        int most, least;
    };
    // Keys with zero or negative counts are passed over. So {0, 3, 1} gives most 2 and least 3,
    // and counts that are all zero or below give -1 for both. The tie in {5, 9, 9, 2} goes to the
    // lower key, 2.
    const Case cases[] = {
        {{}, -1, -1},
        {{5, 9, 9, 2}, 2, 4},
        {{0, 3, 1}, 2, 3},
        {{-4, 0, -1}, -1, -1},
        {{7}, 1, 1},
    };
    auto d = std::make_unique<CAppData>();
    for (const Case& c : cases) {
        std::fill(&d->KeyCounter[0], &d->KeyCounter[0] + kKeySlots, 0);
        // Entry 0 is set to 1000 so that a result of 0 would show it had been counted.
        d->KeyCounter[0] = 1000;  // entry 0 never counts
        for (std::size_t i = 0; i < c.counters.size(); ++i)
            d->KeyCounter[i + 1] = c.counters[i];
        d->UpdatePressedKeys();
        EXPECT_EQ(d->MostPressedKey, c.most);
        EXPECT_EQ(d->LeastPressedKey, c.least);
    }
}
