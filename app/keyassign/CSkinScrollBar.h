// A scroll bar drawn from one skin picture (9 x 3 square cells) that keeps
// its own scroll state, hit tests its parts, drags its thumb and repeats a
// held arrow or track on the clock's timers. Its owner reads and sets the
// state and receives WM_VSCROLL (WM_HSCROLL) with the part's code.
#pragma once

#include "app/keyassign/rules/ScrollBarGeometry.h"
#include "platform/gui/CWnd.h"

class CBitmap;

class CSkinScrollBar : public CWnd {
public:
    static constexpr UINT_PTR kFirstDelayTimer = 200;
    static constexpr UINT_PTR kRepeatTimer = 100;
    static constexpr UINT kFirstDelayMs = 500;
    static constexpr UINT kRepeatMs = 100;

    explicit CSkinScrollBar(bool horizontal = false);
    ~CSkinScrollBar() override;

    // Makes the bar a child of parent with control id.
    BOOL Create(CWnd* parent, const RECT& rect, UINT id);

    // The skin stays owned by the application object. Gives the bar the
    // thickness of one cell.
    void SetSkin(CBitmap* skin);
    // nMax += delta; a negative sum empties the range.
    void AddToRange(int delta);
    // The range follows a list of count entries shown in page rows; the
    // position stays inside it.
    void SetListRange(int count, int page);

    void SetScrollInfo(const ScrollState& info, BOOL redraw = TRUE);
    const ScrollState& GetScrollInfo() const { return info_; }
    void SetScrollPos(int pos, BOOL redraw = TRUE);

    int CellSize() const { return cellSize_; }
    // Across the bar, in window pixels: the size its parts are drawn and hit
    // at, the skin's cells stretched to it. The owner may place the bar
    // thinner or thicker than a cell (a dialog scaled with the screen).
    int Thickness() const;
    int Length() const { return length_; }
    bool Dragging() const { return dragging_ != 0; }
    int PressedPart() const { return pressedPart_; }
    int HoverPart() const { return hoverPart_; }

    void OnPaint() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnLButtonDown(UINT flags, POINT point) override;
    void OnMouseMove(UINT flags, POINT point) override;
    void OnLButtonUp(UINT flags, POINT point) override;
    void OnLButtonDblClk(UINT flags, POINT point) override {} // a second press does nothing
    void OnMouseLeave() override;
    void OnTimer(UINT_PTR id) override;

private:
    int Along(POINT point) const { return horizontal_ ? point.x : point.y; }
    // The bar's length on screen now, along its direction.
    int ClientLength() const;
    RECT PartRect(int part) const;
    void Notify(int code, int trackPos = 0);
    void DrawCell(class CDC& dc, const RECT& target, int part, int state);
    void DrawThumb(class CDC& dc, const RECT& target, int state);

    bool horizontal_;
    CBitmap* skin_ = nullptr;
    int cellSize_ = 0;
    int length_ = 0;
    ScrollState info_;
    int dragging_ = 0;
    POINT dragStart_{0, 0};
    int dragStartPos_ = 0;
    int pressedPart_ = kPartNone;
    int repeating_ = 0;
    int hoverPart_ = kPartNone;
    int pressedOutside_ = 0;
    POINT lastPoint_{-1, -1};
};
