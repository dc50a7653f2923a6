// An edit control placed on a window: single-line (QLineEdit) or multi-line
// (QPlainTextEdit), read-only or not. Its colours come from the parent's
// OnCtlColor. Setting the text from the program runs the change handler just
// as typing does, never recursively.
#pragma once

#include "platform/base/WinTypes.h"

#include <QPointer>

#include <functional>
#include <string>

class CFont;
class CWnd;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

class CEdit {
public:
    struct Style {
        bool multiLine = false;
        bool readOnly = false;
        bool centred = false;
        // A multi-line control without scroll bars shows the lines that fit,
        // as a read-only panel of a few fixed lines does.
        bool scrollBars = true;
        // A single-line control that takes digits only, typed or pasted.
        bool digitsOnly = false;
    };

    CEdit() = default;
    ~CEdit();
    CEdit(const CEdit&) = delete;
    CEdit& operator=(const CEdit&) = delete;

    BOOL Create(CWnd* parent, UINT id, Style style, const RECT& rect = RECT{0, 0, 0, 0});
    bool IsCreated() const { return !widget_.isNull(); }
    HWND GetSafeHwnd() const { return handle_; }
    UINT GetDlgCtrlID() const { return id_; }
    CWnd* GetParent() const { return parent_; }
    static CEdit* FromWidget(const QWidget* widget);

    // CR LF (and lone LF) show as line breaks; a multi-line control gives
    // its text back with CR LF line ends.
    void SetWindowText(const std::wstring& text);
    std::wstring GetWindowText() const;
    void GetWindowText(std::wstring& text) const { text = GetWindowText(); }

    void MoveWindow(const RECT& rect, BOOL repaint = TRUE);
    // Screen pixels, as a window rectangle is given.
    void GetWindowRect(RECT* rect) const;
    BOOL ShowWindow(int command);
    BOOL EnableWindow(BOOL enable);
    BOOL IsWindowVisible() const;
    void SetFocus();
    // Selects the whole text, so what is typed next replaces it.
    void SelectAll();
    void SetFont(const CFont* font, BOOL redraw = TRUE);
    // Pixels kept clear between the edges and the text.
    void SetTextMargin(int pixels);
    // The largest font size from largest down to smallest at which the text
    // shows whole, each of its lines unbroken within the control's room.
    int LargestFontShowingText(int largest, int smallest) const;
    // The caret stays hidden from now on (the read-only panels).
    void HideCaret();

    // EN_CHANGE, EN_SETFOCUS, EN_KILLFOCUS.
    void SetChangeHandler(std::function<void()> handler) { onChange_ = std::move(handler); }
    void SetFocusHandler(std::function<void()> handler) { onSetFocus_ = std::move(handler); }
    void SetKillFocusHandler(std::function<void()> handler) { onKillFocus_ = std::move(handler); }

    // Asks the parent's OnCtlColor for colours again.
    void RefreshColours();
    // The colours in force, for checks.
    COLORREF TextColour() const;
    COLORREF BackgroundColour() const;
    QWidget* Widget() const { return widget_.data(); }

    // Called by the parent window when it goes first.
    void ParentGone();

private:
    void Changed();
    void FocusChanged(bool in);

    QPointer<QWidget> widget_;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    CWnd* parent_ = nullptr;
    HWND handle_ = nullptr;
    UINT id_ = 0;
    Style style_;
    bool inChange_ = false;
    bool settingText_ = false;
    bool caretHidden_ = false;
    std::function<void()> onChange_;
    std::function<void()> onSetFocus_;
    std::function<void()> onKillFocus_;
    class FocusWatcher* watcher_ = nullptr;
};
