#include "app/keyassign/rules/KeyMapItemTable.h"
#include "platform/gui/DrawTextFormat.h"
#include "platform/gui/TextFit.h"
#include "resources/KeyMapArt.h"
#include "resources/MainArt.h"
#include "resources/MultiSelectArt.h"
#include "resources/ResourceIds.h"
#include "resources/TriggerArt.h"
#include "resources/VirtualKeyboardArt.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>

namespace {

bool IsWordLetter(QChar c) { return c.isLetterOrNumber() && c.script() != QChar::Script_Han; }

// The lines hold text in order, and none ends where the text goes on inside
// a word (CJK text may break between characters).
bool BreaksOnlyBetweenWords(const QString& text, const textfit::Fit& fit)
{
    qsizetype at = 0;
    for (const QString& line : fit.lines) {
        for (const QChar c : line) {
            while (at < text.size() && text[at].isSpace() && !c.isSpace())
                ++at;
            if (at >= text.size() || text[at] != c)
                return false;
            ++at;
        }
        if (at > 0 && at < text.size() && IsWordLetter(text[at - 1]) && IsWordLetter(text[at]))
            return false;
    }
    return true;
}

// Names with a word wider than a 36-pixel catalogue tile (or, for
// "PreviousTrack", a key cap) even in narrowed letters at the floor size, or
// more words than three lines of it hold: drawn ellipsised at the floor size.
const std::set<std::string> kLongerThanTheirTiles{
    "Backlight RecordPage1",
    "Backlight RecordPage2",
    "Backlight RecordPage3",
    "Backlight RecordPage4",
    "Backlight RecordPage5",
    "Backlight RecordPage6",
    "Backlight customed by program software",
    "Backspace/| Exchange",
    "Demonstrate",
    "Demonstration for the backlight effect",
    "Display screen brighteness+",
    "Display screen brighteness-",
    "Frequence+",
    "Frequence+(Speed up)",
    "Light Effect Direction Switch",
    "Lighteness+",
    "Lighteness-",
    "PreviousTrack",
    "Programmable Keyboard",
    "Programmable/Office Keyboard",
    "Programmable/Office Keyboard Switch",
    "Response delay of characters repeat",
    "Screen Brighteness+",
    "Screen Brighteness-",
    "Set the Cursor move distance to Point move",
    "Set the Cursor move speed to Accelerate move",
    "Set the Cursor move speed to continue move",
    "Shutdown time settings for keyboard",
    "StarShower mode",
    "The Left key of mouse to double click",
    "The key of Cursor move to Accelerate",
    "The middle key of mouse(Wheel key)",
    "Windows/Mac System Switch",
};

} // namespace

TEST(TextFit, BreaksBetweenWordsUsesTwoLinesBeforeShrinkingAndKeepsTheFloor)
{
    struct Case {
        const char* text;
        QSize box;
        int preferred;
        int lines;
        bool smaller; // drawn below the preferred size
        bool fits;
    };
    const Case cases[] = {
        {"Calculator", {200, 14}, 12, 1, false, true},
        {"Cursor Accelerate Move", {120, 40}, 12, 2, false, true},
        {"Programmable Key", {60, 40}, 14, 2, true, true},
        {"\u7f16\u7a0b\u952e\u76d81", {40, 40}, 12, 2, false, true},
        {"Supercalifragilisticexpialidocious", {30, 12}, 12, 1, true, false},
        {"Favorites", {32, 30}, 9, 1, false, true}, // narrowed letters, not a smaller size
        {"", {10, 10}, 12, 0, false, true},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const textfit::Fit fit = textfit::FitText(text, c.box, c.preferred);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fit.lines.size(), c.lines);
        EXPECT_EQ(fit.pixelHeight < c.preferred, c.smaller);
        EXPECT_GE(fit.pixelHeight, textfit::kFloorPixels);
        EXPECT_EQ(fit.fits, c.fits);
        EXPECT_TRUE(!fit.fits || BreaksOnlyBetweenWords(text, fit));
    }
}

// A word too wide even at the floor keeps its beginning and its end, so
// names that differ only at their end still read apart; words left over are
// marked at the end of the last line.
TEST(TextFit, WhatCannotFitKeepsTheEndsOfItsWords)
{
    const QSize tile(26, 30);
    const textfit::Fit up = textfit::FitText(QStringLiteral("Lighteness+"), tile, 9);
    const textfit::Fit down = textfit::FitText(QStringLiteral("Lighteness-"), tile, 9);
    ASSERT_FALSE(up.fits);
    ASSERT_EQ(up.lines.size(), 1);
    ASSERT_EQ(down.lines.size(), 1);
    EXPECT_TRUE(up.lines[0].startsWith(QLatin1Char('L')) && up.lines[0].endsWith(QLatin1Char('+'))) << up.lines[0].toStdString();
    EXPECT_TRUE(down.lines[0].endsWith(QLatin1Char('-'))) << down.lines[0].toStdString();
    EXPECT_TRUE(up.lines[0].contains(QChar(0x2026)));

    const textfit::Fit many = textfit::FitText(QStringLiteral("one two three four five six seven eight"), QSize(40, 14), 9);
    ASSERT_FALSE(many.fits);
    ASSERT_EQ(many.lines.size(), 1);
    EXPECT_TRUE(many.lines[0].startsWith(QStringLiteral("one"))) << many.lines[0].toStdString();
    EXPECT_TRUE(many.lines[0].endsWith(QChar(0x2026))) << many.lines[0].toStdString();
}

// Every label the art draws on key caps and catalogue tiles, and every text
// the main window and the key dialog draw over their art, laid out as drawn
// at scale 1.
TEST(TextFit, EveryTextOfTheArtAndTheWindowTablesFitsItsBoxAtALegibleSize)
{
    std::set<std::string> misfits;
    std::size_t seen = 0;
    textfit::SetListener([&](const QString& text, QSize box, const textfit::Fit& fit) {
        ++seen;
        if (!fit.fits || fit.pixelHeight < textfit::kFloorPixels || !BreaksOnlyBetweenWords(text, fit))
            misfits.insert(text.toStdString());
    });
    // Many pictures share their keys: each label, box and size is laid out once.
    std::set<std::tuple<QString, int, int, int>> placed;
    const auto fitIn = [&](const resart::TextPlace& place, const QString& text) {
        if (placed.emplace(text, place.box.width(), place.box.height(), place.pixelHeight).second)
            textfit::FitText(text, place.box.size(), place.pixelHeight);
    };
    // Hover and selected pictures show the labels of their background.
    std::set<std::pair<int, resids::Window>> backgrounds;
    for (int type : resids::FamilyDeviceTypes())
        for (const resids::BitmapUse& use : resids::BitmapUses(resids::BitmapIdsFor(type)))
            if (use.face == resids::Face::Background)
                backgrounds.emplace(use.id, use.window);
    for (const auto& [id, window] : backgrounds) {
        if (window == resids::Window::Main)
            for (const resart::MainFace& face : resart::MainArtFor(id).faces)
                fitIn(resart::KeyCapTextPlace(face.rect), face.label);
        if (window == resids::Window::KeyMap)
            for (const resart::KeyMapArtItem& item : resart::KeyMapPictureItems(id))
                if (!item.textOnly)
                    fitIn(resart::TileTextPlace(item.rect), item.name);
    }
    for (int type : resids::FamilyDeviceTypes()) {
        for (const resart::KeyArtItem& item : resart::MultiSelectItems(type))
            fitIn(resart::KeyCapTextPlace(item.rect), item.label);
        for (const resart::KeyArtItem& item : resart::TriggerPageItems(type))
            fitIn(resart::KeyCapTextPlace(item.rect), item.label);
    }
    resart::RenderVirtualKeyboard(resart::ItemState::Normal);
    const auto keyMap = std::make_unique<KeyMapItems>();
    for (int type : resids::FamilyDeviceTypes()) {
        for (const resart::ArtItem& item : resart::MainItemsOf(type))
            if (item.textOnly)
                for (const QString& text : item.texts)
                    textfit::FitText(text, resart::ToQRect(item.rect).size(), item.fontSize);
        *keyMap = KeyMapItems{};
        FillKeyMapItems(*keyMap, type);
        for (const KeyItem& item : *keyMap)
            if (item.Id > 0 && item.TextOnly)
                for (const auto& [language, text] : item.Label)
                    textfit::FitText(DrawTextFormat::Text(text, item.Format), QSize(item.Rect.Width(), item.Rect.Height()),
                                     item.FontSize);
    }
    textfit::SetListener({});
    EXPECT_GT(seen, 100u);
    for (const std::string& misfit : misfits)
        EXPECT_TRUE(kLongerThanTheirTiles.count(misfit)) << misfit;
}
