// The grid's scroll bars. The vertical bar scrolls rows and the horizontal bar columns; both keep the
// scroll range, page and position in step with the grid information.
#pragma once

#include <afxwin.h>

#include "UGDefine.h"

class CUGCtrl;

/// One scroll bar over one grid axis. The position is the first scrolled row or column, so a million
/// rows need no scaling.
class UG_CLASS_DECL CUGScrollBar : public CScrollBar
{
public:
    explicit CUGScrollBar(BOOL vertical) : m_vertical(vertical) {}
    void SetOwner(CUGCtrl* ctrl) { m_ctrl = ctrl; }
    /// Sets range, page and position from the grid information.
    void Update();
    /// Acts on a scroll message: lines, pages, the ends and the thumb. While the thumb is dragged the
    /// grid follows in tracking mode; otherwise it moves on release and a scroll hint shows.
    void Scroll(UINT code);

protected:
    CUGCtrl* m_ctrl = nullptr;
    BOOL m_vertical;
};

class UG_CLASS_DECL CUGVScroll : public CUGScrollBar
{
public:
    CUGVScroll() : CUGScrollBar(TRUE) {}
};

class UG_CLASS_DECL CUGHScroll : public CUGScrollBar
{
public:
    CUGHScroll() : CUGScrollBar(FALSE) {}
};
