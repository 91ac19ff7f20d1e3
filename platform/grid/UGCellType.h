// Cell types: how a cell draws, sizes itself and answers the mouse and keys. The base class is the
// kit's plain text cell; other types derive from it and are added to a control with AddCellType.
#pragma once

#include <afxwin.h>

#include "UGCell.h"

class CUGCtrl;

/// A cell type's identifier, unique to its class.
using UGID = GUID;
using LPCUGID = const UGID*;

/// Columns that a cell type receives are display positions of its control. Notifications go to the
/// control's OnCellTypeNotify with the type's index in the control's cell-type list.
class UG_CLASS_DECL CUGCellType : public CObject
{
public:
    CUGCellType();
    ~CUGCellType() override;

    virtual LPCTSTR GetName();
    virtual LPCUGID GetUGID();
    /// Shrinks `rect` (grid-window coordinates of the cell) to where the text editor goes; 0 when the
    /// cell can be edited there.
    virtual int GetEditArea(RECT* rect);
    virtual BOOL CanTextEdit() { return TRUE; }
    /// TRUE when the event was handled and the control should not act on it.
    virtual BOOL OnLClicked(int col, long row, int updn, RECT* rect, POINT* point);
    virtual BOOL OnRClicked(int col, long row, int updn, RECT* rect, POINT* point);
    virtual BOOL OnDClicked(int col, long row, RECT* rect, POINT* point);
    virtual BOOL OnKeyDown(int col, long row, UINT* vcKey);
    virtual BOOL OnCharDown(int col, long row, UINT* vcKey);
    virtual BOOL OnMouseMove(int col, long row, POINT* point, UINT flags);
    /// The cell became, or stopped being, the current cell.
    virtual void OnSetFocus(int col, long row, CUGCell* cell);
    virtual void OnKillFocus(int col, long row, CUGCell* cell);
    /// Draws the cell into `rect` (device coordinates of `dc`).
    virtual void OnDraw(CDC* dc, RECT* rect, int col, long row, CUGCell* cell, int selected, int current);
    virtual void OnChangingCellWidth(int col, long row, int* width);
    virtual void OnChangedCellWidth(int col, long row, int* width);
    virtual void OnChangingCellHeight(int col, long row, int* height);
    virtual void OnChangedCellHeight(int col, long row, int* height);
    /// The size that shows the whole content: text, bitmap and borders.
    virtual void GetBestSize(CDC* dc, CSize* size, CUGCell* cell);
    /// The control is letting this type go: its window is being destroyed, the type is removed from
    /// it, or the control itself is being destroyed. A type that shows windows of its own for the
    /// control's cells closes them here and keeps no pointer into the control; the control is still
    /// whole during the call. It may come more than once.
    virtual void OnDetach();

    /// Whether this type draws with visual styles; until set here it follows each cell's setting.
    void UseThemes(bool use);
    bool UseThemes() const { return m_useThemes; }
    bool IsThemeUseSet() const { return m_themeUseSet; }

    /// Set by AddCellType, which makes the type serve the control it was added to last; cleared when
    /// that control removes the type or is destroyed.
    void SetOwner(CUGCtrl* ctrl, int id);
    /// The control that this type serves; null when none.
    CUGCtrl* GetOwner() const { return m_ctrl; }
    int GetID() const { return m_ID; }

    // Drawing helpers for derived types.
    /// Background and text (with its bitmap) inside `rect`; `offset` pixels are left free on the left.
    void DrawText(CDC* dc, RECT* rect, int offset, int col, long row, CUGCell* cell, int selected,
                  int current);
    /// Draws the cell's border inside `rect` and gives the inner rectangle in `inner`.
    void DrawBorder(CDC* dc, RECT* rect, RECT* inner, CUGCell* cell);
    void DrawBackground(CDC* dc, RECT* rect, COLORREF color);

protected:
    /// Hands a notification to the owning control; its answer, or FALSE without an owner.
    int OnCellTypeNotify(long id, int col, long row, long msg, LONG_PTR param);

    CUGCtrl* m_ctrl = nullptr;
    int m_ID = -1;
    /// Whether a cell's text may be drawn into its empty neighbours.
    BOOL m_canOverLap = TRUE;
    /// Scale of drawing when printing.
    double m_printScale = 1.0;
    bool m_useThemes = true;
    bool m_themeUseSet = false;
};
