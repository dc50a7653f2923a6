// The colour dialog through the installed service, opened full at a start
// colour.
#pragma once

#include "platform/gui/GuiServices.h"

constexpr DWORD CC_RGBINIT = 0x1;
constexpr DWORD CC_FULLOPEN = 0x2;

class CColorDialog {
public:
    explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0) : colour_(initial) {}
    INT_PTR DoModal();
    COLORREF GetColor() const { return colour_; }

private:
    COLORREF colour_;
};
