// The Excel-like grid's menus, font and colour commands, keys, sort comparison and the fixed answers
// of its other notification slots.
#include "UGExcel.h"

#include <afxdlgs.h>

namespace
{
// OnMenuStart puts these ids on the menu and OnMenuCommand gets the chosen one back as its item
// argument. An id without a case there, such as kSeparator, falls to the default branch and does
// nothing.
enum MenuItem : int
{
    kHideCol = 15101,
    kChangeFont = 15102,
    kChangeBackColor = 15103,
    kChangeColumnFont = 15104,
    kChangeColumnBackColor = 15105,
    kResetCells = 15106,
    kSeparator = 10000,
    // Not one command but the start of a range: the id is this base plus a column number.
    // OnMenuCommand takes every id from here up as an un-hide, so a fixed id has to stay below it.
    kUnHideBase = 16000,
};
// CF_EFFECTS gives the font dialog its colour choice, which ShowFontDlg presets and reads back.
constexpr DWORD kFontDialogFlags = CF_SCREENFONTS | CF_EFFECTS;
constexpr int kDescending = UG_SORT_DESCENDING;

// Gives exactly -1, 0 or 1. A NaN on either side fails both tests and so counts as equal.
int Compare(double a, double b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Text order with null texts after every text.
int CompareTexts(LPCTSTR a, LPCTSTR b, bool bothNullEqual)
{
    if (!a && !b && bothNullEqual)
        return 0;
    if (!a)
        return 1;
    if (!b)
        return -1;
    // wcscmp promises only the sign of its result, so the next line narrows it to -1, 0 or 1, the
    // same values that Compare gives.
    const int result = wcscmp(a, b);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}
} // namespace

// Builds the menu for the section that was clicked. A section other than the grid or the top
// heading gets no items, yet the answer is still TRUE.
int CUGExcel::OnMenuStart(int, long, int section)
{
    // The items are added anew on every call, so those of an earlier call have to go first.
    EmptyMenu();
    if (section == UG_GRID)
    {
        AddMenuItem(kChangeFont, _T("Change Font"));
        AddMenuItem(kChangeBackColor, _T("Change Back Color"));
        AddMenuItem(kResetCells, _T("Reset cells"));
    }
    else if (section == UG_TOPHEADING)
    {
        AddMenuItem(kResetCells, _T("Reset cells"));
        AddMenuItem(kHideCol, _T("Hide Col"));
        // The enumeration takes no argument and keeps its own place between calls, with -1 as its
        // end. Running it to the end lists each hidden column it reports.
        for (int col = EnumHiddenCols(); col != -1; col = EnumHiddenCols())
        {
            CString text;
            text.Format(_T("Un-Hide col %d"), col);
            // Hidden column 4 gets id 16004, from which OnMenuCommand subtracts the base to get 4
            // back.
            AddMenuItem(kUnHideBase + col, text);
        }
        AddMenuItem(kSeparator, _T(""));
        AddMenuItem(kChangeColumnFont, _T("Change Column Font"));
        AddMenuItem(kChangeColumnBackColor, _T("Change Column Back Color"));
    }
    return TRUE;
}

// A null pointer means that this attribute stays as it is. Each cell is read, changed and written
// back whole, so one call can set the font and text colour of differently filled cells and leave
// the rest of them alone.
void CUGExcel::ApplyToSelection(CFont* font, const COLORREF* textColor, const COLORREF* backColor)
{
    CUGCell cell;
    int col;
    long row;
    for (int rc = EnumFirstSelected(&col, &row); rc == UG_SUCCESS; rc = EnumNextSelected(&col, &row))
    {
        GetCell(col, row, &cell);
        if (font)
            cell.SetFont(font);
        if (textColor)
            cell.SetTextColor(*textColor);
        if (backColor)
            cell.SetBackColor(*backColor);
        SetCell(col, row, &cell);
    }
}

// The cell commands read the clicked cell by its position and then change the whole selection. The
// column commands and the hiding use the column number t instead, so the two must not be mixed up.
void CUGExcel::OnMenuCommand(int col, long row, int, int item)
{
    // The clicked position's column number: the wrappers below take numbers.
    const int t = ToNumber(col);
    CUGCell cell;
    // The un-hide ids form a range and cannot be switch cases, so they are dealt with first: 16003
    // un-hides column 3, whatever column was clicked.
    if (item >= kUnHideBase)
    {
        UnHideCol(item - kUnHideBase, -1);
        return;
    }
    // On Cancel the chosen colour is left untouched and false comes back, so the callers change no
    // cell or default.
    auto pickColour = [&](COLORREF initial, COLORREF* chosen)
    {
        CColorDialog dialog(initial, 0);
        if (dialog.DoModal() != IDOK)
            return false;
        *chosen = dialog.GetColor();
        return true;
    };
    // Reads the shared cell by reference for the dialog's starting font and colour, so each case
    // has to fill that cell before calling. CreateFontIndirectW here yields a CFont pointer and is
    // therefore not the Win32 function, which returns an HFONT.
    auto pickFont = [&](CFont** font, COLORREF* colour)
    {
        LOGFONTW lf{};
        *colour = cell.GetTextColor();
        if (!ShowFontDlg(cell, lf, *colour))
            return false;
        *font = CreateFontIndirectW(lf);
        return true;
    };
    CFont* font = nullptr;
    COLORREF colour = 0;
    switch (item)
    {
    case kHideCol:
        HideCol(t);
        break;
    case kChangeFont:
        CUGCtrl::GetCellIndirect(col, row, &cell);
        if (pickFont(&font, &colour))
        {
            // The clicked cell only seeds the dialog; the result goes to every selected cell. The
            // background is passed as null and stays.
            ApplyToSelection(font, &colour, nullptr);
            RedrawAll();
        }
        break;
    case kChangeBackColor:
        CUGCtrl::GetCellIndirect(col, row, &cell);
        if (pickColour(cell.GetBackColor(), &colour))
            ApplyToSelection(nullptr, nullptr, &colour);
        RedrawAll();
        break;
    case kChangeColumnFont:
        GetColDefault(t, &cell);
        if (pickFont(&font, &colour))
        {
            // The default is read again once the dialog has closed, so what is written back is its
            // present state with only the font and text colour replaced.
            GetColDefault(t, &cell);
            cell.SetFont(font);
            cell.SetTextColor(colour);
            SetColDefault(t, &cell);
            RedrawAll();
        }
        break;
    case kChangeColumnBackColor:
        GetColDefault(t, &cell);
        if (pickColour(cell.GetBackColor(), &colour))
        {
            cell.SetBackColor(colour);
            SetColDefault(t, &cell);
        }
        RedrawCol(t);
        break;
    case kResetCells:
        ResetSelected();
        break;
    default:
        break;
    }
}

// The colour goes both ways: it presets the dialog and receives the choice. On Cancel neither the
// font nor the colour is written.
BOOL CUGExcel::ShowFontDlg(CUGCell& cell, LOGFONTW& font, COLORREF& color)
{
    LOGFONTW initial{};
    // A cell without a font, or one whose LOGFONT cannot be read, opens the dialog with no font
    // preselected.
    const bool hasFont = cell.GetFont() && cell.GetFont()->GetLogFont(&initial);
    CFontDialog dialog(hasFont ? &initial : nullptr, kFontDialogFlags, nullptr, nullptr);
    // Has to be set before DoModal, which reads the structure when it opens the dialog.
    dialog.m_cf.rgbColors = color;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    dialog.GetCurrentFont(&font);
    color = dialog.GetColor();
    return TRUE;
}

// Resets one block, the current one, whereas ApplyToSelection walks through all cells that the
// selection enumerates.
void CUGExcel::ResetSelected()
{
    int sc, ec;
    long sr, er;
    if (m_GI->m_multiSelect.GetCurrentBlock(&sc, &sr, &ec, &er) != UG_SUCCESS)
    {
        // Without a current block the current cell serves as a block of one column and one row.
        sc = ec = CUGCtrl::GetCurrentCol();
        sr = er = CUGCtrl::GetCurrentRow();
    }
    // Both rows come first here and then both columns, unlike the column-first order of the calls
    // above.
    ResetCells(sr, er, sc, ec);
}

// Works out a target cell from the current one and moves there at the end if it differs. The key
// code is read but not changed.
void CUGExcel::OnKeyDown(UINT* vcKey, BOOL)
{
    // Keys work on positions: the next column to the right is the next one shown.
    int c = CUGCtrl::GetCurrentCol();
    long r = CUGCtrl::GetCurrentRow();
    const int cols = CUGCtrl::GetNumberCols();
    const long rows = GetNumberRows();
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    switch (*vcKey)
    {
    // Tab stays in its row and wraps: with 5 columns it goes from 4 to 0, and with Shift from 0 to
    // 4.
    case VK_TAB:
        if (GetKeyState(VK_SHIFT) < 0)
            c = c - 1 < 0 ? cols - 1 : c - 1;
        else
            c = c + 1 >= cols ? 0 : c + 1;
        break;
    // Acts only when the cursor is already in the last column, and then goes to the last row; Home
    // mirrors this in the first column.
    case VK_END:
        if (c == cols - 1)
            r = rows - 1;
        break;
    case VK_HOME:
        if (c == 0)
            r = 0;
        break;
    // Without Ctrl the arrows leave the target as it is, so no move is made here for them.
    case VK_LEFT:
        c = ctrl ? 0 : c;
        break;
    case VK_UP:
        r = ctrl ? 0 : r;
        break;
    case VK_RIGHT:
        c = ctrl ? cols - 1 : c;
        break;
    case VK_DOWN:
        r = ctrl ? rows - 1 : r;
        break;
    case VK_DELETE:
        CUGCtrl::DeleteCell(c, r);
        CUGCtrl::RedrawCell(c, r);
        break;
    default:
        break;
    }
    // Guards the selection: a key that gives no new target must not clear it. On a move the old
    // blocks go and a new one starts at the target.
    if (c != CUGCtrl::GetCurrentCol() || r != CUGCtrl::GetCurrentRow())
    {
        m_GI->m_multiSelect.ClearAll();
        m_GI->m_multiSelect.StartBlock(c, r);
        CUGCtrl::GotoCell(c, r);
    }
}

// Negative puts cell1 first, positive cell2. Missing cells are settled before the direction is
// looked at, so they come last in both directions.
int CUGExcel::OnSortEvaluate(CUGCell* cell1, CUGCell* cell2, int flags)
{
    if (!cell1 && !cell2)
        return 0;
    if (!cell1)
        return 1;
    if (!cell2)
        return -1;
    // Swapping the cells reverses every comparison below: 3 against 5 gives -1 ascending and 1
    // descending. Null texts are compared after the swap, so they come first when descending.
    if (flags & kDescending)
        std::swap(cell1, cell2);
    // The type of the first cell, after any swap, decides how both are read.
    switch (cell1->GetDataType())
    {
    case UGCELLDATA_STRING:
        return CompareTexts(cell1->GetText(), cell2->GetText(), true);
    case UGCELLDATA_NUMBER:
    case UGCELLDATA_BOOL:
    case UGCELLDATA_CURRENCY:
        return Compare(cell1->GetNumber(), cell2->GetNumber());
    default:
        return CompareTexts(cell1->GetText(), cell2->GetText(), false);
    }
}

int CUGExcel::OnHint(int col, long row, int, CString* string)
{
    string->Format(_T("Col:%d Row:%ld"), ToNumber(col), row);
    return TRUE;
}

// A zero-width column may be sized only if some column before it has a width. With widths 0, 0, 40
// columns 0 and 1 are refused; with 40, 0 column 1 is allowed.
int CUGExcel::OnCanSizeCol(int col)
{
    if (CUGCtrl::GetColWidth(col) != 0)
        return TRUE;
    for (int c = 0; c < col; ++c)
        if (CUGCtrl::GetColWidth(c) > 0)
            return TRUE;
    return FALSE;
}

int CUGExcel::OnEditContinue(int, long, int*, long*)
{
    // The kit hands over a position, which is also where the column it names is shown.
    return TRUE;
}

// Slots that do nothing here.
void CUGExcel::OnSheetSetup(int) {}
void CUGExcel::OnHitBottom(long, long, long) {}
void CUGExcel::OnHitTop(long, long) {}
void CUGExcel::OnColSizing(int, int*) {}
void CUGExcel::OnColSized(int, int*) {}
void CUGExcel::OnRowSizing(long, int*) {}
void CUGExcel::OnRowSized(long, int*) {}
void CUGExcel::OnCellChange(int, int, long, long) {}
void CUGExcel::OnLeftColChange(int, int) {}
void CUGExcel::OnTopRowChange(long, long) {}
void CUGExcel::OnLClicked(int, long, int, RECT*, POINT*, BOOL) {}
void CUGExcel::OnRClicked(int, long, int, RECT*, POINT*, BOOL) {}
void CUGExcel::OnDClicked(int, long, RECT*, POINT*, BOOL) {}
void CUGExcel::OnTH_LClicked(int, long, int, RECT*, POINT*, BOOL) {}
void CUGExcel::OnTH_RClicked(int, long, int, RECT*, POINT*, BOOL) {}
void CUGExcel::OnTH_DClicked(int, long, RECT*, POINT*, BOOL) {}
void CUGExcel::OnSH_LClicked(int, long, int, RECT*, POINT*, BOOL) {}
void CUGExcel::OnSH_RClicked(int, long, int, RECT*, POINT*, BOOL) {}
void CUGExcel::OnSH_DClicked(int, long, RECT*, POINT*, BOOL) {}
void CUGExcel::OnCB_RClicked(int, RECT*, POINT*, BOOL) {}
void CUGExcel::OnCB_DClicked(RECT*, POINT*, BOOL) {}
void CUGExcel::OnCharDown(UINT*, BOOL) {}
void CUGExcel::OnSetCell(int, long, CUGCell*) {}
void CUGExcel::OnDataSourceNotify(int, long, long) {}
void CUGExcel::OnTabSelected(int) {}
void CUGExcel::OnAdjustComponentSizes(RECT*, RECT*, RECT*, RECT*, RECT*, RECT*, RECT*) {}
void CUGExcel::OnSetFocus(int) {}
void CUGExcel::OnKillFocus(int) {}
void CUGExcel::OnTrackingWindowMoved(RECT*, RECT*) {}

// Slots that allow.
int CUGExcel::OnCanMove(int, long, int, long)
{
    return TRUE;
}

int CUGExcel::OnCanViewMove(int, long, int, long)
{
    return TRUE;
}

int CUGExcel::OnCanSizeRow(long)
{
    return TRUE;
}

int CUGExcel::OnCanSizeTopHdg()
{
    return TRUE;
}

int CUGExcel::OnCanSizeSideHdg()
{
    return TRUE;
}

int CUGExcel::OnTopHdgSizing(int*)
{
    return TRUE;
}

int CUGExcel::OnSideHdgSizing(int*)
{
    return TRUE;
}

int CUGExcel::OnTopHdgSized(int*)
{
    return TRUE;
}

int CUGExcel::OnSideHdgSized(int*)
{
    return TRUE;
}

int CUGExcel::OnCellTypeNotify(long, int, long, long, LONG_PTR)
{
    return TRUE;
}

// The editor pointer is left as it was received.
int CUGExcel::OnEditStart(int, long, CWnd**)
{
    return TRUE;
}

int CUGExcel::OnEditVerify(int, long, CWnd*, UINT*)
{
    return TRUE;
}

int CUGExcel::OnEditFinish(int, long, CWnd*, LPCTSTR, BOOL)
{
    return TRUE;
}

// The hint string is left as passed in, as in OnHScrollHint.
int CUGExcel::OnVScrollHint(long, CString*)
{
    return TRUE;
}

int CUGExcel::OnHScrollHint(int, CString*)
{
    return TRUE;
}

int CUGExcel::OnColSwapStart(int)
{
    return TRUE;
}

int CUGExcel::OnCanColSwap(int, int)
{
    return TRUE;
}

DWORD CUGExcel::OnGetContextHelpID(int, long, int)
{
    return 0;
}

// All three drag slots answer DROPEFFECT_NONE, so OLE offers no drop over the grid.
DROPEFFECT CUGExcel::OnDragEnter(COleDataObject*)
{
    return DROPEFFECT_NONE;
}

DROPEFFECT CUGExcel::OnDragOver(COleDataObject*, int, long)
{
    return DROPEFFECT_NONE;
}

DROPEFFECT CUGExcel::OnDragDrop(COleDataObject*, int, long)
{
    return DROPEFFECT_NONE;
}
