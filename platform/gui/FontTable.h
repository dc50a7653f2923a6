// The application's 50 fonts, Fonts[n] of character height n pixels. Any
// index is answered: scaled sizes past the table take the tallest font and
// negative ones the default, so no window ever reads outside the table.
#pragma once

#include "platform/gui/CFont.h"

#include <array>

class FontTable {
public:
    static constexpr int kCount = 50;

    void Create();
    static constexpr int ClampIndex(int index) { return index < 0 ? 0 : (index >= kCount ? kCount - 1 : index); }
    const CFont& operator[](int index) const { return fonts_[static_cast<std::size_t>(ClampIndex(index))]; }
    const CFont* Get(int index) const { return &(*this)[index]; }

private:
    std::array<CFont, kCount> fonts_;
};
