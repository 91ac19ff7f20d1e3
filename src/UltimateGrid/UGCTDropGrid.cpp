#include "UGCTDropGrid.h"

#include <UGGrid.h>
#include <UGXPThemes.h>

namespace
{
constexpr UGID kDropGridId = {0xFD332181, 0xD183, 0x428A, {0xB5, 0xC5, 0x90, 0x3C, 0x92, 0x01, 0xC6, 0xF1}};
constexpr UINT kPopupGridId = 0x363118;
constexpr int kPopupSize = 100;
constexpr long kMayLeaveControl = 0x2;
constexpr long kButtonOnCurrentOnly = 0x200;
constexpr short kRaised = UG_BDR_RAISED, kRecessed = UG_BDR_RECESSED;
constexpr COLORREF kReadOnlyArrow = 0x808080;
// Posted to the host window: delete the popup grids that were closed.
constexpr UINT kRetireMessage = WM_APP + 0x318;

bool Held(int key)
{
    return GetKeyState(key) < 0;
}

// The kit's grid window drops the keys of a grid without rows or columns before the control hears of
// them. A popup must close by its keys whatever the application put into it, so the popup's grid
// window hands the keys of an empty popup to the popup's own key slot; every other grid keeps the
// kit's behaviour.
constexpr wchar_t kKitProcProperty[] = L"KqDropGridKitProc";

LRESULT CALLBACK PopupGridWndProc(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto kit = reinterpret_cast<WNDPROC>(::GetPropW(wnd, kKitProcProperty));
    if (message == WM_KEYDOWN)
    {
        // Only popup grids' windows come here, and their parent is the popup grid.
        auto* popup = static_cast<CDropDownCug*>(CWnd::FromHandlePermanent(::GetParent(wnd)));
        if (popup && (popup->GetNumberRows() == 0 || popup->GetNumberCols() == 0))
        {
            UINT key = static_cast<UINT>(wParam);
            popup->OnKeyDown(&key, FALSE);
            return 0;
        }
    }
    else if (message == WM_NCDESTROY)
    {
        ::SetWindowLongPtrW(wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(kit));
        ::RemovePropW(wnd, kKitProcProperty);
    }
    return ::CallWindowProcW(kit, wnd, message, wParam, lParam);
}

void PassKeysOfAnEmptyPopup(CDropDownCug& popup)
{
    HWND wnd = popup.m_CUGGrid ? popup.m_CUGGrid->GetSafeHwnd() : nullptr;
    if (!wnd)
        return;
    const LONG_PTR kit = ::GetWindowLongPtrW(wnd, GWLP_WNDPROC);
    if (::SetPropW(wnd, kKitProcProperty, reinterpret_cast<HANDLE>(kit)))
        ::SetWindowLongPtrW(wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PopupGridWndProc));
}
} // namespace

BEGIN_MESSAGE_MAP(CUGCTDropGrid::Host, CWnd)
    ON_MESSAGE(kRetireMessage, OnRetire)
END_MESSAGE_MAP()

LRESULT CUGCTDropGrid::Host::OnRetire(WPARAM, LPARAM)
{
    m_owner->m_retired.clear();
    return 0;
}

// --- the popup grid

CDropDownCug::CDropDownCug() = default;

void CDropDownCug::OnKeyDown(UINT* vcKey, BOOL)
{
    if (!m_pCellType)
        return;
    if (*vcKey == VK_ESCAPE)
        m_pCellType->OnClosePopup();
    else if (*vcKey == VK_RETURN)
        ChooseAndClose();
}

void CDropDownCug::OnDClicked(int, long, RECT*, POINT*, BOOL)
{
    if (m_pCellType)
        ChooseAndClose();
}

void CDropDownCug::ChooseAndClose()
{
    m_pCellType->OnSelectedGridItem(nullptr);
    // The choice may have closed this popup already (the application's answer may even have destroyed
    // the owning control), and a closed popup no longer knows its cell type.
    if (m_pCellType)
        m_pCellType->OnClosePopup();
}

void CDropDownCug::OnKillFocus(int)
{
    if (m_pCellType)
        m_pCellType->OnClosePopup();
}

// --- the cell type

CUGCTDropGrid::CUGCTDropGrid()
    : m_btnWidth(GetSystemMetrics(SM_CXVSCROLL)), m_pCreateRecord(std::make_unique<CreateDropDownGrid>()),
      m_wndHost(this)
{
    m_canOverLap = FALSE;
    m_pen.CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNFACE));
    m_brush.CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    m_wndHost.CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, AfxRegisterWndClass(0), _T(""), WS_POPUP, 0, 0, 0, 0,
                       nullptr, nullptr);
}

CUGCTDropGrid::~CUGCTDropGrid()
{
    // A type that goes before its control closes an open popup as a control that goes would, so that
    // the owner hears the close of every popup it heard begin.
    if (m_ctrl)
        OnDetach();
    m_pPopupGrid = nullptr;
    m_popupOwned.reset();
    m_retired.clear();
    if (m_wndHost.GetSafeHwnd())
        m_wndHost.DestroyWindow();
}

LPCTSTR CUGCTDropGrid::GetName()
{
    return _T("Drop down grid");
}

LPCUGID CUGCTDropGrid::GetUGID()
{
    return &kDropGridId;
}

int CUGCTDropGrid::GetEditArea(RECT* rect)
{
    rect->right -= m_btnWidth + 1;
    return 0;
}

void CUGCTDropGrid::GetBestSize(CDC* dc, CSize* size, CUGCell* cell)
{
    CUGCellType::GetBestSize(dc, size, cell);
    if (!(cell->GetCellTypeEx() & kButtonOnCurrentOnly))
        size->cx += m_btnWidth;
}

void CUGCTDropGrid::Retire()
{
    // The popup grid may be inside one of its own handlers: it is hidden now and deleted later.
    if (m_popupOwned)
    {
        m_popupOwned->m_pCellType = nullptr;
        m_popupOwned->m_pOwner = nullptr;
        m_popupOwned->ShowWindow(SW_HIDE);
        m_retired.push_back(std::move(m_popupOwned));
        if (m_wndHost.GetSafeHwnd())
            m_wndHost.PostMessage(kRetireMessage);
    }
    m_pPopupGrid = nullptr;
}

void CUGCTDropGrid::GoIdle()
{
    if (m_wndHost.GetSafeHwnd() && m_wndHost.IsWindowVisible())
        m_wndHost.ShowWindow(SW_HIDE);
    Retire();
    m_btnDown = FALSE;
    m_btnCol = -1;
    m_btnRow = -1;
}

BOOL CUGCTDropGrid::OnLClicked(int col, long row, int updn, RECT* rect, POINT* point)
{
    if (!updn)
    {
        if (!m_btnDown)
            return FALSE;
        if (m_ctrl)
            m_ctrl->RedrawCell(col, row);
        return TRUE;
    }
    if (point->x <= rect->right - m_btnWidth)
        return FALSE;
    if (col == m_btnCol && row == m_btnRow)
    {
        // A second press on the button of a popup that was refused closes that popup. An opening
        // refused after a click left the button pressed and is owed its one close notification:
        // it is sent now, through the one closing path, so the button never stays pressed with no
        // close to come. An opening refused after Enter or Ctrl+Down is owed none.
        if (m_btnDown && m_pPopupGrid)
        {
            OnClosePopup();
            return FALSE;
        }
        GoIdle();
        if (m_ctrl)
            m_ctrl->RedrawCell(col, row);
        return FALSE;
    }
    m_btnRect = *rect;
    m_btnRect.left = m_btnRect.right - m_btnWidth;
    m_btnDown = TRUE;
    m_btnCol = col;
    m_btnRow = row;
    if (m_ctrl)
        m_ctrl->RedrawCell(col, row);
    ShowPopupGridWnd();
    return TRUE;
}

BOOL CUGCTDropGrid::OnMouseMove(int, long, POINT* point, UINT flags)
{
    if (!(flags & MK_LBUTTON))
        return TRUE;
    // Only a press that this cell type took is tracked: after a close (or with no press at all) a
    // held button moving over the old button area must not mark it pressed again.
    if (m_btnCol < 0 && m_btnRow < 0)
        return FALSE;
    const BOOL inside = point->x >= m_btnRect.left && point->x <= m_btnRect.right &&
                        point->y >= m_btnRect.top && point->y <= m_btnRect.bottom;
    if (inside != m_btnDown)
    {
        m_btnDown = inside;
        if (m_ctrl)
            m_ctrl->RedrawCell(m_btnCol, m_btnRow);
    }
    return FALSE;
}

BOOL CUGCTDropGrid::OnKeyDown(int col, long row, UINT* vcKey)
{
    if (*vcKey == VK_RETURN || (*vcKey == VK_DOWN && Held(VK_CONTROL)))
    {
        m_btnCol = col;
        m_btnRow = row;
        ShowPopupGridWnd();
        *vcKey = 0;
        return TRUE;
    }
    return FALSE;
}

BOOL CUGCTDropGrid::OnCharDown(int, long, UINT* vcKey)
{
    return *vcKey == VK_RETURN || *vcKey == VK_DOWN;
}

void CUGCTDropGrid::OnKillFocus(int, long, CUGCell*)
{
    if (m_btnDown)
        OnClosePopup();
}

int CUGCTDropGrid::ShowPopupGridWnd()
{
    if (!m_ctrl)
        return 1;
    CUGCell cell;
    m_ctrl->GetCellIndirect(m_btnCol, m_btnRow, &cell);
    RECT cellRect{};
    m_ctrl->GetCellRect(m_btnCol, m_btnRow, &cellRect);
    // Grid-window coordinates become the control's client coordinates.
    if (m_btnRow >= 0)
        OffsetRect(&cellRect, m_btnCol >= 0 ? m_ctrl->GetSH_Width() : 0, m_ctrl->GetTH_Height());
    RECT& r = m_pCreateRecord->rect;
    r = RECT{cellRect.left, cellRect.bottom, cellRect.left + kPopupSize, cellRect.bottom + kPopupSize};
    if (!(cell.GetCellTypeEx() & kMayLeaveControl))
    {
        CRect client;
        m_ctrl->GetClientRect(&client);
        if (r.bottom > client.bottom)
            OffsetRect(&r, 0, -std::min<LONG>(r.bottom - client.bottom, r.top));
        if (r.right > client.right)
            OffsetRect(&r, -std::min<LONG>(r.right - client.right, r.left), 0);
    }
    Retire();
    m_popupOwned = std::make_unique<CDropDownCug>();
    if (!m_popupOwned->CreateGrid(WS_CHILD | WS_BORDER, CRect(0, 0, 0, 0), &m_wndHost, kPopupGridId))
    {
        m_popupOwned.reset();
        return 1;
    }
    PassKeysOfAnEmptyPopup(*m_popupOwned);
    m_pPopupGrid = m_popupOwned.get();
    m_pCreateRecord->pGrid = m_pPopupGrid;
    m_pCreateRecord->pParent = &m_wndHost;
    if (!OnCellTypeNotify(m_ID, m_btnCol, m_btnRow, UGCT_DROPGRIDSTART,
                          reinterpret_cast<LONG_PTR>(m_pCreateRecord.get())))
        return 1;
    // The answer may have let the control go, and this popup with it.
    if (!m_ctrl || !m_pPopupGrid)
        return 1;
    CDropDownCug* popup = m_pPopupGrid;
    popup->m_pOwner = m_ctrl;
    popup->m_pCellType = this;
    CRect screen(r);
    m_ctrl->ClientToScreen(&screen);
    // Showing moves the focus about (the owning grid loses it, the host gains it); none of that is a
    // request to close the popup that is being opened.
    m_opening = true;
    m_wndHost.MoveWindow(&screen, TRUE);
    m_wndHost.ShowWindow(SW_SHOW);
    popup->ShowWindow(SW_SHOW);
    popup->MoveWindow(0, 0, screen.Width(), screen.Height());
    popup->SetFocus();
    m_opening = false;
    // Showing may have let the control go, and this popup with it.
    if (!m_ctrl || m_pPopupGrid != popup)
    {
        m_wndHost.ShowWindow(SW_HIDE);
        return 1;
    }
    m_btnDown = TRUE;
    m_ctrl->RedrawCell(m_btnCol, m_btnRow);
    return 0;
}

int CUGCTDropGrid::OnSelectedGridItem(SelectedGridItem* item)
{
    if (!m_ctrl || !m_pPopupGrid)
        return 1;
    // The cell of this popup, even when the answer closes the popup.
    const int col = m_btnCol;
    const long row = m_btnRow;
    CUGCell cell;
    m_ctrl->GetCellIndirect(col, row, &cell);
    if (cell.GetReadOnly() == 1)
        return 1;
    SelectedGridItem built;
    if (!item)
    {
        built.col = m_pPopupGrid->GetCurrentCol();
        built.row = m_pPopupGrid->GetCurrentRow();
        cell.SetText(m_pPopupGrid->QuickGetText(built.col, built.row));
        built.pCell = &cell;
        built.pGrid = m_pPopupGrid;
        item = &built;
    }
    if (!OnCellTypeNotify(m_ID, col, row, UGCT_DROPGRIDSELECT, reinterpret_cast<LONG_PTR>(item)))
        return 1;
    // A control that went during the answer is not written to.
    if (!m_ctrl)
        return 1;
    if (item->pCell)
        m_ctrl->SetCell(col, row, item->pCell);
    return 0;
}

void CUGCTDropGrid::OnClosePopup()
{
    if (m_closing || m_opening || !m_pPopupGrid)
        return;
    m_closing = true;
    if (m_wndHost.GetSafeHwnd() && m_wndHost.IsWindowVisible())
        m_wndHost.ShowWindow(SW_HIDE);
    const int col = m_btnCol;
    const long row = m_btnRow;
    OnCellTypeNotify(m_ID, col, row, UGCT_DROPGRIDCLOSE, 0);
    GoIdle();
    // A control that is going (or went during the notification) gets neither focus nor drawing.
    if (!m_detaching && m_ctrl && m_ctrl->GetSafeHwnd())
    {
        // The owning control's window becomes active again, wherever the hidden popup left activation.
        HWND top = ::GetAncestor(m_ctrl->GetSafeHwnd(), GA_ROOT);
        if (top && ::GetActiveWindow() != top)
            ::SetActiveWindow(top);
        m_ctrl->InvalidateRect(nullptr, TRUE);
        m_ctrl->RedrawAll();
        m_ctrl->SetFocus();
    }
    m_closing = false;
}

void CUGCTDropGrid::OnDetach()
{
    m_detaching = true;
    // A popup that is shown or being shown, or one refused after a press (the button stays pressed),
    // closes with its 101; one refused after Enter or Ctrl+Down was never open and goes silently.
    m_opening = false;
    if (m_btnDown || (m_wndHost.GetSafeHwnd() && m_wndHost.IsWindowVisible()))
        OnClosePopup();
    // Also when the popup was closing already.
    GoIdle();
    m_detaching = false;
}

void CUGCTDropGrid::OnDraw(CDC* dc, RECT* rect, int col, long row, CUGCell* cell, int selected, int current)
{
    if (!IsThemeUseSet())
        m_useThemes = cell->UseThemes() != FALSE;
    CUGCellType::DrawText(dc, rect, 0, col, row, cell, selected, current);
    if ((cell->GetCellTypeEx() & kButtonOnCurrentOnly) && !current)
    {
        CUGCellType::OnDraw(dc, rect, col, row, cell, selected, current);
        return;
    }
    RECT inner;
    DrawBorder(dc, rect, &inner, cell);
    RECT R = *rect;
    const bool printing = dc->IsPrinting();
    const double scale = printing ? m_printScale : 1.0;
    R.left = R.right - static_cast<int>(m_btnWidth * scale);
    if (printing)
        InflateRect(&R, -static_cast<int>(scale), -static_cast<int>(scale));
    CUGCell button;
    button.SetBorder(m_btnDown && col == m_btnCol && row == m_btnRow ? kRecessed : kRaised);
    RECT face;
    DrawBorder(dc, &R, &face, &button);
    // A themed drop part brings its own arrow.
    if (m_useThemes && UGXPThemes::DrawBackground(nullptr, *dc, L"COMBOBOX", 1, 0, &face))
        return;
    dc->FillRect(&face, &m_brush);
    {
        // A face-coloured line just left of the button parts it from the text.
        CPen* old = dc->SelectObject(&m_pen);
        dc->MoveTo(R.left - 1, R.top);
        dc->LineTo(R.left - 1, R.bottom);
        dc->SelectObject(old);
    }
    // The arrow is placed in the whole button area, border included.
    const int w = R.right - R.left, h = R.bottom - R.top;
    if (printing)
    {
        CRgn triangle;
        POINT corners[] = {{R.left + 3 * w / 10, R.top + 5 * h / 12},
                           {R.left + 7 * w / 10, R.top + 5 * h / 12},
                           {R.left + w / 2, R.top + 7 * h / 12}};
        triangle.CreatePolygonRgn(corners, 3, WINDING);
        CBrush black(RGB(0, 0, 0));
        dc->FillRgn(&triangle, &black);
        dc->MoveTo(R.left, R.top);
        dc->LineTo(R.right, R.top);
        return;
    }
    const int x0 = R.left + static_cast<int>((m_btnWidth * scale - 5.0) / 2.0);
    const int y0 = R.top + (R.bottom - R.top - 3) / 2;
    const bool readOnly = cell->GetReadOnly() != FALSE;
    CPen grey(PS_SOLID, 1, kReadOnlyArrow);
    CPen* old = readOnly ? dc->SelectObject(&grey) : static_cast<CPen*>(dc->SelectStockObject(BLACK_PEN));
    dc->MoveTo(x0, y0);
    dc->LineTo(x0 + 5, y0);
    dc->MoveTo(x0 + 1, y0 + 1);
    dc->LineTo(x0 + 4, y0 + 1);
    dc->MoveTo(x0 + 2, y0 + 2);
    dc->LineTo(x0 + 2, y0 + 1);
    if (readOnly)
    {
        dc->SelectStockObject(WHITE_PEN);
        dc->MoveTo(x0 + 3, y0 + 2);
        dc->LineTo(x0 + 5, y0);
        dc->MoveTo(x0 + 3, y0 + 3);
        dc->LineTo(x0 + 6, y0);
    }
    dc->SelectObject(old);
}
