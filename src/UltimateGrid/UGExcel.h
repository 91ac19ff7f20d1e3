// The Excel-like grid: row and column headings that select whole rows and columns, Arial fonts, pale
// heading colours, shaded selection with a white focus frame, menus for fonts, colours and hidden
// columns, spreadsheet keys and value sorting, on top of the grid kit's control.
#pragma once

#include <afxwin.h>

#include <UGCtrl.h>

#include <list>
#include <memory>

class CExcelTopHdg;
class CExcelSideHdg;

/// Columns that this class's public methods take and return are column numbers: the application's own
/// numbering, which stays the same when columns are hidden or moved. The kit's notification slots are
/// given display positions; the overrides here convert at that boundary. A wrapper given a column that
/// is hidden or unknown changes nothing and answers the kit's failure (UG_ERROR, FALSE, null or 0);
/// a negative (heading) column passes through unchanged.
class AFX_EXT_CLASS CUGExcel : public CUGCtrl
{
public:
    CUGExcel();
    ~CUGExcel() override;

    void OnSetup() override;

    /// The position that shows column number `col`; 0 when none does (hidden, unknown or negative).
    int LocateCol(int col);
    /// Hides a shown column: it moves to the last position, which is dropped; its cells stay.
    void HideCol(int col);
    /// Shows a hidden column again at the position of its number (at the end when that lies beyond),
    /// `width` pixels wide (negative: the kit's default width).
    void UnHideCol(int col, int width);
    /// The next hidden column in the order of hiding; -1 ends a pass, and the next call starts again.
    int EnumHiddenCols();

    /// Fonts from the control's cache: an equal description gives the same font. The control owns them
    /// until it is destroyed; callers hand them to cells and never delete them.
    CFont* CreateFontW(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, LPCWSTR faceName);
    CFont* CreateFontIndirectW(LOGFONTW lf);

    // --- column wrappers: column numbers in and out
    int GotoCell(int col, long row);
    void RedrawCell(int col, long row);
    int GetCell(int col, long row, CUGCell* cell);
    int SetCell(int col, long row, CUGCell* cell);
    int GetColDefault(int col, CUGCell* cell);
    int SetColDefault(int col, CUGCell* cell);
    int Select(int col, long row);
    int IsSelected(int col, long row, int* blockNum = nullptr);
    int UnJoinCells(int col, long row);
    void RedrawCol(int col);
    int GotoCol(int col);
    int SetLeftCol(int col);
    /// The new column takes the number `col`; every column from there on, hidden or shown, is numbered
    /// one more. A number one past the last column (hidden ones counted) appends a column.
    int InsertCol(int col);
    /// Every column after `col`, hidden or shown, is numbered one less.
    int DeleteCol(int col);
    int DeleteCell(int col, long row);
    int SortBy(int col, int flag = UG_SORT_ASCENDING);
    int SortBy(int* cols, int num, int flag = UG_SORT_ASCENDING);
    int StartEdit();
    int StartEdit(int key);
    int StartEdit(int col, long row, int key);

    int QuickSetText(int col, long row, LPCTSTR text);
    int QuickSetNumber(int col, long row, double number);
    int QuickSetMask(int col, long row, LPCTSTR mask);
    int QuickSetLabelText(int col, long row, LPCTSTR text);
    int QuickSetTextColor(int col, long row, COLORREF color);
    int QuickSetBackColor(int col, long row, COLORREF color);
    int QuickSetAlignment(int col, long row, short align);
    int QuickSetBorder(int col, long row, short border);
    int QuickSetBorderColor(int col, long row, CPen* pen);
    int QuickSetFont(int col, long row, CFont* font);
    int QuickSetFont(int col, long row, int index);
    int QuickSetBitmap(int col, long row, CBitmap* bitmap);
    int QuickSetBitmap(int col, long row, int index);
    int QuickSetCellType(int col, long row, long type);
    int QuickSetCellTypeEx(int col, long row, long typeEx);
    int QuickSetHTextColor(int col, long row, COLORREF color);
    int QuickSetHBackColor(int col, long row, COLORREF color);
    int QuickGetText(int col, long row, CString* text);
    LPCTSTR QuickGetText(int col, long row);

    int SelectRange(int startCol, long startRow, int endCol, long endRow);
    int JoinCells(int startCol, long startRow, int endCol, long endRow);
    void RedrawRange(int startCol, long startRow, int endCol, long endRow);
    int QuickSetRange(int startCol, long startRow, int endCol, long endRow, CUGCell* cell);
    int FitToWindow(int startCol, int endCol) override;
    int BestFit(int startCol, int endCol, int calcRange, int flag) override;

    int GetCurrentCol();
    int GetLeftCol();
    int GetRightCol();
    int EnumFirstSelected(int* col, long* row);
    int EnumNextSelected(int* col, long* row);
    int EnumFirstBlock(int* startCol, long* startRow, int* endCol, long* endRow);
    int EnumNextBlock(int* startCol, long* startRow, int* endCol, long* endRow);
    int FindFirst(CString* text, int* col, long* row, long flags);
    int FindNext(CString* text, int* col, long* row, int flags);

    /// Negative columns are the side heading's columns (-1 next to the grid); for one that does not
    /// exist, the side heading's total width. Both answer 0.
    int GetColWidth(int col, int* width);
    int GetColWidth(int col);
    int SetColWidth(int col, int width);

    // --- menus, keys and sorting
    int OnMenuStart(int col, long row, int section) override;
    void OnMenuCommand(int col, long row, int section, int item) override;
    /// A font dialog started from the cell's font; TRUE with the chosen font and colour on OK.
    BOOL ShowFontDlg(CUGCell& cell, LOGFONTW& font, COLORREF& color);
    /// Returns the cells of the current block to their defaults.
    void ResetSelected();
    void OnKeyDown(UINT* vcKey, BOOL processed) override;
    int OnSortEvaluate(CUGCell* cell1, CUGCell* cell2, int flags) override;
    int OnHint(int col, long row, int section, CString* string) override;

    // --- selection shading and focus frame
    void OnGetCell(int col, long row, CUGCell* cell) override;
    void OnDrawFocusRect(CDC* dc, RECT* rect) override;
    COLORREF OnGetDefBackColor(int section) override;
    void OnColChange(int oldCol, int newCol) override;
    void OnRowChange(long oldRow, long newRow) override;
    void OnMouseMove(int col, long row, POINT* point, UINT flags, BOOL processed) override;
    void OnCB_LClicked(int updn, RECT* rect, POINT* point, BOOL processed) override;

    // --- the other slots, with their fixed answers
    void OnSheetSetup(int sheetNumber) override;
    int OnCanMove(int oldCol, long oldRow, int newCol, long newRow) override;
    int OnCanViewMove(int oldCol, long oldRow, int newCol, long newRow) override;
    void OnHitBottom(long numRows, long rowspast, long rowsfound) override;
    void OnHitTop(long numRows, long rowspast) override;
    int OnCanSizeCol(int col) override;
    void OnColSizing(int col, int* width) override;
    void OnColSized(int col, int* width) override;
    int OnCanSizeRow(long row) override;
    void OnRowSizing(long row, int* height) override;
    void OnRowSized(long row, int* height) override;
    int OnCanSizeTopHdg() override;
    int OnCanSizeSideHdg() override;
    int OnTopHdgSizing(int* height) override;
    int OnSideHdgSizing(int* width) override;
    int OnTopHdgSized(int* height) override;
    int OnSideHdgSized(int* width) override;
    void OnCellChange(int oldCol, int newCol, long oldRow, long newRow) override;
    void OnLeftColChange(int oldCol, int newCol) override;
    void OnTopRowChange(long oldRow, long newRow) override;
    void OnLClicked(int col, long row, int updn, RECT* rect, POINT* point, BOOL processed) override;
    void OnRClicked(int col, long row, int updn, RECT* rect, POINT* point, BOOL processed) override;
    void OnDClicked(int col, long row, RECT* rect, POINT* point, BOOL processed) override;
    void OnTH_LClicked(int col, long row, int updn, RECT* rect, POINT* point, BOOL processed) override;
    void OnTH_RClicked(int col, long row, int updn, RECT* rect, POINT* point, BOOL processed) override;
    void OnTH_DClicked(int col, long row, RECT* rect, POINT* point, BOOL processed) override;
    void OnSH_LClicked(int col, long row, int updn, RECT* rect, POINT* point, BOOL processed) override;
    void OnSH_RClicked(int col, long row, int updn, RECT* rect, POINT* point, BOOL processed) override;
    void OnSH_DClicked(int col, long row, RECT* rect, POINT* point, BOOL processed) override;
    void OnCB_RClicked(int updn, RECT* rect, POINT* point, BOOL processed) override;
    void OnCB_DClicked(RECT* rect, POINT* point, BOOL processed) override;
    void OnCharDown(UINT* vcKey, BOOL processed) override;
    void OnSetCell(int col, long row, CUGCell* cell) override;
    void OnDataSourceNotify(int id, long msg, long param) override;
    int OnCellTypeNotify(long id, int col, long row, long msg, LONG_PTR param) override;
    int OnEditStart(int col, long row, CWnd** edit) override;
    int OnEditVerify(int col, long row, CWnd* edit, UINT* vcKey) override;
    int OnEditFinish(int col, long row, CWnd* edit, LPCTSTR string, BOOL cancelFlag) override;
    int OnEditContinue(int oldCol, long oldRow, int* newCol, long* newRow) override;
    DWORD OnGetContextHelpID(int col, long row, int section) override;
    int OnVScrollHint(long row, CString* string) override;
    int OnHScrollHint(int col, CString* string) override;
    DROPEFFECT OnDragEnter(COleDataObject* dataObject) override;
    DROPEFFECT OnDragOver(COleDataObject* dataObject, int col, long row) override;
    DROPEFFECT OnDragDrop(COleDataObject* dataObject, int col, long row) override;
    void OnTabSelected(int id) override;
    void OnAdjustComponentSizes(RECT* grid, RECT* topHdg, RECT* sideHdg, RECT* cnrBtn, RECT* vScroll,
                                RECT* hScroll, RECT* tabs) override;
    void OnSetFocus(int section) override;
    void OnKillFocus(int section) override;
    int OnColSwapStart(int col) override;
    int OnCanColSwap(int fromCol, int toCol) override;
    void OnTrackingWindowMoved(RECT* origRect, RECT* newRect) override;

    /// Does nothing; kept for clients that call it.
    virtual void OnScreenDCSetup(CDC* dc, int section);
    using CUGCtrl::OnScreenDCSetup;

protected:
    /// Mixes two colours channel by channel: lo + (hi - lo) x factor, lo being the smaller value.
    COLORREF BlendColors(COLORREF c1, COLORREF c2, double factor);

    DECLARE_MESSAGE_MAP()

private:
    /// The position of a column number, or a negative column as it is; FALSE for a hidden or unknown
    /// column.
    bool ToPosition(int col, int* position);
    /// The column number of a position (a negative column as it is).
    int ToNumber(int position) { return CUGCtrl::GetColTranslation(position); }
    /// Adds `step` to the number of every hidden column numbered `from` or more.
    void RenumberHiddenCols(int from, int step);
    void InvalidateHeadings();
    /// Applies a font, a colour or both to the selected cells or to a column's default.
    void ApplyToSelection(CFont* font, const COLORREF* textColor, const COLORREF* backColor);

    std::list<std::unique_ptr<CFont>> m_fontCache;
    std::list<int> m_hiddenCols;
    std::list<int>::iterator m_enumCursor;
    int m_enumRestart = 1;
    CExcelTopHdg* m_topHdg = nullptr;
    CExcelSideHdg* m_sideHdg = nullptr;
    CPen m_borderPen;
    CPen m_focusPen;
    /// 4 puts the focus frame's handle at the bottom-left corner of the current cell, any other value
    /// at the bottom-right.
    int m_focusHandleCorner = 5;
};
