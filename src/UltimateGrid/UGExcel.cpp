// The Excel-like grid: set-up, the font cache, hidden columns and the column wrappers.
#include "UGExcel.h"

#include "ExcelSideHdg.h"
#include "ExcelTopHdg.h"

#include <UGScroll.h>
#include <UGXPThemes.h>

namespace
{
constexpr UINT kTopHeadingId = 0x39500;
constexpr UINT kSideHeadingId = 0x39501;
constexpr COLORREF kBorderColor = 0xA19D9D;
constexpr COLORREF kHeadingBack = 0xDEEDEF;
constexpr COLORREF kHeadingHighlight = 0xF8C0A2;
constexpr COLORREF kFocusColor = 0xFFFFFF;
constexpr short kThinRightBottom = UG_BDR_RTHIN | UG_BDR_BTHIN;
constexpr int kCellFontHeight = -11;
constexpr int kHeadingFontHeight = -13;
constexpr int kFontWeight = 200;

bool SameFont(const LOGFONTW& a, const LOGFONTW& b)
{
    return a.lfHeight == b.lfHeight && a.lfWidth == b.lfWidth && a.lfEscapement == b.lfEscapement &&
           a.lfOrientation == b.lfOrientation && a.lfWeight == b.lfWeight && a.lfItalic == b.lfItalic &&
           a.lfUnderline == b.lfUnderline && a.lfStrikeOut == b.lfStrikeOut && a.lfCharSet == b.lfCharSet &&
           a.lfOutPrecision == b.lfOutPrecision && a.lfClipPrecision == b.lfClipPrecision &&
           a.lfQuality == b.lfQuality && a.lfPitchAndFamily == b.lfPitchAndFamily &&
           wcsncmp(a.lfFaceName, b.lfFaceName, LF_FACESIZE) == 0;
}
} // namespace

BEGIN_MESSAGE_MAP(CUGExcel, CUGCtrl)
END_MESSAGE_MAP()

CUGExcel::CUGExcel() : m_enumCursor(m_hiddenCols.end())
{
    m_focusPen.CreatePen(PS_SOLID, 1, kFocusColor);
}

CUGExcel::~CUGExcel()
{
    // The kit's theme data is shared by the process; the next drawing opens it again.
    UGXPThemes::CleanUp();
}

void CUGExcel::OnSetup()
{
    auto top = std::make_unique<CExcelTopHdg>();
    if (top->Create(nullptr, _T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, kTopHeadingId))
    {
        m_topHdg = top.get();
        SetNewTopHeadingClass(top.release());
    }
    auto side = std::make_unique<CExcelSideHdg>();
    if (side->Create(nullptr, _T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, kSideHeadingId))
    {
        m_sideHdg = side.get();
        SetNewSideHeadingClass(side.release());
    }
    m_borderPen.CreatePen(PS_SOLID, 1, kBorderColor);

    CUGCell cell;
    CUGCtrl::GetHeadingDefault(&cell);
    cell.SetBorder(kThinRightBottom);
    cell.SetBackColor(kHeadingBack);
    cell.SetHBackColor(kHeadingHighlight);
    cell.SetBorderColor(&m_borderPen);
    CUGCtrl::SetHeadingDefault(&cell);

    CUGCtrl::GetGridDefault(&cell);
    cell.SetFont(CreateFontW(kCellFontHeight, 0, 0, 0, kFontWeight, 0, 0, 0, 0, 0, 0, 0, 0, L"Arial"));
    cell.SetBorderColor(&m_borderPen);
    cell.SetBorder(kThinRightBottom);
    CUGCtrl::SetGridDefault(&cell);

    CUGCtrl::GetHeadingDefault(&cell);
    cell.SetFont(CreateFontW(kHeadingFontHeight, 0, 0, 0, kFontWeight, 0, 0, 0, 0, 0, 0, 0, 0, L"Arial"));
    CUGCtrl::SetHeadingDefault(&cell);

    EnableMenu(TRUE);
    EnableExcelBorders(FALSE);
    SetMultiSelectMode(UG_MULTISELECT_CELL);
    SetDoubleBufferMode(TRUE);
    SetVScrollMode(1);
    SetHScrollMode(1);
    SetUserSizingMode(UG_USERSIZING_LIVE);
}

void CUGExcel::OnScreenDCSetup(CDC*, int) {}

// --- columns

bool CUGExcel::ToPosition(int col, int* position)
{
    if (col < 0)
    {
        *position = col;
        return true;
    }
    for (int p = 0; p < CUGCtrl::GetNumberCols(); ++p)
        if (CUGCtrl::GetColTranslation(p) == col)
        {
            *position = p;
            return true;
        }
    return false;
}

int CUGExcel::LocateCol(int col)
{
    int position = 0;
    return col >= 0 && ToPosition(col, &position) ? position : 0;
}

void CUGExcel::HideCol(int col)
{
    int p;
    if (col < 0 || !ToPosition(col, &p))
        return;
    EnableUpdate(FALSE);
    const int n = CUGCtrl::GetNumberCols() - 1;
    m_hiddenCols.push_back(col);
    for (int q = p; q < n; ++q)
        MoveColPosition(q + 1, q, TRUE);
    SetNumberCols(n, TRUE);
    EnableUpdate(TRUE);
    AdjustComponentSizes();
}

void CUGExcel::UnHideCol(int col, int width)
{
    EnableUpdate(FALSE);
    const auto node = std::find(m_hiddenCols.begin(), m_hiddenCols.end(), col);
    const bool found = node != m_hiddenCols.end();
    if (found)
        m_hiddenCols.erase(node);
    m_enumRestart = 1;
    if (found)
    {
        SetNumberCols(CUGCtrl::GetNumberCols() + 1, TRUE);
        const int last = CUGCtrl::GetNumberCols() - 1;
        // A number beyond the last position comes back at the end.
        const int target = std::min(col, last);
        for (int q = last; q >= target; --q)
            MoveColPosition(q, q + 1, FALSE);
        CUGCtrl::SetColTranslation(target, col);
        if (width < 0)
            width = m_GI->m_cols.GetDefaultSize();
        SetColWidth(col, width);
    }
    EnableUpdate(TRUE);
    if (found)
        AdjustComponentSizes();
}

int CUGExcel::EnumHiddenCols()
{
    if (m_enumRestart == 1)
        m_enumCursor = m_hiddenCols.begin();
    if (m_enumCursor != m_hiddenCols.end())
    {
        const int col = *m_enumCursor++;
        m_enumRestart = 0;
        return col;
    }
    m_enumRestart = 1;
    return -1;
}

// --- fonts

CFont* CUGExcel::CreateFontIndirectW(LOGFONTW lf)
{
    for (const auto& font : m_fontCache)
    {
        LOGFONTW have{};
        if (font->GetLogFont(&have) && SameFont(have, lf))
            return font.get();
    }
    auto font = std::make_unique<CFont>();
    if (!font->CreateFontIndirect(&lf))
        return nullptr;
    m_fontCache.push_back(std::move(font));
    return m_fontCache.back().get();
}

CFont* CUGExcel::CreateFontW(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                             BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                             BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, LPCWSTR faceName)
{
    CFont probe;
    if (!probe.CreateFont(height, width, escapement, orientation, weight, italic, underline, strikeOut,
                          charSet, outPrecision, clipPrecision, quality, pitchAndFamily, faceName))
        return nullptr;
    LOGFONTW lf{};
    probe.GetLogFont(&lf);
    return CreateFontIndirectW(lf);
}

// --- wrappers: a column number becomes a position on the way in, a position a number on the way out

#define KQ_AT(col, failure)                                                                                  \
    int at_##col;                                                                                            \
    if (!ToPosition(col, &at_##col))                                                                         \
        return failure;

int CUGExcel::GotoCell(int col, long row)
{
    KQ_AT(col, UG_ERROR)
    return CUGCtrl::GotoCell(at_col, row);
}

void CUGExcel::RedrawCell(int col, long row)
{
    KQ_AT(col, )
    CUGCtrl::RedrawCell(at_col, row);
}

int CUGExcel::GetCell(int col, long row, CUGCell* cell)
{
    KQ_AT(col, UG_ERROR)
    return CUGCtrl::GetCell(at_col, row, cell);
}

int CUGExcel::SetCell(int col, long row, CUGCell* cell)
{
    KQ_AT(col, UG_ERROR)
    return CUGCtrl::SetCell(at_col, row, cell);
}

int CUGExcel::GetColDefault(int col, CUGCell* cell)
{
    KQ_AT(col, UG_ERROR)
    return CUGCtrl::GetColDefault(at_col, cell);
}

int CUGExcel::SetColDefault(int col, CUGCell* cell)
{
    KQ_AT(col, UG_ERROR)
    return CUGCtrl::SetColDefault(at_col, cell);
}

int CUGExcel::Select(int col, long row)
{
    KQ_AT(col, UG_ERROR)
    return CUGCtrl::Select(at_col, row);
}

int CUGExcel::IsSelected(int col, long row, int* blockNum)
{
    KQ_AT(col, FALSE)
    return CUGCtrl::IsSelected(at_col, row, blockNum);
}

int CUGExcel::UnJoinCells(int col, long row)
{
    KQ_AT(col, UG_ERROR)
    return CUGCtrl::UnJoinCells(at_col, row);
}

void CUGExcel::RedrawCol(int col)
{
    KQ_AT(col, )
    CUGCtrl::RedrawCol(at_col);
}

int CUGExcel::GotoCol(int col)
{
    KQ_AT(col, UG_ERROR)
    return CUGCtrl::GotoCol(at_col);
}

int CUGExcel::SetLeftCol(int col)
{
    KQ_AT(col, UG_ERROR)
    return CUGCtrl::SetLeftCol(at_col);
}

void CUGExcel::RenumberHiddenCols(int from, int step)
{
    for (int& hidden : m_hiddenCols)
        hidden += hidden >= from ? step : 0;
}

int CUGExcel::InsertCol(int col)
{
    int position;
    if (ToPosition(col, &position))
    {
        // The kit gives the new column this position's data column and moves every data column from
        // there on up by one; the hidden ones among them follow.
        const int result = CUGCtrl::InsertCol(position);
        if (result == UG_SUCCESS)
            RenumberHiddenCols(col, 1);
        return result;
    }
    const int shown = CUGCtrl::GetNumberCols();
    if (col != shown + static_cast<int>(m_hiddenCols.size()))
        return UG_ERROR;
    // Appending: the kit would give the new column the data column after the last one shown, which
    // may be a hidden one's. A stand-in position that shows the number one past every data column
    // makes the kit insert there instead; it is dropped again afterwards.
    if (SetNumberCols(shown + 1, FALSE) != UG_SUCCESS)
        return UG_ERROR;
    CUGCtrl::SetColTranslation(shown, col);
    const int result = CUGCtrl::InsertCol(shown);
    SetNumberCols(result == UG_SUCCESS ? shown + 1 : shown, TRUE);
    return result;
}

int CUGExcel::DeleteCol(int col)
{
    KQ_AT(col, UG_ERROR)
    const int result = CUGCtrl::DeleteCol(at_col);
    if (result == UG_SUCCESS)
        RenumberHiddenCols(col + 1, -1);
    return result;
}

int CUGExcel::DeleteCell(int col, long row)
{
    KQ_AT(col, UG_ERROR)
    return CUGCtrl::DeleteCell(at_col, row);
}

int CUGExcel::SortBy(int col, int flag)
{
    KQ_AT(col, UG_ERROR)
    return CUGCtrl::SortBy(at_col, flag);
}

int CUGExcel::SortBy(int* cols, int num, int flag)
{
    return CUGCtrl::SortBy(cols, num, flag);
}

int CUGExcel::StartEdit()
{
    return CUGCtrl::StartEdit();
}

int CUGExcel::StartEdit(int key)
{
    return CUGCtrl::StartEdit(key);
}

int CUGExcel::StartEdit(int col, long row, int key)
{
    KQ_AT(col, UG_ERROR)
    return CUGCtrl::StartEdit(at_col, row, key);
}

#define KQ_QUICK(name, type)                                                                                 \
    int CUGExcel::name(int col, long row, type value)                                                        \
    {                                                                                                        \
        KQ_AT(col, UG_ERROR)                                                                                 \
        return CUGCtrl::name(at_col, row, value);                                                            \
    }

KQ_QUICK(QuickSetText, LPCTSTR)
KQ_QUICK(QuickSetNumber, double)
KQ_QUICK(QuickSetMask, LPCTSTR)
KQ_QUICK(QuickSetLabelText, LPCTSTR)
KQ_QUICK(QuickSetTextColor, COLORREF)
KQ_QUICK(QuickSetBackColor, COLORREF)
KQ_QUICK(QuickSetAlignment, short)
KQ_QUICK(QuickSetBorder, short)
KQ_QUICK(QuickSetBorderColor, CPen*)
KQ_QUICK(QuickSetFont, CFont*)
KQ_QUICK(QuickSetFont, int)
KQ_QUICK(QuickSetBitmap, CBitmap*)
KQ_QUICK(QuickSetBitmap, int)
KQ_QUICK(QuickSetCellType, long)
KQ_QUICK(QuickSetCellTypeEx, long)
KQ_QUICK(QuickSetHTextColor, COLORREF)
KQ_QUICK(QuickSetHBackColor, COLORREF)
#undef KQ_QUICK

int CUGExcel::QuickGetText(int col, long row, CString* text)
{
    KQ_AT(col, UG_ERROR)
    return CUGCtrl::QuickGetText(at_col, row, text);
}

LPCTSTR CUGExcel::QuickGetText(int col, long row)
{
    KQ_AT(col, nullptr)
    return CUGCtrl::QuickGetText(at_col, row);
}

#define KQ_RANGE(failure)                                                                                    \
    int from, to;                                                                                            \
    if (!ToPosition(startCol, &from) || !ToPosition(endCol, &to))                                            \
        return failure;

int CUGExcel::SelectRange(int startCol, long startRow, int endCol, long endRow)
{
    KQ_RANGE(UG_ERROR)
    return CUGCtrl::SelectRange(from, startRow, to, endRow);
}

int CUGExcel::JoinCells(int startCol, long startRow, int endCol, long endRow)
{
    KQ_RANGE(UG_ERROR)
    return CUGCtrl::JoinCells(from, startRow, to, endRow);
}

void CUGExcel::RedrawRange(int startCol, long startRow, int endCol, long endRow)
{
    KQ_RANGE()
    CUGCtrl::RedrawRange(from, startRow, to, endRow);
}

int CUGExcel::QuickSetRange(int startCol, long startRow, int endCol, long endRow, CUGCell* cell)
{
    KQ_RANGE(UG_ERROR)
    return CUGCtrl::QuickSetRange(from, startRow, to, endRow, cell);
}

int CUGExcel::FitToWindow(int startCol, int endCol)
{
    KQ_RANGE(UG_ERROR)
    return CUGCtrl::FitToWindow(from, to);
}

int CUGExcel::BestFit(int startCol, int endCol, int calcRange, int flag)
{
    KQ_RANGE(UG_ERROR)
    return CUGCtrl::BestFit(from, to, calcRange, flag);
}
#undef KQ_RANGE
#undef KQ_AT

int CUGExcel::GetCurrentCol()
{
    return ToNumber(CUGCtrl::GetCurrentCol());
}

int CUGExcel::GetLeftCol()
{
    return ToNumber(CUGCtrl::GetLeftCol());
}

int CUGExcel::GetRightCol()
{
    return ToNumber(CUGCtrl::GetRightCol());
}

int CUGExcel::EnumFirstSelected(int* col, long* row)
{
    const int result = CUGCtrl::EnumFirstSelected(col, row);
    if (result == UG_SUCCESS)
        *col = ToNumber(*col);
    return result;
}

int CUGExcel::EnumNextSelected(int* col, long* row)
{
    const int result = CUGCtrl::EnumNextSelected(col, row);
    if (result == UG_SUCCESS)
        *col = ToNumber(*col);
    return result;
}

int CUGExcel::EnumFirstBlock(int* startCol, long* startRow, int* endCol, long* endRow)
{
    const int result = CUGCtrl::EnumFirstBlock(startCol, startRow, endCol, endRow);
    if (result == UG_SUCCESS)
    {
        *startCol = ToNumber(*startCol);
        *endCol = ToNumber(*endCol);
    }
    return result;
}

int CUGExcel::EnumNextBlock(int* startCol, long* startRow, int* endCol, long* endRow)
{
    const int result = CUGCtrl::EnumNextBlock(startCol, startRow, endCol, endRow);
    if (result == UG_SUCCESS)
    {
        *startCol = ToNumber(*startCol);
        *endCol = ToNumber(*endCol);
    }
    return result;
}

int CUGExcel::FindFirst(CString* text, int* col, long* row, long flags)
{
    int position = 0;
    if (col && !(flags & UG_FIND_ALLCOLUMNS) && !ToPosition(*col, &position))
        return UG_ERROR;
    if (col && !(flags & UG_FIND_ALLCOLUMNS))
        *col = position;
    const int result = CUGCtrl::FindFirst(text, col, row, flags);
    if (result == UG_SUCCESS)
        *col = ToNumber(*col);
    return result;
}

int CUGExcel::FindNext(CString* text, int* col, long* row, int flags)
{
    int position;
    if (!col || !ToPosition(*col, &position))
        return UG_ERROR;
    *col = position;
    const int result = CUGCtrl::FindNext(text, col, row, flags);
    *col = ToNumber(*col);
    return result;
}

int CUGExcel::GetColWidth(int col, int* width)
{
    if (!width)
        return 0;
    if (col < 0)
    {
        const int index = -col - 1;
        *width = index < GetSH_NumberCols() ? GetSH_ColWidth(col) : GetSH_Width();
        return 0;
    }
    int position;
    *width = ToPosition(col, &position) ? CUGCtrl::GetColWidth(position) : 0;
    return 0;
}

int CUGExcel::GetColWidth(int col)
{
    int width = 0;
    GetColWidth(col, &width);
    return width;
}

int CUGExcel::SetColWidth(int col, int width)
{
    if (col < 0)
    {
        SetSH_ColWidth(col, width);
        return 0;
    }
    int position;
    if (ToPosition(col, &position))
    {
        CUGCtrl::SetColWidth(position, width);
        m_CUGHScroll->Update();
    }
    return 0;
}
