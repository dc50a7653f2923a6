// A tool tip over one window: active or not, one text, fixed colours. Once it
// is active with a text, the tip shows at the cursor after the delay time,
// through the installed service; it goes at once when deactivated or when the
// text changes, and a new text waits the delay again.
#pragma once

#include "platform/base/WinTypes.h"
#include "platform/gui/Clock.h"

#include <string>

class CWnd;

class CToolTipCtrl {
public:
    CToolTipCtrl() = default;
    ~CToolTipCtrl();
    CToolTipCtrl(const CToolTipCtrl&) = delete;
    CToolTipCtrl& operator=(const CToolTipCtrl&) = delete;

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
    void Show();
    void Hide();
    void StopWaiting();

    CWnd* parent_ = nullptr;
    bool active_ = false;
    std::wstring text_;
    // The text on screen or waiting for its delay; empty when none.
    std::wstring wanted_;
    bool shown_ = false;
    Clock* waitClock_ = nullptr;
    Clock::TimerId wait_ = 0;
    COLORREF textColour_ = 0;
    COLORREF backColour_ = RGB(255, 255, 225);
    UINT delayMs_ = 0;
};
