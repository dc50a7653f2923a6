// The text of the main window's info panel: a header with title, model and
// the most and least pressed keys, and while the mouse rests on a key, that
// key's count and its assignments on the levels of the shown program page.
// Texts from the data and the layouts are inserted as they are, never read
// as formats.
#pragma once

#include "app/skin/KeyItem.h"

#include <span>
#include <initializer_list>
#include <string>
#include <string_view>

class CAppData;

namespace mainrules {

// How the panel lists a key's levels.
enum class InfoScheme {
    None,        // header and count only
    ThreeLayers, // Top, Fn, Fn2 per program page
    TwoLayers,   // Top, Fn per program page, with blank lines between
    TwoLevels,   // Mipo: levels 0 and 1, no program line
    NoneFn,      // NoneFn, LeftFn, RightFn per program page
};

InfoScheme InfoSchemeFor(int deviceType);

// "[Tullo(RGB)BT]" and so on; empty outside the 80 types.
std::wstring ModelTag(int deviceType);

// Title, model tag and the counter line, ending in the counter label.
std::wstring InfoPanelHeader(const CAppData& app, std::span<const KeyItem> items);

// What a hovered key adds behind the header: its count (nothing when
// negative), the program line and its level lines.
std::wstring InfoPanelKeyBlock(const CAppData& app, int keyNumber);

// The whole panel for the mouse at mouse (window pixels): the header, then
// the block of every key under the mouse in slot order.
std::wstring InfoPanelText(const CAppData& app, std::span<const KeyItem> items, POINT mouse);

// Replaces each "%s" of format, in order, by the next of args; inserted text
// is never scanned again.
std::wstring FillFormat(std::wstring_view format, std::initializer_list<std::wstring_view> args);

} // namespace mainrules
