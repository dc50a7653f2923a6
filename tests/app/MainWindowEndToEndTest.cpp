// The main window of every family from start to finish against a simulated
// keyboard: the real progress dialog, the generated art, a read after the
// first paint, a key write, a profile round trip and the picture kept as an
// artefact.
#include "app/data/CAppData.h"
#include "app/data/DeviceModels.h"
#include "app/mainwindow/CQerlApp.h"
#include "app/mainwindow/CQerlDlg.h"
#include "app/mainwindow/MainWindowIds.h"
#include "platform/gui/ScriptedServices.h"
#include "resources/BundleArt.h"
#include "resources/MainArt.h"
#include "resources/ResourceIds.h"
#include "tests/app/AppTestEnvironment.h"
#include "tests/sim/SimTestSupport.h"
#include "tests/support/Artefacts.h"
#include "tests/support/ItemClicks.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace mainids;

// The code stored in the simulated keyboard's one key record and expected in HWCode after the
// read.
constexpr int kMediaCode = 110;
constexpr int kReadKey = 2; // holds the keyboard's one record before the read
// The key the test assigns a combination to and writes.
constexpr int kEditedKey = 1;

// A picture as the program loads it from the bundle: one pixel format for all.
CBitmap Generated(int id) { return CBitmap(resart::RenderBitmap(id).convertToFormat(QImage::Format_RGB32)); }

// The pictures the main window and its progress dialog load.
void InstallGeneratedArt(CQerlApp& theApp, int deviceType)
{
    // Fills as many MainBitmaps and ProgressBitmaps as the type has ids; TearDown reinstalls the
    // test art afterwards.
    const resids::BitmapIds ids = resids::BitmapIdsFor(deviceType);
    for (std::size_t i = 0; i < ids.main.size(); ++i)
        theApp.MainBitmaps[i] = Generated(ids.main[i]);
    for (std::size_t i = 0; i < ids.progress.size(); ++i)
        theApp.ProgressBitmaps[i] = Generated(ids.progress[i]);
}

// Flattens the light rows of keys 1 to 108 in order, so they compare directly with the simulated
// keyboard's light bytes.
std::vector<int> LightOf(const CAppData& app)
{
    std::vector<int> out;
    for (int key = 1; key <= 108; ++key)
        out.insert(out.end(), std::begin(app.KeyLightTable[key]), std::end(app.KeyLightTable[key]));
    return out;
}

// Three values per key, up, down and threshold, in the order of the simulated keyboard's trigger
// bytes.
std::vector<int> TriggersOf(const CAppData& app)
{
    std::vector<int> out;
    for (int key = 1; key <= 108; ++key) {
        const KeyTrigger& t = app.KeyTriggerTable[key];
        out.insert(out.end(), {t.TriggerUp, t.TriggerDown, t.TriggerThreshold});
    }
    return out;
}

// Mode and HWCode of every key slot from 1 and every level, for comparing two data objects.
std::vector<int> KeyTablesOf(const CAppData& app)
{
    std::vector<int> out;
    for (int key = 1; key < kKeySlots; ++key)
        for (int level = 0; level < kLevels; ++level)
            out.insert(out.end(), {app.Mode[key][level], app.HWCode[key][level]});
    return out;
}

class MainWindowEndToEnd : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        family = &kModelFamilies[GetParam()];
        deviceType = family->FirstType;
        // The simulated keyboard takes the first product id of the simulated family with the same
        // index as the family under test.
        keyboard = std::make_unique<sim::SimKeyboard>(
            sim::KeyboardIdentity(sim::kModelFamilies[static_cast<std::size_t>(GetParam())].productIds[0]));
        ASSERT_TRUE(keyboard->Start(folder.path));
        keyboard->WithState([](sim::SimDeviceState& s) {
            // Only kReadKey's slot gets a record, which the count of non-empty modes after the
            // read relies on.
            s.keyRecords[sim::SlotOf(1, kReadKey)] = {
                simtest::Payload({0, sim::cmd::KeyRecord, 1, kReadKey, 0, 1, kMediaCode})};
            // i % 251 gives varied light bytes, so a table read into the wrong place shows as a
            // mismatch.
            for (std::size_t i = 0; i < s.light.size(); ++i)
                s.light[i] = static_cast<std::uint8_t>(i % 251);
            // Each key gets up 1 to 10, down 35 and a threshold 0 to 4, so neighbouring keys
            // differ.
            for (int k = 0; k < sim::kKeys; ++k) {
                const std::uint8_t triple[3] = {static_cast<std::uint8_t>(1 + k % 10), 35,
                                                static_cast<std::uint8_t>(k % 5)};
                std::copy(triple, triple + 3, s.trigger.begin() + 3 * k);
            }
        });
        InstallGeneratedArt(TheApp(), deviceType);
        app.DeviceType = deviceType;
        app.InitKeyTables();
        app.Language = "en-US";
        // The skinned windows draw their texts in the program-wide language.
        savedLanguage = std::exchange(TheAppData().Language, app.Language);
    }
    void TearDown() override
    {
        TheAppData().Language = savedLanguage;
        apptest::InstallTestArt(TheApp());
    }

    void Click(int id) { testsupport::ClickItem(window, id); }

    const ModelFamily* family = nullptr;
    int deviceType = 0;
    simtest::SimFolder folder;
    std::unique_ptr<sim::SimKeyboard> keyboard;
    ScriptedServices services;
    CAppData app;
    CQerlDlg window{app};
    QTemporaryDir profiles;
    std::string savedLanguage;
};

TEST_P(MainWindowEndToEnd, ReadsWritesSavesAndPaints)
{
    // Start-up: the keyboard opens and the first paint's question reads it.
    services.messageBoxAnswers = {IDYES};
    // OnInitDialog opens the keyboard; a message box at this point would mean the open failed.
    ASSERT_EQ(window.OnInitDialog(), TRUE);
    ASSERT_TRUE(services.messageBoxes.empty()) << "the keyboard did not open";
    window.Render();
    apptest::ProcessPending(); // the question the first paint posted
    ASSERT_EQ(services.messageBoxes.size(), 1u) << "only the read question";
    // A copy of the keyboard's light and trigger bytes, taken after the read, to compare with the
    // tables read.
    const auto state = keyboard->WithState([](sim::SimDeviceState& s) { return std::pair(s.light, s.trigger); });
    EXPECT_EQ(app.Mode[kReadKey][0], KEYMODE_MEDIA);
    EXPECT_EQ(app.HWCode[kReadKey][0], kMediaCode);
    // Across every slot and level only kReadKey's level-0 mode is non-zero, matching the one
    // record on the keyboard.
    EXPECT_EQ(std::count_if(&app.Mode[0][0], &app.Mode[0][0] + kKeySlots * kLevels, [](int m) { return m != 0; }),
              1)
        << "every other slot is empty on the keyboard";
    EXPECT_EQ(LightOf(app), std::vector<int>(state.first.begin(), state.first.end()));
    if (HasRapidTrigger(deviceType)) {
        EXPECT_EQ(TriggersOf(app), std::vector<int>(state.second.begin(), state.second.end()));
    }

    // A combination on the first key, written with the toolbar.
    app.Mode[kEditedKey][0] = KEYMODE_COMBO;
    app.ComboKey[kEditedKey][0].SizeOfView = 6;
    app.ComboKey[kEditedKey][0].Clear();
    app.ComboKey[kEditedKey][0].InsertRow(20000, L"LCTRL");
    app.ComboKey[kEditedKey][0].InsertRow(20000, L"C");
    app.Modified = 1;
    // Clearing the log leaves only the records this click writes.
    keyboard->ClearLog();
    Click(kWriteKeysButton);
    ASSERT_TRUE(keyboard->Settle());
    // The expected record has the same layout as the one placed for the read, with a step count of
    // 2 followed by the step codes of LCTRL and C.
    const sim::Report record = simtest::Payload({0, sim::cmd::KeyRecord, 1, kEditedKey, 0, 2,
                                                 static_cast<std::uint8_t>(app.StepCode(L"LCTRL")),
                                                 static_cast<std::uint8_t>(app.StepCode(L"C"))});
    EXPECT_EQ(keyboard->KeyRecord(1, kEditedKey), std::vector<sim::Report>{record});
    EXPECT_EQ(app.Modified, 0);

    // The profile saved by the toolbar holds the same tables.
    const std::wstring path = (profiles.path() + "/e2e.pro").toStdWString();
    services.fileAnswers = {path};
    Click(kSaveButton);
    // A fresh object of the same type, with its key tables initialised, loads the saved file so
    // the comparison covers only what the file holds.
    CAppData loaded;
    loaded.DeviceType = deviceType;
    loaded.InitKeyTables();
    ASSERT_TRUE(loaded.LoadProfile(path));
    EXPECT_EQ(KeyTablesOf(loaded), KeyTablesOf(app));
    EXPECT_EQ(loaded.ComboKey[kEditedKey][0].Texts, app.ComboKey[kEditedKey][0].Texts);
    EXPECT_EQ(LightOf(loaded), LightOf(app));

    // The picture: the scaled canvas, with art on it.
    const QImage frame = window.Render();
    const QString artefacts = testsupport::ArtefactFolder();
    QDir().mkpath(artefacts);
    EXPECT_TRUE(frame.save(artefacts + "/main-" + QString::fromLatin1(family->Name.data(),
                                                                      static_cast<int>(family->Name.size())) +
                           ".png"));
    const QSize canvas = resart::MainCanvasSize(deviceType);
    // Each side is the canvas size times app.Scale, truncated to an int.
    EXPECT_EQ(frame.size(), QSize(static_cast<int>(static_cast<float>(canvas.width()) * app.Scale),
                                  static_cast<int>(static_cast<float>(canvas.height()) * app.Scale)));
    // Sampling every seventh pixel; more than eight distinct colours means art was drawn and the
    // picture is not blank.
    std::set<QRgb> colours;
    for (int y = 0; y < frame.height(); y += 7)
        for (int x = 0; x < frame.width(); x += 7)
            colours.insert(frame.pixel(x, y));
    EXPECT_GT(colours.size(), 8u) << "a blank picture";
    EXPECT_EQ(services.messageBoxes.size(), 1u) << "no failure was reported";
}

// Each instance is named after its family, so the picture and any failure point to the model.
INSTANTIATE_TEST_SUITE_P(EveryFamily, MainWindowEndToEnd, ::testing::Range(0, kFamilyCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(kModelFamilies[info.param].Name);
                         });

} // namespace
