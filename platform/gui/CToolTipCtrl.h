// A tool tip over one window: active or not, one text, fixed colours. While
// active with a text it shows at the cursor through the installed service.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>

class CWnd;

class CToolTipCtrl {
public:
    BOOL Create(CWnd* parent);
    void Activate(BOOL active);
    void UpdateTipText(const std::wstring& text);
    void SetTipTextColor(COLORREF colour) { textColour_ = colour; }
    void SetTipBkColor(COLORREF colour) { backColour_ = colour; }
    void SetDelayTime(UINT ms) { delayMs_ = ms; }

    bool IsActive() const { return active_; }
    const std::wstring& Text() const { return text_; }

private:
    void Refresh();

    CWnd* parent_ = nullptr;
    bool active_ = false;
    std::wstring text_;
    std::wstring shown_;
    COLORREF textColour_ = 0;
    COLORREF backColour_ = RGB(255, 255, 225);
    UINT delayMs_ = 0;
};
