// The firmware dialog's rules without a window: the keyboard's version text,
// the file title and its version against the keyboard's, the prefixes of the
// eighty variants with their refusals, and loading a file whole.
#include "app/firmware/rules/FirmwareFile.h"
#include "app/firmware/rules/FirmwarePrefix.h"
#include "app/firmware/rules/FirmwareTexts.h"
#include "app/firmware/rules/FirmwareVersion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

using namespace firmwarerules;

namespace {

std::vector<int> FamilyTypes()
{
    std::vector<int> types;
    for (int first : {1, 5, 11, 21, 31, 41, 51, 55, 61, 71, 75, 81, 91, 95, 101, 105, 111, 121, 131, 141})
        for (int v = 0; v < 4; ++v)
            types.push_back(first + v);
    return types;
}

} // namespace

TEST(FirmwareVersion, KeyboardTextsAreReadWithinTheirLength)
{
    struct Case {
        const wchar_t* text;
        std::optional<VersionNumbers> expected;
    };
    const Case cases[] = {
        {L"Kesh;V2.11.0", VersionNumbers{2, 11}},
        {L"Kesh;v2.11.0", VersionNumbers{2, 11}},
        {L"x;V1.05.3", VersionNumbers{1, 5}},
        {L";V1..7.", VersionNumbers{1, -13}},   // a run's first character is always taken
        {L"V1.2.0;", std::nullopt},              // no ';' before the V
        {L"Kesh V1.2.0", std::nullopt},
        {L"", std::nullopt},
        {L"Kesh;V3", VersionNumbers{3, 0}},      // no closing '.': the runs end with the text
        {L"Kesh;V3.4", VersionNumbers{3, 4}},
        {L"Kesh;V", VersionNumbers{0, 0}},
        {L"a;x;V1.2.;V9.9.", VersionNumbers{1, 2}}, // the first marker decides
        // Overlong runs wrap as unsigned 32-bit numbers.
        {L";V99999999999.4294967297.", VersionNumbers{1215752191, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseKeyboardVersion(c.text), c.expected) << std::wstring(c.text).size();
}

TEST(FirmwareVersion, ReplyTextEndsAtItsFirstNulOrAfter62Characters)
{
    wchar_t reply[64];
    std::fill(std::begin(reply), std::end(reply), L'7');
    EXPECT_EQ(VersionText(reply).size(), 62u);
    reply[5] = L'\0';
    EXPECT_EQ(VersionText(reply), L"77777");
}

TEST(FirmwareVersion, FileTitlesAreComparedWithTheKeyboardsVersion)
{
    const VersionNumbers keyboard{1, 2};
    struct Case {
        const wchar_t* title;
        bool accepted;
    };
    const Case cases[] = {
        {L"Tullo(RGB)BT_V1.2.0", true},
        {L"Tullo(RGB)BT_V2.0.0", true},
        {L"Tullo(RGB)BT_V1.1.9", false},
        {L"Tullo(RGB)BT_V0.9.0", false},
        {L"Tullo(RGB)BT_new", true},             // no version: no test
        {L"Tullo(RGB)BT_v1.1.0", false},          // either letter case
        {L"Tullo(RGB)BT_new V1.0.0", false},      // a blank marks too
        {L"Tullo(RGB)BT_new V1.3.0", true},
        {L"Tullo(RGB)BT_V1.02.0", true},          // 02 folds to 2
        {L"Tullo(RGB)BT_V1.3.0_V0.0.0", true},    // the first marker decides
        {L"Tullo(RGB)BT_V1.2", true},             // the minor run ends with the title
        {L"Tullo(RGB)BT_V1.1", false},
        {L"Tullo(RGB)BT_V1", false},              // minor 0 below 2
        {L"Tullo(RGB)BT_V", false},               // a marker at the end: version 0.0
        {L"Tullo(RGB)BT_V99999999999.0.", true},  // wraps to 1215752191, still above 1
        {L"Tullo(RGB)BT_V1.\u00e9.", true},       // a character outside ASCII reads as '?', 15
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseNameVersion(c.title, keyboard), c.accepted) << std::wstring(c.title).size();

    // An unread keyboard version (0.0) passes every file.
    EXPECT_TRUE(ParseNameVersion(L"Tullo(RGB)BT_V0.0.0", {0, 0}));
    // The numbers compare unsigned: a keyboard minor of -13 is above any small one.
    EXPECT_FALSE(ParseNameVersion(L"Tullo(RGB)BT_V1.9.0", {1, -13}));
    // Only the first 255 characters of a title count.
    const std::wstring longTitle = L"Tullo(RGB)BT" + std::wstring(243, L'x') + L"_V0.1.";
    EXPECT_TRUE(ParseNameVersion(longTitle, keyboard));
}

TEST(FirmwareVersion, TheTitleIsTheNameWithoutFolderAndLastExtension)
{
    EXPECT_EQ(FileTitle(L"/home/u/Tullo(RGB)BT_V1.2.0.bin"), L"Tullo(RGB)BT_V1.2.0");
    EXPECT_EQ(FileTitle(L"Tullo(RGB)BT_V1.2.0.bin"), L"Tullo(RGB)BT_V1.2.0");
    EXPECT_EQ(FileTitle(L"/a.b/Tullo"), L"Tullo");
    EXPECT_EQ(FileTitle(L"/x/.bin"), L".bin");
    EXPECT_EQ(FileTitle(L""), L"");
}

TEST(FirmwarePrefix, EveryVariantHasItsPrefixAndOthersNone)
{
    for (int type : FamilyTypes()) {
        const std::wstring_view prefix = FirmwareNamePrefix(type);
        ASSERT_FALSE(prefix.empty()) << type;
        EXPECT_EQ(prefix.back(), L'_') << type;
        EXPECT_EQ(ModelTag(type) + L"_", prefix) << type;
        EXPECT_TRUE(MatchesFirmwarePrefix(type, std::wstring(prefix) + L"V9.9.9")) << type;
        const UINT icon = PrefixMismatch(type, CheckingItem::Open, "en-US").icon;
        const bool stop = type <= 8 || (type >= 55 && type <= 58);
        EXPECT_EQ(icon, stop ? MB_ICONHAND : MB_ICONEXCLAMATION) << type;
        EXPECT_EQ(PrefixMismatch(type, CheckingItem::Update, "zh-CN").icon, icon) << type;
    }
    for (int type : {0, -1, 9, 10, 15, 145, 1000})
        EXPECT_TRUE(FirmwareNamePrefix(type).empty()) << type;
    EXPECT_FALSE(MatchesFirmwarePrefix(0, L""));
    EXPECT_EQ(FirmwareNamePrefix(1), L"Tullo(RGB)BT_");
    EXPECT_EQ(FirmwareNamePrefix(34), L"MipoRGB_");
    EXPECT_EQ(FirmwareNamePrefix(84), L"Kemro(RGB)BLe_");
    EXPECT_EQ(FirmwareNamePrefix(144), L"Nerva(RGB)_");
}

TEST(FirmwarePrefix, TitlesMustStartWithTheVariantsPrefixExactly)
{
    struct Case {
        int type;
        const wchar_t* title;
        bool matches;
    };
    const Case cases[] = {
        {3, L"Tullo(S)BT_V1.0.0", false}, // not "Tullo(S)_"
        {2, L"Tullo(S)BT_V1.0.0", true},
        {1, L"new Tullo(RGB)BT_V1.0.0", false},
        {1, L"tullo(rgb)bt_V1.0.0", false},
        {1, L"Tullo(RGB)BT", false},
        {1, L"", false},
        {11, L"Plenk(XRGB)WP.BLe_V1.0.0", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchesFirmwarePrefix(c.type, c.title), c.matches) << c.type;
}

TEST(FirmwarePrefix, RefusalsNameTheModel)
{
    const MismatchMessage tullo = PrefixMismatch(1, CheckingItem::Open, "en-US");
    EXPECT_EQ(tullo.text, L"The firmware does not match,please select Tullo(RGB)BT");
    EXPECT_EQ(tullo.caption, L"Tullo(RGB)BT");
    EXPECT_EQ(PrefixMismatch(1, CheckingItem::Open, "zh-CN").text, L"固件不匹配，请选择Tullo(RGB)BT");
    EXPECT_EQ(PrefixMismatch(57, CheckingItem::Open, "en-US").caption, L"Ublo(S)");
    EXPECT_EQ(PrefixMismatch(57, CheckingItem::Open, "en-US").icon, MB_ICONHAND);

    // Yelk and Xuno: the family name on Open, the model tag on Update, and
    // the Update text in English whatever the language.
    for (int type = 71; type <= 78; ++type) {
        const MismatchMessage open = PrefixMismatch(type, CheckingItem::Open, "zh-CN");
        const MismatchMessage update = PrefixMismatch(type, CheckingItem::Update, "zh-CN");
        EXPECT_EQ(open.caption, type <= 74 ? L"Yelk" : L"Xuno") << type;
        EXPECT_EQ(update.caption, ModelTag(type)) << type;
        EXPECT_EQ(update.text, L"The firmware does not match") << type;
        EXPECT_EQ(open.icon, MB_ICONEXCLAMATION) << type;
        EXPECT_EQ(update.icon, MB_ICONEXCLAMATION) << type;
    }
    EXPECT_EQ(PrefixMismatch(73, CheckingItem::Update, "en-US").caption, L"YelkEC(S)");
}

TEST(FirmwareTexts, EveryResultHasAMessageInBothLanguages)
{
    for (int result : {kFirmwareNoMemory, kFirmwareWritten, kFirmwareSendFailed, kFirmwareCannotOpen,
                       kFirmwareShortRead, kFirmwareHasNul, kFirmwareNotFirmware}) {
        EXPECT_FALSE(ResultText(result, "en-US").empty()) << result;
        EXPECT_NE(ResultText(result, "zh-CN"), ResultText(result, "en-US")) << result;
    }
    EXPECT_EQ(ResultText(kFirmwareCannotOpen, "en-US"), L"Can't open firmware file");
    EXPECT_EQ(ResultText(kFirmwareSendFailed, "zh-CN"), L"固件下载失败!");
}

class FirmwareFileLoad : public ::testing::Test {
protected:
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("kesh-fwfile-" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::wstring Write(const std::string& name, const std::string& bytes)
    {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return (folder / name).wstring();
    }
};

TEST_F(FirmwareFileLoad, BytesReadAreCheckedWhole)
{
    struct Case {
        std::size_t expected;
        std::string_view read;
        int result;
    };
    using namespace std::string_view_literals;
    const Case cases[] = {
        {4, ":0A\r"sv, kFirmwareWritten},
        {0, ""sv, kFirmwareWritten},
        {5, ":0A\r"sv, kFirmwareShortRead},
        {4, ":0\0\r"sv, kFirmwareHasNul},
        {4, ":0A\0"sv, kFirmwareHasNul}, // even as the last byte
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckLoadedBytes(c.expected, c.read), c.result) << c.read.size();
}

TEST_F(FirmwareFileLoad, FilesAreLoadedAsTheyAreOrRefusedWithAReason)
{
    const std::string text = ":0400000001020304F2\r\n:00000001FF\r\n";
    const FirmwareText good = LoadFirmwareFile(Write("good.bin", text));
    EXPECT_EQ(good.result, kFirmwareWritten);
    EXPECT_EQ(good.text, text);
    EXPECT_EQ(good.text.c_str()[text.size()], '\0');

    using namespace std::string_literals;
    EXPECT_EQ(LoadFirmwareFile(Write("nul.bin", ":00000001FF\r\n\0:0400000001020304F2\r\n"s)).result,
              kFirmwareHasNul);
    // What the device library would refuse is refused here, by its own check.
    for (const std::string& refused : {":0400000001020304F2\r\n\r\n:00000001FF\r\n"s, ":0400000001020304F3\r\n"s,
                                       ":04000000010203G4F2\r\n"s, "firmware\r\n"s, ""s}) {
        const FirmwareText loaded = LoadFirmwareFile(Write("refused.bin", refused));
        EXPECT_EQ(loaded.result, kFirmwareNotFirmware) << refused;
        EXPECT_TRUE(loaded.text.empty()) << refused;
    }
    EXPECT_EQ(LoadFirmwareFile(L"").result, kFirmwareCannotOpen);
    EXPECT_EQ(LoadFirmwareFile((folder / "missing.bin").wstring()).result, kFirmwareCannotOpen);
    EXPECT_EQ(LoadFirmwareFile(folder.wstring()).result, kFirmwareCannotOpen);
    // A FIFO would hold the read for ever; a link to a file is that file.
    ASSERT_EQ(mkfifo((folder / "pipe.bin").c_str(), 0600), 0);
    EXPECT_EQ(LoadFirmwareFile((folder / "pipe.bin").wstring()).result, kFirmwareCannotOpen);
    std::filesystem::create_symlink(folder / "good.bin", folder / "link.bin");
    EXPECT_EQ(LoadFirmwareFile((folder / "link.bin").wstring()).text, text);

    // A file beyond any firmware's size is not read at all (sparse here).
    const std::wstring huge = Write("huge.bin", "");
    std::filesystem::resize_file(folder / "huge.bin", kMaxFirmwareBytes + 1);
    EXPECT_EQ(LoadFirmwareFile(huge).result, kFirmwareNoMemory);
}
