#include "app/data/CAppData.h"
#include "app/data/DeviceModels.h"
#include "app/mainwindow/layouts/MainLayouts.h"
#include "app/mainwindow/rules/LayerPaging.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

using namespace mainrules;

namespace {

// The layer and page controls of each scheme, with the layout's initial selection.
std::vector<KeyItem> Controls(std::initializer_list<int> ids, std::initializer_list<int> selected)
{
    std::vector<KeyItem> items(1); // slot 0: a button that no step may touch
    items[0].Id = 90;
    for (int id : ids) {
        KeyItem& item = items.emplace_back();
        item.Id = id;
    }
    for (int id : selected)
        FindItem(items, id)->Selected = true;
    return items;
}

std::vector<KeyItem> FullThree() { return Controls({97, 77, 78, 98, 84, 79, 80, 81}, {77, 79}); }
std::vector<KeyItem> FullTwo() { return Controls({97, 77, 78, 84, 79, 80, 81}, {77, 79}); }
std::vector<KeyItem> Mipo() { return Controls({97, 77, 78}, {77}); }
std::vector<KeyItem> Compact() { return Controls({83, 99, 97, 98, 84, 77, 79, 78, 80, 81, 82}, {77, 98, 80}); }

// The ids among ids that are selected.
std::vector<int> Lit(const std::vector<KeyItem>& items, std::initializer_list<int> ids)
{
    std::vector<int> lit;
    for (int id : ids) {
        for (const KeyItem& item : items)
            if (item.Id == id && item.Selected)
                lit.push_back(id);
    }
    return lit;
}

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

TEST(LayerPaging, FullThreeLayerButtonCyclesTheTabs)
{
    for (int deviceType : {1, 131}) {
        auto items = FullThree();
        ShownLevel shown{1, 3};
        const struct {
            int level;
            int tab;
        } steps[] = {{4, 78}, {5, 98}, {3, 77}};
        for (const auto& step : steps) {
            EXPECT_TRUE(StepLayerButton(deviceType, shown, items));
            EXPECT_EQ(shown.CurrentLevel, step.level);
            EXPECT_EQ(Lit(items, {77, 78, 98, 97}), std::vector<int>{step.tab}); // 97 never shows selected
            EXPECT_EQ(SelectedLayer(deviceType, items), step.level - 3);
        }
    }
}

TEST(LayerPaging, PageStepKeepsTheLayer)
{
    struct Case {
        int deviceType;
        std::vector<KeyItem> (*controls)();
        bool pressLayer; // one step of 97 before paging
        int startLevel;
        int levels[3];   // after each of three page steps
        std::initializer_list<int> pageTabs;
    };
    const Case cases[] = {
        {1, FullThree, true, 1, {4, 7, 1}, {79, 80, 81}},
        {131, FullThree, true, 1, {4, 7, 1}, {79, 80, 81}},
        {5, FullTwo, true, 1, {3, 5, 1}, {79, 80, 81}},
        {55, FullTwo, false, 0, {2, 4, 0}, {79, 80, 81}},
        {71, Compact, true, 2, {5, 8, 2}, {80, 81, 82}},
        {81, Compact, false, 0, {3, 6, 0}, {80, 81, 82}},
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
            EXPECT_EQ(Lit(items, c.pageTabs), std::vector<int>{c.pageTabs.begin()[(i + 1) % 3]});
        }
        EXPECT_FALSE(items[0].Selected);
    }
}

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

TEST(LayerPaging, TwoLayerButtonAndMipoToggle)
{
    auto items = FullTwo();
    ShownLevel shown{1, 2};
    StepLayerButton(11, shown, items);
    EXPECT_EQ(shown.CurrentLevel, 3);
    EXPECT_EQ(Lit(items, {97, 77, 78}), (std::vector<int>{97, 78}));
    StepLayerButton(11, shown, items);
    EXPECT_EQ(shown.CurrentLevel, 2);
    EXPECT_EQ(Lit(items, {97, 77, 78}), std::vector<int>{77});

    auto mipo = Mipo();
    ShownLevel m;
    for (int level : {1, 0, 1}) {
        EXPECT_TRUE(StepLayerButton(32, m, mipo));
        EXPECT_EQ(m.CurrentLevel, level);
        EXPECT_EQ(Lit(mipo, {77, 78}), std::vector<int>{level == 0 ? 77 : 78});
    }
    // Mipo has no pages: the page step moves no level.
    StepProgramPage(32, m, mipo);
    EXPECT_EQ(m.CurrentLevel, 1);
}

TEST(LayerPaging, CompactIconsAndTabs)
{
    auto items = Compact();
    ShownLevel shown{1, 3};
    // NoneFn scheme on page 2: the second icon (97, LeftFn) is level 5, the third (99, RightFn) level 4.
    EXPECT_TRUE(StepLayerButton(81, shown, items));
    EXPECT_EQ(shown.CurrentLevel, 5);
    EXPECT_EQ(Lit(items, {98, 99, 97, 77, 79, 78}), (std::vector<int>{97, 78}));
    EXPECT_TRUE(StepLayerButton(81, shown, items)); // again: nothing changes, still a repaint
    EXPECT_EQ(shown.CurrentLevel, 5);

    EXPECT_TRUE(ShowCompactLayer(81, 99, shown, items));
    EXPECT_EQ(shown.CurrentLevel, 4);
    EXPECT_EQ(Lit(items, {98, 99, 97, 77, 79, 78}), (std::vector<int>{99, 79}));
    EXPECT_FALSE(ShowCompactLayer(81, 99, shown, items)); // already shown: no repaint

    EXPECT_TRUE(ShowCompactLayer(81, 98, shown, items));
    EXPECT_EQ(shown.CurrentLevel, 3);
    EXPECT_EQ(Lit(items, {98, 99, 97, 77, 79, 78}), (std::vector<int>{98, 77}));
    EXPECT_EQ(Lit(items, {80, 81, 82, 84}), std::vector<int>{80}); // pages untouched

    // Only the compact canvas has these icons.
    auto full = FullThree();
    ShownLevel f;
    EXPECT_FALSE(ShowCompactLayer(1, 98, f, full));
    EXPECT_FALSE(ShowCompactLayer(71, 97, shown, items));
    EXPECT_EQ(Lit(full, {77, 78, 98}), std::vector<int>{77});
}

TEST(LayerPaging, MissingControlsChangeNothing)
{
    // Only the button of slot 0: no control any step names exists.
    auto items = Controls({}, {});
    for (int deviceType : {1, 5, 32, 71, 81, 15}) {
        ShownLevel shown{0, 0};
        StepLayerButton(deviceType, shown, items);
        StepProgramPage(deviceType, shown, items);
        ShowCompactLayer(deviceType, 99, shown, items);
        EXPECT_FALSE(items[0].Selected) << deviceType;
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

TEST(LayerPaging, WorksOnAppData)
{
    auto app = std::make_unique<CAppData>();
    app->DeviceType = 71;
    auto items = Compact();
    StepLayerButton(*app, items);
    StepProgramPage(*app, items);
    EXPECT_EQ(app->ProgramPage, 1);
    EXPECT_EQ(app->CurrentLevel, 5);
    EXPECT_TRUE(ShowCompactLayer(*app, 98, items));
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

            const int layers = LevelCount(deviceType) == 2 ? 2 : LevelCount(deviceType) / 3;
            ShownLevel shown;
            std::vector<int> levels;
            for (int i = 0; i < layers; ++i) {
                StepLayerButton(deviceType, shown, *items);
                levels.push_back(shown.CurrentLevel);
            }
            const bool compact = LayerSchemeFor(deviceType) == LayerScheme::Compact;
            if (compact) {
                EXPECT_EQ(levels.front(), 2) << deviceType; // 97 is the last layer's icon
                ShowCompactLayer(deviceType, 98, shown, *items);
            }
            EXPECT_EQ(shown.CurrentLevel, 0) << deviceType;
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
