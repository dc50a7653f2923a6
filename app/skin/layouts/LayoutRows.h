// The one way every window's layout is written: a table of rows in fill
// order, filled into the window's item array by FillLayout. No Qt, so the
// resource generator draws each window's art from the same tables.
//
// A layout is
//   - head rows (buttons, boxes, captions) before the keys,
//   - key rows in key-number order (a row without a rectangle is a slot the
//     layout leaves at the defaults and takes no key number),
//   - tail rows after the keys,
// and a few settings in LayoutSpec. app/README.md says how a new window or
// family is written.
#pragma once

#include "app/skin/KeyItem.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>

// Which of a family's variants a row belongs to: the RGB variants (first and
// fourth of a family's four DeviceTypes) or the "(S)" variants (second and
// third), which have no backlight.
enum class Show : unsigned char { Always, RgbOnly, SOnly };

// The look of a text item, or the labels of a button that carries them.
// Texts are UTF-8.
struct ItemText {
    const char* zh;
    const char* en;
    bool textOnly = true;       // drawn as text, never hit or lit
    int fontSize = 0;           // 0: the layout's font size
    unsigned format = DT_CENTER;
    COLORREF textColor = 0xC8C8C8;
    COLORREF selectedTextColor = 0xC8C8C8;
    const char* tip = nullptr;  // the "zh-CN" tip, when the window keeps one
};

// A non-key item: its id, its rectangle in canvas pixels and, for a text
// item or a button with labels, its text.
struct LayoutRow {
    int id;
    RECT rect;
    const ItemText* text = nullptr;
    Show show = Show::Always;
};

// A key. Key numbers run 1..N in row order; a row whose rectangle is kNoRect
// is a slot the layout leaves at the defaults without using a key number.
struct LayoutKey {
    const char* label; // UTF-8, the same in both languages
    RECT rect;
    const char* tip = nullptr; // "zh-CN" tip where it differs from the label
};

// A key rectangle for a slot the layout leaves at the defaults.
inline constexpr RECT kNoRect{-1, -1, -1, -1};
inline constexpr LayoutKey kEmptyKeySlot{nullptr, kNoRect};

struct LayoutSelection {
    int id;
    bool selected;
};

enum class MissingSlot : unsigned char {
    Shift, // a row left out on this variant takes no slot: later items move one slot down
    Keep,  // a left-out row leaves its slot at the defaults
};

// What key items receive besides id, key number and rectangle.
struct KeyFields {
    bool labels = true; // the label under "zh-CN" and "en-US"
    bool tips = false;  // a "zh-CN" tip: the row's tip, else its label
};

struct LayoutSpec {
    std::span<const LayoutRow> head;
    std::span<const LayoutKey> keys;
    std::span<const LayoutRow> tail = {};
    int fontSize = 13; // of every text item whose text gives none
    KeyFields keyFields = {};
    std::span<const LayoutSelection> selection = {};
    MissingSlot missing = MissingSlot::Shift;
    // Rectangles that items take on the "(S)" variants.
    std::span<const LayoutRow> sVariantMoves = {};
};

// True for the second and third DeviceType of a family's group of four.
bool IsSVariant(int deviceType);

// Fills items (which must hold the KeyItem defaults) from spec for
// deviceType, in slot order, and applies the initial selection. Rows past
// the last slot are dropped. Returns the number of keys filled.
int FillLayout(const LayoutSpec& spec, int deviceType, std::span<KeyItem> items);

// Converts UTF-8 layout text to the program's wide strings.
std::wstring WideFromUtf8(const char* text);

// ---- Writing tables -------------------------------------------------------

// Concatenates row tables at compile time.
template <typename Row, std::size_t... N>
constexpr std::array<Row, (N + ...)> JoinRows(const std::array<Row, N>&... parts)
{
    std::array<Row, (N + ...)> out{};
    std::size_t i = 0;
    ((void)[&] {
        for (const Row& row : parts)
            out[i++] = row;
    }(), ...);
    return out;
}

// Key rectangles written as runs along a row: keys first..last of
// one row, key k spanning left + (k - first) * step to that plus width, from
// top to bottom. A single key is a run of one (step 0).
struct KeyRun {
    int first;
    int last;
    int left;
    int width;
    int step;
    int top;
    int bottom;
};

// One key from its left and right edge.
constexpr KeyRun OneKey(int key, int left, int right, int top, int bottom)
{
    return {key, key, left, right - left, 0, top, bottom};
}

// Rectangles of keys 1..N (index 0 is key 1) from runs in any order. A key
// that no run or two runs give does not compile.
template <std::size_t N, std::size_t R>
constexpr std::array<RECT, N> RectsFromRuns(const std::array<KeyRun, R>& runs)
{
    std::array<RECT, N> rects{};
    std::array<bool, N> given{};
    for (const KeyRun& run : runs) {
        if (run.first < 1 || run.last > static_cast<int>(N) || run.first > run.last)
            throw "key run outside 1..N";
        for (int k = run.first; k <= run.last; ++k) {
            const auto i = static_cast<std::size_t>(k - 1);
            if (given[i])
                throw "key given twice";
            given[i] = true;
            const int left = run.left + (k - run.first) * run.step;
            rects[i] = {left, run.top, left + run.width, run.bottom};
        }
    }
    for (bool g : given)
        if (!g)
            throw "key without a rectangle";
    return rects;
}

// Pairs a label table with rectangles in key-number order; a kNoRect
// rectangle is an empty slot and takes no label. Labels and rectangles that
// do not pair up do not compile.
template <std::size_t L, std::size_t R>
constexpr std::array<LayoutKey, R> MakeKeys(const std::array<const char*, L>& labels, const std::array<RECT, R>& rects)
{
    std::array<LayoutKey, R> out{};
    std::size_t next = 0;
    for (std::size_t i = 0; i < R; ++i) {
        if (rects[i] == kNoRect) {
            out[i] = kEmptyKeySlot;
            continue;
        }
        if (next == L)
            throw "more key rectangles than labels";
        out[i] = {labels[next++], rects[i]};
    }
    if (next != L)
        throw "more labels than key rectangles";
    return out;
}

// A key's "zh-CN" tip where it differs from its label, by key number.
struct KeyTip {
    int key;
    const char* tip;
};

// keys with the tips given; key numbers count the slots that hold a key. A
// key number the table lacks does not compile.
template <std::size_t N, std::size_t T>
constexpr std::array<LayoutKey, N> WithTips(std::array<LayoutKey, N> keys, const std::array<KeyTip, T>& tips)
{
    for (const KeyTip& tip : tips) {
        int number = 0;
        bool found = false;
        for (LayoutKey& key : keys)
            if (key.rect != kNoRect && ++number == tip.key) {
                key.tip = tip.tip;
                found = true;
                break;
            }
        if (!found)
            throw "tip for a key the table lacks";
    }
    return keys;
}

// The first M rows of a table: a family whose keys are the first M of
// another's.
template <std::size_t M, typename Row, std::size_t N>
constexpr std::array<Row, M> FirstRows(const std::array<Row, N>& rows)
{
    static_assert(M <= N);
    std::array<Row, M> out{};
    for (std::size_t i = 0; i < M; ++i)
        out[i] = rows[i];
    return out;
}

// rows without the slots First..Last (1-based): a family that lacks a run
// of another's keys, the later ones taking the freed numbers.
template <std::size_t First, std::size_t Last, typename Row, std::size_t N>
constexpr std::array<Row, N - (Last - First + 1)> WithoutRows(const std::array<Row, N>& rows)
{
    static_assert(First >= 1 && First <= Last && Last <= N);
    std::array<Row, N - (Last - First + 1)> out{};
    std::size_t next = 0;
    for (std::size_t i = 0; i < N; ++i)
        if (i + 1 < First || i + 1 > Last)
            out[next++] = rows[i];
    return out;
}

// keys with every rectangle moved by (dx, dy): a picture drawn at another
// place on its canvas.
template <std::size_t N>
constexpr std::array<LayoutKey, N> ShiftedKeys(std::array<LayoutKey, N> keys, int dx, int dy)
{
    for (LayoutKey& key : keys)
        if (key.rect != kNoRect)
            key.rect = {key.rect.left + dx, key.rect.top + dy, key.rect.right + dx, key.rect.bottom + dy};
    return keys;
}

template <std::size_t N>
constexpr std::array<LayoutRow, N> ShiftedRows(std::array<LayoutRow, N> rows, int dx, int dy)
{
    for (LayoutRow& row : rows)
        row.rect = {row.rect.left + dx, row.rect.top + dy, row.rect.right + dx, row.rect.bottom + dy};
    return rows;
}

// rows with the slots from first (1-based) on taken from replacement: a
// family whose keys sit where another's do but for a run of them.
template <typename Row, std::size_t N, std::size_t M>
constexpr std::array<Row, N> WithRows(std::array<Row, N> rows, std::size_t first, const std::array<Row, M>& replacement)
{
    static_assert(M <= N);
    if (first < 1 || first - 1 + M > N)
        throw "replacement outside the table";
    for (std::size_t i = 0; i < M; ++i)
        rows[first - 1 + i] = replacement[i];
    return rows;
}

// keys with an empty slot inserted after slot `after` (1-based): a layout
// whose array position and key number part ways.
template <std::size_t N>
constexpr std::array<LayoutKey, N + 1> WithEmptySlotAfter(const std::array<LayoutKey, N>& keys, std::size_t after)
{
    if (after > N)
        throw "gap outside the table";
    std::array<LayoutKey, N + 1> out{};
    for (std::size_t i = 0, j = 0; i < N + 1; ++i)
        out[i] = i == after ? kEmptyKeySlot : keys[j++];
    return out;
}

// Slots First..Last (1-based) of rows: a run of another family's table, to
// be joined with others (JoinRows) where a family shares only part of it.
template <std::size_t First, std::size_t Last, typename Row, std::size_t N>
constexpr std::array<Row, Last - First + 1> RowRange(const std::array<Row, N>& rows)
{
    static_assert(First >= 1 && First <= Last && Last <= N);
    std::array<Row, Last - First + 1> out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = rows[First - 1 + i];
    return out;
}

// A run of keys' top and bottom edges: keys first..last (key numbers, as
// slots holding a key count) stand in one band of the picture.
struct KeyBand {
    int first;
    int last;
    int top;
    int bottom;
};

// keys with the bands given moved to their tops and bottoms, left and right
// edges kept: a picture whose rows stand elsewhere but whose keys keep their
// widths. A band outside the table does not compile.
template <std::size_t N, std::size_t B>
constexpr std::array<LayoutKey, N> WithBands(std::array<LayoutKey, N> keys, const std::array<KeyBand, B>& bands)
{
    for (const KeyBand& band : bands) {
        int number = 0;
        int moved = 0;
        for (LayoutKey& key : keys) {
            if (key.rect == kNoRect)
                continue;
            ++number;
            if (number < band.first || number > band.last)
                continue;
            key.rect.top = band.top;
            key.rect.bottom = band.bottom;
            ++moved;
        }
        if (band.first > band.last || moved != band.last - band.first + 1)
            throw "band outside the table";
    }
    return keys;
}
