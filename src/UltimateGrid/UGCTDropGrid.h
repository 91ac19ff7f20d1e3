// A cell type with a drop button that opens a small grid under the cell instead of a list. The
// application fills the popup grid when told that it is being created (notification 100), hears when
// it closes (101), and decides what a chosen item writes into the cell (102).
#pragma once

#include <afxwin.h>

#include <UGCellType.h>
#include <UGCtrl.h>

#include <memory>
#include <vector>

class CUGCTDropGrid;

// Codes of the cell-type notification that this type sends for its cell's column and row.
#define UGCT_DROPGRIDSTART 100
#define UGCT_DROPGRIDCLOSE 101
#define UGCT_DROPGRIDSELECT 102

/// The popup grid. It closes its popup on Escape, on losing the focus, and after a choice by Enter or
/// a double click; until it is shown it does nothing.
class AFX_EXT_CLASS CDropDownCug : public CUGCtrl
{
public:
    CDropDownCug();
    void OnKeyDown(UINT* vcKey, BOOL processed) override;
    void OnDClicked(int col, long row, RECT* rect, POINT* point, BOOL processed) override;
    void OnKillFocus(int section) override;

    /// The control that holds the drop-down cell, and the cell type; set when the popup is shown.
    CUGCtrl* m_pOwner = nullptr;
    CUGCTDropGrid* m_pCellType = nullptr;

private:
    /// Enter and the double click: the current item is chosen, then the popup closes.
    void ChooseAndClose();
};

/// Sent with notification 100. `rect` is the popup's place in the owning control's client coordinates;
/// the application may change it and the popup goes where it then says.
struct AFX_EXT_CLASS CreateDropDownGrid
{
    CreateDropDownGrid() {}
    RECT rect;
    CDropDownCug* pGrid;
    CWnd* pParent;
};

/// Sent with notification 102: what was chosen, and the cell that will be written into the drop-down
/// cell (a copy of it with the chosen text), which the application may change.
struct AFX_EXT_CLASS SelectedGridItem
{
    int col = 0;
    long row = 0;
    CUGCell* pCell = nullptr;
    CDropDownCug* pGrid = nullptr;
};

class AFX_EXT_CLASS CUGCTDropGrid : public CUGCellType
{
public:
    CUGCTDropGrid();
    ~CUGCTDropGrid() override;

    LPCTSTR GetName() override;
    LPCUGID GetUGID() override;
    int GetEditArea(RECT* rect) override;
    void GetBestSize(CDC* dc, CSize* size, CUGCell* cell) override;
    BOOL OnLClicked(int col, long row, int updn, RECT* rect, POINT* point) override;
    BOOL OnMouseMove(int col, long row, POINT* point, UINT flags) override;
    BOOL OnKeyDown(int col, long row, UINT* vcKey) override;
    BOOL OnCharDown(int col, long row, UINT* vcKey) override;
    void OnKillFocus(int col, long row, CUGCell* cell) override;
    void OnDraw(CDC* dc, RECT* rect, int col, long row, CUGCell* cell, int selected, int current) override;
    /// The control is going, or lets this type go: an open (or refused) popup closes, with 101, and
    /// without handing the focus back; no popup grid keeps a pointer to the control.
    void OnDetach() override;

    /// Writes the chosen item (null: the popup grid's current cell) into the drop-down cell when the
    /// application agrees; 0 when it was written, 1 otherwise (always 1 for a read-only cell).
    virtual int OnSelectedGridItem(SelectedGridItem* item);
    /// Hides the popup, sends 101 once and lets the popup grid go once its handlers have returned.
    /// A second call while closing, or with no popup, does nothing.
    virtual void OnClosePopup();

    /// The popup grid of the open or refused popup; null when none.
    CDropDownCug* GetPopupGrid() const { return m_pPopupGrid; }
    BOOL IsPressed() const { return m_btnDown; }

protected:
    /// 0 when the popup is shown, 1 when the application refused it.
    int ShowPopupGridWnd();

    int m_btnWidth;
    BOOL m_btnDown = FALSE;
    RECT m_btnRect{0, 0, 0, 0};
    int m_btnCol = -1;
    long m_btnRow = -1;
    CPen m_pen;
    CBrush m_brush;
    std::unique_ptr<CreateDropDownGrid> m_pCreateRecord;
    CDropDownCug* m_pPopupGrid = nullptr;

private:
    /// The hidden top-level window that holds the popup grid; it also deletes retired popup grids
    /// once the handler that closed them has returned.
    class Host : public CWnd
    {
    public:
        explicit Host(CUGCTDropGrid* owner) : m_owner(owner) {}

    protected:
        afx_msg LRESULT OnRetire(WPARAM, LPARAM);
        DECLARE_MESSAGE_MAP()

    private:
        CUGCTDropGrid* m_owner;
    };
    void Retire();
    /// No popup shown or pending and no cell pressed: the host is hidden and the popup grid retired.
    void GoIdle();

    Host m_wndHost;
    std::unique_ptr<CDropDownCug> m_popupOwned;
    std::vector<std::unique_ptr<CDropDownCug>> m_retired;
    bool m_closing = false;
    bool m_opening = false;
    bool m_detaching = false;
};
