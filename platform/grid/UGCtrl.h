// The grid control: a child window that holds the grid window, the top and side headings, the corner
// button and both scroll bars, and the operations and notification slots that clients use and
// override.
#pragma once

#include <afxwin.h>
#include <ole2.h>

#include "UGCell.h"
#include "UGDrawHint.h"
#include "UGGridInfo.h"
#include "UGPtrList.h"

#include <memory>

class CUGGrid;
class CUGTopHdg;
class CUGSideHdg;
class CUGCnrBtn;
class CUGVScroll;
class CUGHScroll;
class CUGEdit;
class CUGHint;
class CUGCellType;
class COleDataObject;

// The drop effect that the drag-and-drop slots answer (the same type as the OLE layer's).
typedef DWORD DROPEFFECT;

/// Columns that the control's operations take and return are display positions, rows are data rows;
/// negative rows and columns are heading cells (-1 next to the grid). Operations answer UG_SUCCESS (0)
/// or UG_ERROR (1). Notification slots are virtual members that do nothing (or allow) by default;
/// a client derives and overrides them. The control owns its child windows, heading objects, cell
/// types it creates itself and the bitmaps of its bitmap list; fonts and cell types that a client adds
/// stay the client's.
class UG_CLASS_DECL CUGCtrl : public CWnd
{
public:
    CUGCtrl();
    ~CUGCtrl() override;

    // --- creation
    /// Creates the control's window and its children, then calls OnSetup. FALSE on failure.
    BOOL CreateGrid(DWORD style, RECT rect, CWnd* parent, UINT id);
    /// Replaces the dialog control `id` of `dialog` with a grid of the same place and identifier.
    BOOL AttachGrid(CWnd* dialog, UINT id);
    /// Takes over a new heading object whose window exists; the old heading is destroyed.
    int SetNewTopHeadingClass(CUGTopHdg* heading);
    int SetNewSideHeadingClass(CUGSideHdg* heading);

    // --- rows and columns
    int SetNumberCols(int count, BOOL redraw = TRUE);
    int GetNumberCols() const;
    int SetNumberRows(long count, BOOL redraw = TRUE);
    long GetNumberRows() const;
    int InsertCol(int col);
    int DeleteCol(int col);
    int GetColTranslation(int col) const;
    int SetColTranslation(int col, int translation);
    int MoveColPosition(int fromCol, int toCol, BOOL insertBefore);

    int SetColWidth(int col, int width);
    int GetColWidth(int col, int* width) const;
    int GetColWidth(int col) const;
    /// Also notifies AfterChangeRowHeight (see the member below).
    int SetRowHeight(long row, int height);
    int GetRowHeight(long row, int* height) const;
    int GetRowHeight(long row) const;
    int SetDefColWidth(int width);
    int SetDefRowHeight(int height);
    int SetUniformRowHeight(int flag);
    int LockColumns(int count);
    int LockRows(int count);

    int SetSH_Width(int width);
    int GetSH_Width() const;
    int SetSH_NumberCols(int count);
    int GetSH_NumberCols() const;
    /// `col` is the heading column's negative number (-1 next to the grid).
    int SetSH_ColWidth(int col, int width);
    int GetSH_ColWidth(int col) const;
    int SetTH_Height(int height);
    int GetTH_Height() const;
    int SetTH_NumberRows(int count);
    int GetTH_NumberRows() const;
    /// `row` is the heading row's negative number (-1 next to the grid).
    int SetTH_RowHeight(int row, int height);
    int GetTH_RowHeight(int row) const;

    // --- cells
    /// The cell with defaults laid under it.
    int GetCell(int col, long row, CUGCell* cell) const;
    /// The cell as it is drawn: GetCell, then the OnGetCell slot.
    int GetCellIndirect(int col, long row, CUGCell* cell);
    int SetCell(int col, long row, CUGCell* cell);
    int DeleteCell(int col, long row);
    /// Cancels editing, returns the cells of the range to their defaults and redraws.
    int ResetCells(long startRow, long endRow, int startCol, int endCol);
    int GetGridDefault(CUGCell* cell) const;
    int SetGridDefault(CUGCell* cell);
    int GetHeadingDefault(CUGCell* cell) const;
    int SetHeadingDefault(CUGCell* cell);
    int GetColDefault(int col, CUGCell* cell) const;
    int SetColDefault(int col, CUGCell* cell);

    int QuickSetText(int col, long row, LPCTSTR text);
    int QuickSetNumber(int col, long row, double number);
    int QuickSetMask(int col, long row, LPCTSTR mask);
    int QuickSetLabelText(int col, long row, LPCTSTR text);
    int QuickSetTextColor(int col, long row, COLORREF color);
    int QuickSetBackColor(int col, long row, COLORREF color);
    int QuickSetHTextColor(int col, long row, COLORREF color);
    int QuickSetHBackColor(int col, long row, COLORREF color);
    int QuickSetAlignment(int col, long row, short align);
    int QuickSetBorder(int col, long row, short border);
    int QuickSetBorderColor(int col, long row, CPen* pen);
    int QuickSetFont(int col, long row, CFont* font);
    /// A font of the control's font list (AddFont).
    int QuickSetFont(int col, long row, int index);
    int QuickSetBitmap(int col, long row, CBitmap* bitmap);
    /// A bitmap of the control's bitmap list (AddBitmap).
    int QuickSetBitmap(int col, long row, int index);
    int QuickSetCellType(int col, long row, long type);
    int QuickSetCellTypeEx(int col, long row, long typeEx);
    /// Writes `cell`'s set properties over each cell of the range.
    int QuickSetRange(int startCol, long startRow, int endCol, long endRow, CUGCell* cell);
    int QuickGetText(int col, long row, CString* text) const;
    /// Null outside the grid; valid until the cell changes.
    LPCTSTR QuickGetText(int col, long row) const;

    int JoinCells(int startCol, long startRow, int endCol, long endRow);
    int UnJoinCells(int col, long row);

    // --- current cell and view
    int GotoCell(int col, long row);
    int GotoCol(int col);
    int GotoRow(long row);
    int GetCurrentCol() const;
    long GetCurrentRow() const;
    int SetLeftCol(int col);
    int GetLeftCol() const;
    int GetRightCol() const;
    int SetTopRow(long row);
    long GetTopRow() const;
    long GetBottomRow() const;
    /// Scrolls so that `col` is the left column (within the scroll range).
    int MoveLeftCol(int col);
    int MoveTopRow(long row);
    /// Rectangle of a cell (its joined range) in grid-window coordinates.
    int GetCellRect(int col, long row, RECT* rect) const;
    int GetRangeRect(int startCol, long startRow, int endCol, long endRow, RECT* rect) const;

    // --- selection
    /// UG_MULTISELECT_OFF, _CELL or _ROW.
    int SetMultiSelectMode(int mode);
    int Select(int col, long row);
    int SelectRange(int startCol, long startRow, int endCol, long endRow);
    int IsSelected(int col, long row, int* blockNum = nullptr) const;
    int ClearSelections();
    /// With no selected block the walk reports the current cell alone.
    int EnumFirstSelected(int* col, long* row);
    int EnumNextSelected(int* col, long* row);
    int EnumFirstBlock(int* startCol, long* startRow, int* endCol, long* endRow);
    int EnumNextBlock(int* startCol, long* startRow, int* endCol, long* endRow);

    // --- drawing
    void RedrawAll();
    void RedrawCell(int col, long row);
    void RedrawCol(int col);
    void RedrawRow(long row);
    void RedrawRange(int startCol, long startRow, int endCol, long endRow);
    /// With updates off nothing is drawn and the layout waits for updates to be turned on.
    int EnableUpdate(BOOL enable);
    /// Places the child windows after a change of size, headings or scrolling, and redraws.
    void AdjustComponentSizes();
    int SetDoubleBufferMode(int mode);
    /// 1: notifications of row-height changes are made (see SetRowHeight); 0: painting is off too.
    int SetPaintMode(int mode);
    int GetPaintMode() const { return m_paintMode; }
    int EnableExcelBorders(BOOL enable);
    int SetVScrollMode(int mode);
    int SetHScrollMode(int mode);
    int SetUserSizingMode(int mode);
    int EnableColSwapping(BOOL enable);
    int UseHints(BOOL state);
    int UseVScrollHints(BOOL state);
    int UseHScrollHints(BOOL state);

    // --- editing
    int StartEdit();
    /// Starts editing the current cell with a first character.
    int StartEdit(int key);
    int StartEdit(int col, long row, int key);
    /// Called by the editor when it closes: writes the text unless cancelled and OnEditFinish allows.
    int EditCtrlFinished(LPCTSTR text, BOOL cancelled, BOOL continueFlag, int continueCol, long continueRow);
    BOOL IsEditing() const { return m_editing; }

    // --- sorting and finding
    int SortBy(int col, int flag = UG_SORT_ASCENDING);
    int SortBy(int* cols, int num, int flag = UG_SORT_ASCENDING);
    int FindFirst(CString* text, int* col, long* row, long flags);
    int FindNext(CString* text, int* col, long* row, int flags);

    // --- fonts, bitmaps, cell types, menu
    /// The control keeps the font and deletes it; the index for QuickSetFont.
    int AddFont(LPCTSTR face, int height, int weight);
    int AddFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                BYTE quality, BYTE pitchAndFamily, LPCTSTR face);
    int AddFontIndirect(LOGFONT lf);
    CFont* GetFont(int index) const;
    /// Reads a bitmap file; the index in the bitmap list, or -1 (nothing added) when the file cannot be
    /// read, is damaged, or no bitmap could be made from it.
    int AddBitmap(LPCTSTR fileName);
    /// A bitmap resource of the module `instance` (null: the process).
    int AddBitmap(UINT resourceID, HINSTANCE instance = nullptr);
    CBitmap* GetBitmap(int index) const;
    /// Deletes every bitmap of the list.
    int ClearAllBitmaps();
    /// The cell type stays the caller's; the index for SetCellType. A type destroyed before the control
    /// takes itself off the list of the control it serves.
    int AddCellType(CUGCellType* type);
    /// A type that serves this control is told (OnDetach) and no longer points to it.
    int RemoveCellType(int index);
    /// The plain text type for 0 and unknown indexes.
    CUGCellType* GetCellType(int index) const;
    int EnableMenu(BOOL enable);
    /// An empty text adds a separator.
    int AddMenuItem(int id, LPCTSTR text);
    int EmptyMenu();
    CMenu* GetPopupMenu() { return &m_menu; }

    // --- hooks for client subclasses
    virtual void OnKillFocus(int section);
    virtual void OnSetFocus(int section);
    virtual void SH_LButtonDown();
    virtual void SH_LButtonUp();
    /// Told by SetRowHeight of each row-height change while the window is visible and painting.
    virtual void AfterChangeRowHeight(int row, int height);

    // --- sizing columns to the content or to the window
    /// Sizes columns to their contents over `calcRange` rows (0 the visible ones, 1 all);
    /// UG_BESTFIT_TOPHEADINGS includes the top heading.
    virtual int BestFit(int startCol, int endCol, int calcRange, int flag);
    /// Spreads the window's width over the columns in proportion to their widths.
    virtual int FitToWindow(int startCol, int endCol);

    // --- notification slots
    virtual void OnSetup();
    virtual void OnSheetSetup(int sheetNumber);
    virtual int OnCanMove(int oldCol, long oldRow, int newCol, long newRow);
    virtual int OnCanViewMove(int oldCol, long oldRow, int newCol, long newRow);
    virtual void OnHitBottom(long numRows, long rowspast, long rowsfound);
    virtual void OnHitTop(long numRows, long rowspast);
    virtual int OnCanSizeCol(int col);
    virtual void OnColSizing(int col, int* width);
    virtual void OnColSized(int col, int* width);
    virtual int OnCanSizeRow(long row);
    virtual void OnRowSizing(long row, int* height);
    virtual void OnRowSized(long row, int* height);
    virtual int OnCanSizeTopHdg();
    virtual int OnCanSizeSideHdg();
    virtual int OnTopHdgSizing(int* height);
    virtual int OnSideHdgSizing(int* width);
    virtual int OnTopHdgSized(int* height);
    virtual int OnSideHdgSized(int* width);
    virtual void OnColChange(int oldCol, int newCol);
    virtual void OnRowChange(long oldRow, long newRow);
    virtual void OnCellChange(int oldCol, int newCol, long oldRow, long newRow);
    virtual void OnLeftColChange(int oldCol, int newCol);
    virtual void OnTopRowChange(long oldRow, long newRow);
    virtual void OnViewMoved(int scrollDir, long oldPos, long newPos);
    virtual void OnSelectionChanged(int startCol, long startRow, int endCol, long endRow, int blockNum);
    virtual void OnLClicked(int col, long row, int updn, RECT* rect, POINT* point, BOOL processed);
    virtual void OnRClicked(int col, long row, int updn, RECT* rect, POINT* point, BOOL processed);
    virtual void OnDClicked(int col, long row, RECT* rect, POINT* point, BOOL processed);
    virtual void OnMouseMove(int col, long row, POINT* point, UINT flags, BOOL processed = FALSE);
    virtual void OnTH_LClicked(int col, long row, int updn, RECT* rect, POINT* point, BOOL processed = FALSE);
    virtual void OnTH_RClicked(int col, long row, int updn, RECT* rect, POINT* point, BOOL processed = FALSE);
    virtual void OnTH_DClicked(int col, long row, RECT* rect, POINT* point, BOOL processed = FALSE);
    virtual void OnSH_LClicked(int col, long row, int updn, RECT* rect, POINT* point, BOOL processed = FALSE);
    virtual void OnSH_RClicked(int col, long row, int updn, RECT* rect, POINT* point, BOOL processed = FALSE);
    virtual void OnSH_DClicked(int col, long row, RECT* rect, POINT* point, BOOL processed = FALSE);
    virtual void OnCB_LClicked(int updn, RECT* rect, POINT* point, BOOL processed = FALSE);
    virtual void OnCB_RClicked(int updn, RECT* rect, POINT* point, BOOL processed = FALSE);
    virtual void OnCB_DClicked(RECT* rect, POINT* point, BOOL processed = FALSE);
    /// The key may be changed (0 stops the kit's own handling of it).
    virtual void OnKeyDown(UINT* vcKey, BOOL processed);
    virtual void OnKeyUp(UINT* vcKey, BOOL processed);
    virtual void OnCharDown(UINT* vcKey, BOOL processed);
    /// The cell may be changed before it is drawn or handed out; nothing is stored.
    virtual void OnGetCell(int col, long row, CUGCell* cell);
    virtual void OnSetCell(int col, long row, CUGCell* cell);
    virtual void OnDataSourceNotify(int id, long msg, long param);
    virtual int OnCellTypeNotify(long id, int col, long row, long msg, LONG_PTR param);
    virtual int OnEditStart(int col, long row, CWnd** edit);
    virtual int OnEditVerify(int col, long row, CWnd* edit, UINT* vcKey);
    virtual int OnEditFinish(int col, long row, CWnd* edit, LPCTSTR string, BOOL cancelFlag);
    virtual int OnEditContinue(int oldCol, long oldRow, int* newCol, long* newRow);
    virtual int OnEditKeyDown(int col, long row, CWnd* edit, UINT* vcKey);
    virtual int OnEditKeyUp(int col, long row, CWnd* edit, UINT* vcKey);
    virtual void OnMenuCommand(int col, long row, int section, int item);
    /// TRUE shows the popup menu.
    virtual int OnMenuStart(int col, long row, int section);
    virtual DWORD OnGetContextHelpID(int col, long row, int section);
    /// TRUE shows `string` as the hint of the cell.
    virtual int OnHint(int col, long row, int section, CString* string);
    virtual int OnVScrollHint(long row, CString* string);
    virtual int OnHScrollHint(int col, CString* string);
    virtual DROPEFFECT OnDragEnter(COleDataObject* dataObject);
    virtual DROPEFFECT OnDragOver(COleDataObject* dataObject, int col, long row);
    virtual DROPEFFECT OnDragDrop(COleDataObject* dataObject, int col, long row);
    /// Negative, 0 or positive; the control's sort orders by this answer alone.
    virtual int OnSortEvaluate(CUGCell* cell1, CUGCell* cell2, int flags);
    virtual void OnTabSelected(int id);
    virtual void OnAdjustComponentSizes(RECT* grid, RECT* topHdg, RECT* sideHdg, RECT* cnrBtn, RECT* vScroll,
                                        RECT* hScroll, RECT* tabs);
    /// Draws the focus mark of the current cell, `rect` in grid-window coordinates.
    virtual void OnDrawFocusRect(CDC* dc, RECT* rect);
    virtual COLORREF OnGetDefBackColor(int section);
    virtual void OnScreenDCSetup(CDC* dc, CDC* db_dc, int section);
    virtual int OnColSwapStart(int col);
    virtual int OnCanColSwap(int fromCol, int toCol);
    virtual void OnColSwapped(int fromCol, int toCol);
    virtual void OnTrackingWindowMoved(RECT* origRect, RECT* newRect);
    virtual void OnReset();

    // --- the kit's parts, for the headings, cell types and subclasses
    CUGGridInfo* m_GI;
    CUGGrid* m_CUGGrid = nullptr;
    CUGTopHdg* m_CUGTopHdg = nullptr;
    CUGSideHdg* m_CUGSideHdg = nullptr;
    CUGCnrBtn* m_CUGCnrBtn = nullptr;
    CUGVScroll* m_CUGVScroll = nullptr;
    CUGHScroll* m_CUGHScroll = nullptr;
    CUGEdit* m_CUGEdit = nullptr;
    CUGHint* m_CUGHint = nullptr;
    /// Cells around the focus frame that are drawn again when the current cell moves.
    CUGDrawHint m_CUGGridDrawHint;
    CUGPtrList m_fontList;
    CUGPtrList m_bitmapList;
    CUGPtrList m_cellTypeList;

    // Switches that the windows read.
    BOOL m_doubleBuffer = FALSE;
    BOOL m_enableUpdate = TRUE;
    BOOL m_menuEnabled = FALSE;
    BOOL m_excelBorders = TRUE;
    BOOL m_useHints = FALSE;
    BOOL m_useVScrollHints = FALSE;
    BOOL m_useHScrollHints = FALSE;
    int m_vScrollMode = 0;
    int m_hScrollMode = 0;

    /// Moves the current cell to (col, row) by the kit's rules: OnCanMove, the change slots, scrolling
    /// it into view and redrawing. Used by keys, clicks and GotoCell.
    int MoveCurrentCell(int col, long row, BOOL keepSelection = FALSE);
    /// Section of a child window (UG_GRID, UG_TOPHEADING, ...) for the focus slots.
    void ChildFocusChanged(int section, BOOL gained);
    /// The window that shows the cell's editor, created on first use.
    CUGEdit* GetEditor();
    /// The cell type that draws a cell (its stored type index, else the plain type).
    CUGCellType* GetCellTypeOf(int col, long row) const;
    /// Shows the popup menu at a screen point when it is enabled, has items and OnMenuStart allows,
    /// and hands the chosen item to OnMenuCommand.
    void PopupMenu(int col, long row, int section, CPoint screen);
    /// The class of the kit's windows: double clicks, an arrow cursor, no background brush.
    static LPCTSTR WindowClass();

protected:
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
    afx_msg void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
    afx_msg void OnSetFocus(CWnd* oldWnd);
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    friend class CUGCellType;
    /// Tells every cell type that serves this control that it is letting it go; `forget` also clears
    /// the types' pointers to the control.
    void ReleaseCellTypes(bool forget);
    /// Empties the list place of a type that is being destroyed while it serves this control, so that
    /// the control never calls through it again: its cells draw as plain text cells from then on.
    void ForgetCellType(const CUGCellType* type, int index);
    BOOL CreateChildren();
    /// Places the child windows again after a change (always, or only when it succeeded); `result`.
    int AdjustedAfter(int result, BOOL always);
    int AddOwnedFont(CFont* font);

    template <class Change> int QuickSet(int col, long row, Change&& change);

    CUGGridInfo m_info;
    std::unique_ptr<CUGCellType> m_normalType;
    std::unique_ptr<CUGGrid> m_gridWnd;
    std::unique_ptr<CUGTopHdg> m_topHdgWnd;
    std::unique_ptr<CUGSideHdg> m_sideHdgWnd;
    std::unique_ptr<CUGCnrBtn> m_cnrBtnWnd;
    std::unique_ptr<CUGVScroll> m_vScrollWnd;
    std::unique_ptr<CUGHScroll> m_hScrollWnd;
    std::unique_ptr<CUGEdit> m_editWnd;
    std::unique_ptr<CUGHint> m_hintWnd;
    CMenu m_menu;
    int m_paintMode = 1;
    BOOL m_editing = FALSE;
    int m_editCol = -1;
    long m_editRow = -1;
    CString m_findText;
    long m_findFlags = 0;
    std::vector<CFont*> m_ownedFonts;
};
