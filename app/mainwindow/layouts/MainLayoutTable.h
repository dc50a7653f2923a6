// The main window's layouts as data: each family is a LayoutSpec (rows in
// fill order around its keys) and the place of the InfoPanel, and one routine
// fills the 149 item slots from it.
#pragma once

#include "app/skin/layouts/ItemScaling.h"
#include "app/skin/layouts/LayoutRows.h"

#include <array>
#include <cstddef>
#include <span>

constexpr int kMainWindowSlots = 149;
using MainItems = std::array<KeyItem, kMainWindowSlots>;

struct MainLayoutSpec {
    LayoutSpec layout; // its fontSize is also F of the InfoPanel's font
    RECT infoPanel;    // constants L, T, R, B
};

// What the families drawn on one canvas share around their keys: the rows
// before and after them, where items move on the "(S)" variants, the initial
// selection, and whether a row those variants leave out keeps its slot.
struct MainFrame {
    std::span<const LayoutRow> head;
    std::span<const LayoutRow> tail;
    std::span<const LayoutRow> sVariantMoves;
    std::span<const LayoutSelection> selection;
    MissingSlot missing = MissingSlot::Shift;
};

// A frame's rows held by value, as a canvas's frame builders return them
// (joined from the canvas's parts); keep it as a constant of the family's
// file or of the canvas header and pass it wherever a MainFrame goes.
template <std::size_t H, std::size_t T, std::size_t M>
struct FrameRows {
    std::array<LayoutRow, H> head;
    std::array<LayoutRow, T> tail;
    std::array<LayoutRow, M> sVariantMoves;
    std::span<const LayoutSelection> selection;
    MissingSlot missing = MissingSlot::Shift;

    constexpr operator MainFrame() const { return {head, tail, sVariantMoves, selection, missing}; }
};

template <std::size_t H, std::size_t T, std::size_t M>
constexpr FrameRows<H, T, M> MakeFrame(const std::array<LayoutRow, H>& head, const std::array<LayoutRow, T>& tail,
                                       const std::array<LayoutRow, M>& sVariantMoves,
                                       std::span<const LayoutSelection> selection,
                                       MissingSlot missing = MissingSlot::Shift)
{
    return {head, tail, sVariantMoves, selection, missing};
}

// A family's layout: its keys on its canvas's frame, its InfoPanel constants
// and the font size of its texts (19 on the larger art).
constexpr MainLayoutSpec MainLayout(const MainFrame& frame, std::span<const LayoutKey> keys, RECT infoPanel,
                                    int fontSize = 13)
{
    return {{.head = frame.head,
             .keys = keys,
             .tail = frame.tail,
             .fontSize = fontSize,
             .selection = frame.selection,
             .missing = frame.missing,
             .sVariantMoves = frame.sVariantMoves},
            infoPanel};
}

// The InfoPanel's client rectangle for a layout's constants (L, T, R, B) at
// scale: each product in double precision, truncated toward zero; top and
// bottom lie one pixel below the products.
RECT InfoPanelRect(const RECT& constants, float scale);

// Index into the application's 50 fonts for the InfoPanel: trunc(F·scale),
// held to the table so that large scales take the largest font.
int InfoPanelFontIndex(int fontConstant, float scale);

// Fills items (which must hold the KeyItem defaults) from spec for
// deviceType and applies the initial selection. Returns the number of keys.
int FillMainLayout(const MainLayoutSpec& spec, int deviceType, MainItems& items);
