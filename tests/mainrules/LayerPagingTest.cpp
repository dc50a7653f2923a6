/*
 * Checks how the layer button, the next-page button and the compact canvas's layer icons move the
 * shown level and light the matching controls. LayerSchemeFor picks the scheme from the
 * DeviceType. The step functions update a ShownLevel (program page, then current level) and the
 * Selected flags of the layer and page items, and SelectedLayer reads the lit layer back. Across
 * the cases, level equals page * layers + layer; for example, layer 1 on page 2 of a three-layer
 * scheme is level 7. Most tests use small hand-built item lists; the last runs each real layout
 * from FillMainLayout.
 */
#include "app/data/CAppData.h"
#include "app/data/DeviceModels.h"
#include "app/mainwindow/MainWindowIds.h"
#include "app/mainwindow/layouts/MainLayouts.h"
#include "app/mainwindow/rules/LayerPaging.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

using namespace mainids;
using namespace mainrules;

namespace {

// The layer and page controls of each scheme, with the layout's initial selection.
std::vector<KeyItem> Controls(std::initializer_list<int> ids, std::initializer_list<int> selected)
{
    // Slot 0 is a bystander. Tests check that no step selects it, which shows that the steps touch
    // only the ids they name.
    std::vector<KeyItem> items(1); // slot 0: a button that no step may touch
    items[0].Id = kSaveButton;
    for (int id : ids) {
        KeyItem& item = items.emplace_back();
        item.Id = id;
    }
    // Every selected id must also be among ids, since FindItem's result is written through
    // directly.
    for (int id : selected)
        FindItem(items, id)->Selected = true;
    return items;
}

std::vector<KeyItem> FullThree()
{
    return Controls({kLayerButton, kLayer0Tab, kLayer1Tab, kLayer2Tab, kNextPageButton, kPage1Tab, kPage2Tab, kPage3Tab},
                    {kLayer0Tab, kPage1Tab});
}
std::vector<KeyItem> FullTwo()
{
    return Controls({kLayerButton, kLayer0Tab, kLayer1Tab, kNextPageButton, kPage1Tab, kPage2Tab, kPage3Tab},
                    {kLayer0Tab, kPage1Tab});
}
std::vector<KeyItem> Mipo() { return Controls({kLayerButton, kLayer0Tab, kLayer1Tab}, {kLayer0Tab}); }
// The icons are listed in the order 1, 2, 0, so the steps must find controls by id, not by
// position.
std::vector<KeyItem> Compact()
{
    return Controls({kRapidTriggerButton, kLayer1Icon, kLayer2Icon, kLayer0Icon, kNextPageButton, kCompactLayer0Tab,
                     kCompactLayer1Tab, kCompactLayer2Tab, kCompactPage1Tab, kCompactPage2Tab, kCompactPage3Tab},
                    {kCompactLayer0Tab, kLayer0Icon, kCompactPage1Tab});
}

// The compact canvas's layer icons and tabs, in layer order.
const std::vector<int> kCompactLayerControls = {kLayer0Icon,       kLayer1Icon,       kLayer2Icon,
                                                kCompactLayer0Tab, kCompactLayer1Tab, kCompactLayer2Tab};

// The ids among ids that are selected.
std::vector<int> Lit(const std::vector<KeyItem>& items, const std::vector<int>& ids)
{
    // The result follows the order of ids, not the order of items, so an expected vector can be
    // written in a fixed order.
    std::vector<int> lit;
    for (int id : ids) {
        for (const KeyItem& item : items)
            if (item.Id == id && item.Selected)
                lit.push_back(id);
    }
    return lit;
}

// The cases sit at family edges, for example 14/15, 64/70 and 124/125. Types between families get
// LayerScheme::None.
TEST(LayerPaging, SchemesByDeviceType)
{
    struct Case {
        int deviceType;
        LayerScheme scheme;
    };
    const Case cases[] = {
        {0, LayerScheme::None},       {1, LayerScheme::FullThree}, {4, LayerScheme::FullThree},
        {5, LayerScheme::FullTwo},    {14, LayerScheme::FullTwo},  {15, LayerScheme::None},
        {21, LayerScheme::FullThree}, {31, LayerScheme::Mipo},     {34, LayerScheme::Mipo},
        {41, LayerScheme::FullThree}, {54, LayerScheme::FullThree}, {55, LayerScheme::FullTwo},
        {64, LayerScheme::FullTwo},   {70, LayerScheme::None},     {71, LayerScheme::Compact},
        {84, LayerScheme::Compact},   {124, LayerScheme::Compact}, {125, LayerScheme::None},
        {131, LayerScheme::FullThree}, {144, LayerScheme::FullThree}, {145, LayerScheme::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LayerSchemeFor(c.deviceType), c.scheme) << c.deviceType;
}

// Starting at page 1, level 3, each press moves to the next layer of the same page and wraps: 4,
// 5, then 3. SelectedLayer reports level - 3, the layer within the page.
TEST(LayerPaging, FullThreeLayerButtonCyclesTheTabs)
{
    for (int deviceType : {1, 131}) {
        auto items = FullThree();
        ShownLevel shown{1, 3};
        const struct {
            int level;
            int tab;
        } steps[] = {{4, kLayer1Tab}, {5, kLayer2Tab}, {3, kLayer0Tab}};
        for (const auto& step : steps) {
            EXPECT_TRUE(StepLayerButton(deviceType, shown, items));
            EXPECT_EQ(shown.CurrentLevel, step.level);
            // The button itself never shows selected.
            EXPECT_EQ(Lit(items, {kLayer0Tab, kLayer1Tab, kLayer2Tab, kLayerButton}), std::vector<int>{step.tab});
            EXPECT_EQ(SelectedLayer(deviceType, items), step.level - 3);
        }
    }
}

// A page step keeps the layer and moves by the layer count. FullThree goes from level 1 to 4, 7,
// then back to 1, and FullTwo from 1 to 3, 5, 1. On Compact type 71, the first press already lands
// on layer 2, giving 5, 8, 2.
TEST(LayerPaging, PageStepKeepsTheLayer)
{
    struct Case {
        int deviceType;
        std::vector<KeyItem> (*controls)();
        bool pressLayer; // one step of the layer button before paging
        int startLevel;
        int levels[3];   // after each of three page steps
        std::initializer_list<int> pageTabs;
    };
    const Case cases[] = {
        {1, FullThree, true, 1, {4, 7, 1}, {kPage1Tab, kPage2Tab, kPage3Tab}},
        {131, FullThree, true, 1, {4, 7, 1}, {kPage1Tab, kPage2Tab, kPage3Tab}},
        {5, FullTwo, true, 1, {3, 5, 1}, {kPage1Tab, kPage2Tab, kPage3Tab}},
        {55, FullTwo, false, 0, {2, 4, 0}, {kPage1Tab, kPage2Tab, kPage3Tab}},
        {71, Compact, true, 2, {5, 8, 2}, {kCompactPage1Tab, kCompactPage2Tab, kCompactPage3Tab}},
        {81, Compact, false, 0, {3, 6, 0}, {kCompactPage1Tab, kCompactPage2Tab, kCompactPage3Tab}},
    };
    for (const auto& c : cases) {
        auto items = c.controls();
        ShownLevel shown;
        if (c.pressLayer)
            StepLayerButton(c.deviceType, shown, items);
        ASSERT_EQ(shown.CurrentLevel, c.startLevel) << c.deviceType;
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(StepProgramPage(c.deviceType, shown, items));
            EXPECT_EQ(shown.ProgramPage, (i + 1) % 3);
            EXPECT_EQ(shown.CurrentLevel, c.levels[i]) << c.deviceType << " step " << i;
            // Indexes the initializer list directly: after step i, the (i+1) % 3-th page tab must
            // be the only one lit.
            EXPECT_EQ(Lit(items, c.pageTabs), std::vector<int>{c.pageTabs.begin()[(i + 1) % 3]});
        }
        EXPECT_FALSE(items[0].Selected);
    }
}

// Page 2, level 4, then a press gives level 5, layer 1. The page step wraps to page 0 and keeps
// layer 1, so the level becomes 1.
TEST(LayerPaging, TwoLayerPageThreeBackToPageOne)
{
    auto items = FullTwo();
    ShownLevel shown{2, 4};
    StepLayerButton(5, shown, items); // layer 1 of page 3
    ASSERT_EQ(shown.CurrentLevel, 5);
    StepProgramPage(5, shown, items);
    EXPECT_EQ(shown.ProgramPage, 0);
    EXPECT_EQ(shown.CurrentLevel, 1);
}

// On the two-layer scheme, layer 1 lights the layer button as well as its tab, unlike the
// three-layer scheme. Mipo toggles between levels 1 and 0.
TEST(LayerPaging, TwoLayerButtonAndMipoToggle)
{
    auto items = FullTwo();
    ShownLevel shown{1, 2};
    StepLayerButton(11, shown, items);
    EXPECT_EQ(shown.CurrentLevel, 3);
    EXPECT_EQ(Lit(items, {kLayerButton, kLayer0Tab, kLayer1Tab}), (std::vector<int>{kLayerButton, kLayer1Tab}));
    StepLayerButton(11, shown, items);
    EXPECT_EQ(shown.CurrentLevel, 2);
    EXPECT_EQ(Lit(items, {kLayerButton, kLayer0Tab, kLayer1Tab}), std::vector<int>{kLayer0Tab});

    auto mipo = Mipo();
    ShownLevel m;
    for (int level : {1, 0, 1}) {
        EXPECT_TRUE(StepLayerButton(32, m, mipo));
        EXPECT_EQ(m.CurrentLevel, level);
        EXPECT_EQ(Lit(mipo, {kLayer0Tab, kLayer1Tab}), std::vector<int>{level == 0 ? kLayer0Tab : kLayer1Tab});
    }
    // Mipo has no pages: the page step moves no level.
    StepProgramPage(32, m, mipo);
    EXPECT_EQ(m.CurrentLevel, 1);
}

TEST(LayerPaging, CompactIconsAndTabs)
{
    auto items = Compact();
    ShownLevel shown{1, 3};
    // NoneFn scheme on page 2: the second icon (LeftFn) is level 5, the third (RightFn) level 4.
    EXPECT_TRUE(StepLayerButton(81, shown, items));
    EXPECT_EQ(shown.CurrentLevel, 5);
    EXPECT_EQ(Lit(items, kCompactLayerControls), (std::vector<int>{kLayer2Icon, kCompactLayer2Tab}));
    EXPECT_TRUE(StepLayerButton(81, shown, items)); // again: nothing changes, still a repaint
    EXPECT_EQ(shown.CurrentLevel, 5);

    EXPECT_TRUE(ShowCompactLayer(81, kLayer1Icon, shown, items));
    EXPECT_EQ(shown.CurrentLevel, 4);
    EXPECT_EQ(Lit(items, kCompactLayerControls), (std::vector<int>{kLayer1Icon, kCompactLayer1Tab}));
    EXPECT_FALSE(ShowCompactLayer(81, kLayer1Icon, shown, items)); // already shown: no repaint

    EXPECT_TRUE(ShowCompactLayer(81, kLayer0Icon, shown, items));
    EXPECT_EQ(shown.CurrentLevel, 3);
    EXPECT_EQ(Lit(items, kCompactLayerControls), (std::vector<int>{kLayer0Icon, kCompactLayer0Tab}));
    // Pages untouched.
    EXPECT_EQ(Lit(items, {kCompactPage1Tab, kCompactPage2Tab, kCompactPage3Tab, kNextPageButton}),
              std::vector<int>{kCompactPage1Tab});

    // Only the compact canvas has these icons.
    auto full = FullThree();
    ShownLevel f;
    EXPECT_FALSE(ShowCompactLayer(1, kLayer0Icon, f, full));
    // The step returns false here, so it must also leave the items alone. The check on the full
    // layout's tabs confirms the other rejected call changed nothing.
    EXPECT_FALSE(ShowCompactLayer(71, kLayer2Icon, shown, items));
    EXPECT_EQ(Lit(full, {kLayer0Tab, kLayer1Tab, kLayer2Tab}), std::vector<int>{kLayer0Tab});
}

TEST(LayerPaging, MissingControlsChangeNothing)
{
    // Only the button of slot 0: no control any step names exists.
    auto items = Controls({}, {});
    for (int deviceType : {1, 5, 32, 71, 81, 15}) {
        ShownLevel shown{0, 0};
        StepLayerButton(deviceType, shown, items);
        StepProgramPage(deviceType, shown, items);
        ShowCompactLayer(deviceType, kLayer1Icon, shown, items);
        EXPECT_FALSE(items[0].Selected) << deviceType;
        // Even with no controls to read, the level stays within 0..kLevels-1.
        EXPECT_GE(shown.CurrentLevel, 0);
        EXPECT_LT(shown.CurrentLevel, kLevels);
    }
    // No layer tab lit: the full three-layer steps keep the level.
    ShownLevel shown{0, 0};
    StepLayerButton(1, shown, items);
    EXPECT_EQ(shown.CurrentLevel, 0);
    // A page outside 0..2 is left alone rather than scaled into a level.
    ShownLevel odd{7, 2};
    auto full = FullThree();
    EXPECT_TRUE(StepProgramPage(1, odd, full));
    EXPECT_EQ(odd.ProgramPage, 7);
    EXPECT_EQ(odd.CurrentLevel, 2);
}

// These overloads read DeviceType from the app and write ProgramPage and CurrentLevel back. On
// type 71, the press gives level 2, the page step gives page 1, level 5, and icon 0 gives 3.
TEST(LayerPaging, WorksOnAppData)
{
    auto app = std::make_unique<CAppData>();
    app->DeviceType = 71;
    auto items = Compact();
    StepLayerButton(*app, items);
    StepProgramPage(*app, items);
    EXPECT_EQ(app->ProgramPage, 1);
    EXPECT_EQ(app->CurrentLevel, 5);
    EXPECT_TRUE(ShowCompactLayer(*app, kLayer0Icon, items));
    EXPECT_EQ(app->CurrentLevel, 3);
}

// Every variant's real layout opens on layer 0 of page 1 and steps round.
TEST(LayerPaging, EveryLayoutStepsRound)
{
    for (int first : {1, 5, 11, 21, 31, 41, 51, 55, 61, 71, 75, 81, 91, 95, 101, 105, 111, 121, 131, 141}) {
        for (int deviceType = first; deviceType < first + 4; ++deviceType) {
            const MainLayoutSpec* spec = MainLayoutFor(deviceType);
            ASSERT_NE(spec, nullptr);
            auto items = std::make_unique<MainItems>();
            FillMainLayout(*spec, deviceType, *items);
            ASSERT_EQ(SelectedLayer(deviceType, *items), 0) << deviceType;

            // Two levels mean Mipo's two layers; otherwise levels are split into three pages, so 9
            // levels give 3 layers.
            const int layers = LevelCount(deviceType) == 2 ? 2 : LevelCount(deviceType) / 3;
            ShownLevel shown;
            std::vector<int> levels;
            // Pressing the button once per layer must come back to layer 0. On the compact canvas,
            // the first press jumps to the last layer's icon instead, so ShowCompactLayer returns
            // it to level 0.
            for (int i = 0; i < layers; ++i) {
                StepLayerButton(deviceType, shown, *items);
                levels.push_back(shown.CurrentLevel);
            }
            const bool compact = LayerSchemeFor(deviceType) == LayerScheme::Compact;
            if (compact) {
                EXPECT_EQ(levels.front(), 2) << deviceType; // the button is the last layer's icon
                ShowCompactLayer(deviceType, kLayer0Icon, shown, *items);
            }
            EXPECT_EQ(shown.CurrentLevel, 0) << deviceType;
            // Three page steps must wrap back to page 0, layer 0. Mipo is skipped because it has
            // no pages.
            if (LayerSchemeFor(deviceType) != LayerScheme::Mipo) {
                for (int i = 0; i < 3; ++i)
                    StepProgramPage(deviceType, shown, *items);
                EXPECT_EQ(shown.ProgramPage, 0);
                EXPECT_EQ(shown.CurrentLevel, 0) << deviceType;
            }
        }
    }
}

} // namespace
