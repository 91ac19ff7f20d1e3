// The grid control's notification slots and hooks: what the kit does when a client does not override
// them. Slots that ask answer TRUE (allow) unless stated.
#include "UGCtrl.h"

#include <cwchar>

void CUGCtrl::OnSetFocus(int) {}
void CUGCtrl::OnKillFocus(int) {}
void CUGCtrl::SH_LButtonDown() {}
void CUGCtrl::SH_LButtonUp() {}
void CUGCtrl::AfterChangeRowHeight(int, int) {}
void CUGCtrl::OnSetup() {}
void CUGCtrl::OnSheetSetup(int) {}

int CUGCtrl::OnCanMove(int, long, int, long)
{
    return TRUE;
}

int CUGCtrl::OnCanViewMove(int, long, int, long)
{
    return TRUE;
}

void CUGCtrl::OnHitBottom(long, long, long) {}
void CUGCtrl::OnHitTop(long, long) {}

int CUGCtrl::OnCanSizeCol(int)
{
    return TRUE;
}

void CUGCtrl::OnColSizing(int, int*) {}
void CUGCtrl::OnColSized(int, int*) {}

int CUGCtrl::OnCanSizeRow(long)
{
    return TRUE;
}

void CUGCtrl::OnRowSizing(long, int*) {}
void CUGCtrl::OnRowSized(long, int*) {}

int CUGCtrl::OnCanSizeTopHdg()
{
    return TRUE;
}

int CUGCtrl::OnCanSizeSideHdg()
{
    return TRUE;
}

int CUGCtrl::OnTopHdgSizing(int*)
{
    return TRUE;
}

int CUGCtrl::OnSideHdgSizing(int*)
{
    return TRUE;
}

int CUGCtrl::OnTopHdgSized(int*)
{
    return TRUE;
}

int CUGCtrl::OnSideHdgSized(int*)
{
    return TRUE;
}

void CUGCtrl::OnColChange(int, int) {}
void CUGCtrl::OnRowChange(long, long) {}
void CUGCtrl::OnCellChange(int, int, long, long) {}
void CUGCtrl::OnLeftColChange(int, int) {}
void CUGCtrl::OnTopRowChange(long, long) {}
void CUGCtrl::OnViewMoved(int, long, long) {}
void CUGCtrl::OnSelectionChanged(int, long, int, long, int) {}
void CUGCtrl::OnLClicked(int, long, int, RECT*, POINT*, BOOL) {}
void CUGCtrl::OnRClicked(int, long, int, RECT*, POINT*, BOOL) {}
void CUGCtrl::OnDClicked(int, long, RECT*, POINT*, BOOL) {}
void CUGCtrl::OnMouseMove(int, long, POINT*, UINT, BOOL) {}
void CUGCtrl::OnTH_LClicked(int, long, int, RECT*, POINT*, BOOL) {}
void CUGCtrl::OnTH_RClicked(int, long, int, RECT*, POINT*, BOOL) {}
void CUGCtrl::OnTH_DClicked(int, long, RECT*, POINT*, BOOL) {}
void CUGCtrl::OnSH_LClicked(int, long, int, RECT*, POINT*, BOOL) {}
void CUGCtrl::OnSH_RClicked(int, long, int, RECT*, POINT*, BOOL) {}
void CUGCtrl::OnSH_DClicked(int, long, RECT*, POINT*, BOOL) {}
void CUGCtrl::OnCB_LClicked(int, RECT*, POINT*, BOOL) {}
void CUGCtrl::OnCB_RClicked(int, RECT*, POINT*, BOOL) {}
void CUGCtrl::OnCB_DClicked(RECT*, POINT*, BOOL) {}
void CUGCtrl::OnKeyDown(UINT*, BOOL) {}
void CUGCtrl::OnKeyUp(UINT*, BOOL) {}
void CUGCtrl::OnCharDown(UINT*, BOOL) {}
void CUGCtrl::OnGetCell(int, long, CUGCell*) {}
void CUGCtrl::OnSetCell(int, long, CUGCell*) {}
void CUGCtrl::OnDataSourceNotify(int, long, long) {}

int CUGCtrl::OnCellTypeNotify(long, int, long, long, LONG_PTR)
{
    return TRUE;
}

int CUGCtrl::OnEditStart(int, long, CWnd**)
{
    return TRUE;
}

int CUGCtrl::OnEditVerify(int, long, CWnd*, UINT*)
{
    return TRUE;
}

int CUGCtrl::OnEditFinish(int, long, CWnd*, LPCTSTR, BOOL)
{
    return TRUE;
}

int CUGCtrl::OnEditContinue(int, long, int*, long*)
{
    return TRUE;
}

int CUGCtrl::OnEditKeyDown(int, long, CWnd*, UINT*)
{
    return TRUE;
}

int CUGCtrl::OnEditKeyUp(int, long, CWnd*, UINT*)
{
    return TRUE;
}

void CUGCtrl::OnMenuCommand(int, long, int, int) {}

int CUGCtrl::OnMenuStart(int, long, int)
{
    return TRUE;
}

DWORD CUGCtrl::OnGetContextHelpID(int, long, int)
{
    return 0;
}

int CUGCtrl::OnHint(int, long, int, CString*)
{
    return TRUE;
}

int CUGCtrl::OnVScrollHint(long, CString*)
{
    return TRUE;
}

int CUGCtrl::OnHScrollHint(int, CString*)
{
    return TRUE;
}

DROPEFFECT CUGCtrl::OnDragEnter(COleDataObject*)
{
    return DROPEFFECT_NONE;
}

DROPEFFECT CUGCtrl::OnDragOver(COleDataObject*, int, long)
{
    return DROPEFFECT_NONE;
}

DROPEFFECT CUGCtrl::OnDragDrop(COleDataObject*, int, long)
{
    return DROPEFFECT_NONE;
}

int CUGCtrl::OnSortEvaluate(CUGCell* cell1, CUGCell* cell2, int flags)
{
    if (!cell1 || !cell2)
        return cell1 ? -1 : (cell2 ? 1 : 0);
    int result;
    const bool numbers =
        cell1->GetDataType() == UGCELLDATA_NUMBER && cell2->GetDataType() == UGCELLDATA_NUMBER;
    if (numbers)
        result =
            cell1->GetNumber() < cell2->GetNumber() ? -1 : (cell1->GetNumber() > cell2->GetNumber() ? 1 : 0);
    else
    {
        LPCTSTR a = cell1->GetText(), b = cell2->GetText();
        result = wcscmp(a ? a : L"", b ? b : L"");
    }
    return (flags & UG_SORT_DESCENDING) ? -result : result;
}

void CUGCtrl::OnTabSelected(int) {}
void CUGCtrl::OnAdjustComponentSizes(RECT*, RECT*, RECT*, RECT*, RECT*, RECT*, RECT*) {}

void CUGCtrl::OnDrawFocusRect(CDC* dc, RECT* rect)
{
    // A two-pixel black frame inside the current cell.
    CRect frame(*rect);
    frame.right -= 1;
    frame.bottom -= 1;
    for (int i = 0; i < 2; ++i)
    {
        dc->FrameRect(&frame, CBrush::FromHandle(static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))));
        frame.DeflateRect(1, 1);
    }
}

COLORREF CUGCtrl::OnGetDefBackColor(int)
{
    return GetSysColor(COLOR_WINDOW);
}

void CUGCtrl::OnScreenDCSetup(CDC*, CDC*, int) {}

int CUGCtrl::OnColSwapStart(int)
{
    return TRUE;
}

int CUGCtrl::OnCanColSwap(int, int)
{
    return TRUE;
}

void CUGCtrl::OnColSwapped(int, int) {}
void CUGCtrl::OnTrackingWindowMoved(RECT*, RECT*) {}
void CUGCtrl::OnReset() {}
