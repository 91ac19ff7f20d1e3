// The Excel-like grid's selection shading, heading tint, focus frame and background.
#include "UGExcel.h"

#include "ExcelSideHdg.h"
#include "ExcelTopHdg.h"

#include <KqBaseCls/controls/GdiGuardsInternal.h>
#include <UGGrid.h>

namespace
{
constexpr double kHighlightBlend = 0.6;
constexpr double kTextBlend = 0.2;
constexpr int kHandleBottomLeft = 4;
constexpr int kMaxFramedBlocks = 2;

void Line(CDC* dc, int x1, int y1, int x2, int y2)
{
    dc->MoveTo(x1, y1);
    dc->LineTo(x2, y2);
}
} // namespace

COLORREF CUGExcel::BlendColors(COLORREF c1, COLORREF c2, double factor)
{
    const COLORREF lo = std::min(c1, c2), hi = std::max(c1, c2);
    auto channel = [&](int shift)
    {
        const int a = (lo >> shift) & 0xFF, b = (hi >> shift) & 0xFF;
        const int mixed = a + static_cast<int>((b - a) * factor);
        return static_cast<COLORREF>(mixed & 0xFF) << shift;
    };
    return channel(0) | channel(8) | channel(16);
}

void CUGExcel::OnGetCell(int col, long row, CUGCell* cell)
{
    // A cell is shaded when a selected cell shares its row or column. The blocks answer that directly,
    // which is the same as walking the selected cells and costs nothing per selected cell.
    const CUGMultiSelect& select = m_GI->m_multiSelect;
    auto touches = [&]() -> bool
    {
        if (!select.GetNumberBlocks())
            return row == m_GI->m_currentRow || col == m_GI->m_currentCol;
        return select.IsRowTouched(row) || select.IsColTouched(col);
    };
    if (col >= 0 && row >= 0)
    {
        if (touches())
        {
            cell->SetHBackColor(BlendColors(cell->GetBackColor(), cell->GetHBackColor(), kHighlightBlend));
            cell->SetHTextColor(BlendColors(cell->GetTextColor(), cell->GetHTextColor(), kTextBlend));
        }
    }
    else if ((col == -1 || row == -1) && touches())
        cell->SetBackColor(BlendColors(cell->GetBackColor(), cell->GetHBackColor(), kHighlightBlend));
}

COLORREF CUGExcel::OnGetDefBackColor(int)
{
    return GetSysColor(COLOR_APPWORKSPACE);
}

void CUGExcel::InvalidateHeadings()
{
    for (CWnd* heading : {static_cast<CWnd*>(m_CUGTopHdg), static_cast<CWnd*>(m_CUGSideHdg)})
        if (heading && heading->GetSafeHwnd())
            heading->InvalidateRect(nullptr, TRUE);
}

void CUGExcel::OnColChange(int, int)
{
    InvalidateHeadings();
}

void CUGExcel::OnRowChange(long, long)
{
    InvalidateHeadings();
}

void CUGExcel::OnMouseMove(int, long, POINT*, UINT flags, BOOL)
{
    if (flags & MK_LBUTTON)
        InvalidateHeadings();
}

void CUGExcel::OnCB_LClicked(int updn, RECT*, POINT*, BOOL processed)
{
    if (updn || processed)
        return;
    // Every shown position, so hidden and moved columns do not matter.
    CUGCtrl::SelectRange(0, 0, CUGCtrl::GetNumberCols() - 1, GetNumberRows() - 1);
    InvalidateHeadings();
}

void CUGExcel::OnDrawFocusRect(CDC* dc, RECT* rect)
{
    const KqGdi::CSavedDC saved(dc->GetSafeHdc());
    const CUGGridInfo& gi = *m_GI;
    bool hideTop = false, hideLeft = false, manyBlocks = false;
    CRect R(*rect);
    const int multi = gi.m_multiSelectFlag & (UG_MULTISELECT_CELL | UG_MULTISELECT_ROW);
    if (!multi)
        m_CUGGridDrawHint.AddHint(gi.m_currentCol - 1, gi.m_currentRow - 1, gi.m_currentCol + 1,
                                  gi.m_currentRow + 1);
    else if (gi.m_multiSelect.GetNumberBlocks() <= kMaxFramedBlocks)
    {
        int sc = gi.m_currentCol, ec = gi.m_currentCol;
        long sr = gi.m_currentRow, er = gi.m_currentRow;
        gi.m_multiSelect.GetCurrentBlock(&sc, &sr, &ec, &er);
        const long lockedRows = gi.m_rows.GetLocked(), lockedCols = gi.m_cols.GetLocked();
        // A block wholly scrolled away shows no frame, unless it is one locked row (or column).
        if (sr < gi.m_topRow && er < gi.m_topRow && !(lockedRows > 0 && sr < lockedRows && er == sr))
            return;
        if (sr > gi.m_bottomRow && er > gi.m_bottomRow)
            return;
        if (sc < gi.m_leftCol && ec < gi.m_leftCol && !(lockedCols > 0 && sc < lockedCols && ec == sc))
            return;
        if (sc > gi.m_rightCol && ec > gi.m_rightCol)
            return;
        if (sc != ec || sr != er)
        {
            R = gi.GetRangeRect(sc, sr, ec, er);
            *rect = R;
        }
        hideLeft = sc >= lockedCols && sc < gi.m_leftCol;
        hideTop = sr >= lockedRows && sr < gi.m_topRow;
        if (R.Height() <= 0 || R.Width() <= 0)
        {
            R = gi.GetRangeRect(sc, sr, ec, er);
            *rect = R;
        }
        m_CUGGridDrawHint.AddHint(sc - 1, sr - 1, ec + 1, er + 1);
    }
    else
        manyBlocks = true;

    int L = R.left, T = R.top;
    const int Rt = R.right, B = R.bottom;
    // Pass A, the focus pen.
    dc->SelectObject(&m_focusPen);
    const int T1 = T == 0 ? 1 : T, L1 = L == 0 ? 1 : L;
    dc->MoveTo(L1, T1);
    if (!hideTop)
        dc->LineTo(Rt - 1, T1);
    else
        dc->MoveTo(Rt - 1, T1);
    dc->LineTo(Rt - 1, B - 1);
    dc->LineTo(L1, B - 1);
    if (!hideLeft)
        dc->LineTo(L1, T1 - 1);
    // Pass B, the stock white pen, one pixel inside.
    dc->SelectStockObject(WHITE_PEN);
    dc->MoveTo(L1 + 1, T1 + 1);
    if (!hideTop)
        dc->LineTo(Rt - 2, T1 + 1);
    else
        dc->MoveTo(Rt - 2, T1 + 1);
    dc->LineTo(Rt - 2, B - 2);
    dc->LineTo(L1 + 1, B - 2);
    if (!hideLeft)
        dc->LineTo(L1 + 1, T1);
    if (manyBlocks)
        return;
    // Pass C, outside the cell.
    dc->SelectObject(&m_focusPen);
    int T2 = T == 0 ? 2 : T;
    int L2 = (L == 0 ? 2 : L) + (hideLeft ? 1 : 0);
    if (hideTop)
        T2 += 1;
    dc->MoveTo(L2 - 2, T2 - 2);
    if (!hideTop)
        dc->LineTo(Rt + 1, T2 - 2);
    else
        dc->MoveTo(Rt + 1, T2 - 2);
    dc->LineTo(Rt + 1, B + 1);
    dc->LineTo(L2 - 2, B + 1);
    if (!hideLeft)
        dc->LineTo(L2 - 2, T2 - 3);
    // The handle.
    if (m_focusHandleCorner == kHandleBottomLeft)
    {
        Line(dc, L - 2, B - 2, L + 2, B - 2);
        Line(dc, L + 2, B - 2, L + 2, B + 2);
        Line(dc, L + 2, B + 2, L - 2, B + 2);
        Line(dc, L - 2, B + 2, L - 2, B - 2);
        Line(dc, L + 3, B - 3, L - 3, B - 3);
        dc->LineTo(L - 3, B + 3);
    }
    else
    {
        Line(dc, Rt - 2, B - 2, Rt, B - 2);
        Line(dc, Rt + 2, B - 2, Rt + 2, B + 1);
        dc->LineTo(Rt + 2, B + 2);
        dc->LineTo(Rt, B + 2);
        Line(dc, Rt - 2, B + 2, Rt, B + 2);
        Line(dc, Rt + 3, B - 3, Rt - 3, B - 3);
        dc->LineTo(Rt - 3, B + 3);
    }
    // Pass D.
    if (T > 0 && !hideTop)
        Line(dc, L - 2, T - 1, Rt + 2, T - 1);
    else
        T += 2;
    Line(dc, Rt, T - 1, Rt, B + 3);
    if (L > 0 && !hideLeft)
        Line(dc, L - 1, B + 1, L - 1, T - 2);
    else
        L += 3;
    Line(dc, Rt + 2, B, L - 3, B);
}
