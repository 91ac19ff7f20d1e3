// The grid control: creation, the child windows and their layout, and the control's own messages.
#include "UGCtrl.h"

#include "UGCellType.h"
#include "UGCnrBtn.h"
#include "UGEdit.h"
#include "UGGrid.h"
#include "UGHint.h"
#include "UGScroll.h"
#include "UGSideHdg.h"
#include "UGTopHdg.h"
#include "UGXPThemes.h"

namespace
{
// Identifiers of the child windows.
enum ChildId : UINT
{
    // The others count up from here, so the editor gets 0x3EF6.
    kGridId = 0x3EF0,
    kTopHdgId,
    kSideHdgId,
    kCnrBtnId,
    kVScrollId,
    kHScrollId,
    kEditId,
};
constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
} // namespace

BEGIN_MESSAGE_MAP(CUGCtrl, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    ON_WM_SETFOCUS()
    ON_WM_ERASEBKGND()
    ON_WM_GETDLGCODE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CUGCtrl::CUGCtrl() : m_GI(&m_info), m_normalType(std::make_unique<CUGCellType>())
{
    // Added before a client can add its own types, so the plain type gets index 0, the one that a
    // new cell names.
    AddCellType(m_normalType.get());
    m_menu.CreatePopupMenu();
}

// With a window still open, the cell types are detached twice: by OnDestroy during DestroyWindow,
// and by the last pass, which also clears their owner. That pass must come before the members go,
// so that m_normalType finds no owner in its destructor and does not call back into a
// half-destroyed control.
CUGCtrl::~CUGCtrl()
{
    ClearAllBitmaps();
    for (CFont* font : m_ownedFonts)
        delete font;
    // The child windows go before the objects that they call back into.
    if (GetSafeHwnd())
        DestroyWindow();
    // Cell types are the client's and may outlive the control: none keeps a pointer to it.
    ReleaseCellTypes(true);
}

void CUGCtrl::OnDestroy()
{
    // Whatever a cell type shows for this control's cells goes with the control's window.
    ReleaseCellTypes(false);
    // The base handler comes last, so the types are detached while the window still exists.
    CWnd::OnDestroy();
}

void CUGCtrl::ReleaseCellTypes(bool forget)
{
    // By index: a type's handler may add or remove types meanwhile.
    for (int i = 0; i < m_cellTypeList.GetCount(); ++i)
    {
        auto* type = static_cast<CUGCellType*>(m_cellTypeList.GetPointer(i));
        // A type added again since, here or to another control, serves that place instead.
        if (!type || type->GetOwner() != this || type->GetID() != i)
            continue;
        type->OnDetach();
        // With no owner, the type's destructor will not call ForgetCellType on a control that is
        // gone.
        if (forget)
            type->SetOwner(nullptr, -1);
    }
}

LPCTSTR CUGCtrl::WindowClass()
{
    // Static, so the class is registered once, on the first call. Windows sends double-click
    // messages only to classes with CS_DBLCLKS, and the null brush keeps it from painting a
    // background of its own.
    static const CString name =
        AfxRegisterWndClass(CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW), nullptr, nullptr);
    return name;
}

BOOL CUGCtrl::CreateGrid(DWORD style, RECT rect, CWnd* parent, UINT id)
{
    if (!CWnd::Create(WindowClass(), _T(""), style | WS_CHILD | WS_CLIPCHILDREN, rect, parent, id))
        return FALSE;
    if (!CreateChildren())
    {
        // Takes down the children that were already made along with the control's window.
        DestroyWindow();
        return FALSE;
    }
    // Runs once the children exist, so the set-up can reach them, and before the layout, so the
    // heading sizes it chooses are used at once.
    OnSetup();
    AdjustComponentSizes();
    return TRUE;
}

BOOL CUGCtrl::AttachGrid(CWnd* dialog, UINT id)
{
    CWnd* placeholder = dialog ? dialog->GetDlgItem(id) : nullptr;
    if (!placeholder)
        return FALSE;
    CRect rect;
    placeholder->GetWindowRect(&rect);
    dialog->ScreenToClient(&rect);
    // Only these styles carry over from the placeholder. They and its rectangle have to be read
    // before it is destroyed, and it goes first so that the grid can take over its place and
    // identifier.
    const DWORD style = placeholder->GetStyle() & (WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_GROUP);
    placeholder->DestroyWindow();
    return CreateGrid(style, rect, dialog, id);
}

BOOL CUGCtrl::CreateChildren()
{
    const CRect none(0, 0, 0, 0);
    m_gridWnd = std::make_unique<CUGGrid>();
    m_topHdgWnd = std::make_unique<CUGTopHdg>();
    m_sideHdgWnd = std::make_unique<CUGSideHdg>();
    m_cnrBtnWnd = std::make_unique<CUGCnrBtn>();
    m_vScrollWnd = std::make_unique<CUGVScroll>();
    m_hScrollWnd = std::make_unique<CUGHScroll>();
    m_hintWnd = std::make_unique<CUGHint>();
    // The chain stops at the first window that cannot be made.
    const bool made =
        m_gridWnd->Create(WindowClass(), _T(""), kChildStyle | WS_TABSTOP, none, this, kGridId) &&
        m_topHdgWnd->Create(WindowClass(), _T(""), kChildStyle, none, this, kTopHdgId) &&
        m_sideHdgWnd->Create(WindowClass(), _T(""), kChildStyle, none, this, kSideHdgId) &&
        m_cnrBtnWnd->Create(WindowClass(), _T(""), kChildStyle, none, this, kCnrBtnId) &&
        m_vScrollWnd->Create(kChildStyle | SBS_VERT, none, this, kVScrollId) &&
        m_hScrollWnd->Create(kChildStyle | SBS_HORZ, none, this, kHScrollId) && m_hintWnd->Create(this);
    if (!made)
        return FALSE;
    // These pointers are set only once every window exists. AdjustComponentSizes tests m_CUGGrid,
    // so a WM_SIZE that arrives during creation does nothing.
    m_CUGGrid = m_gridWnd.get();
    m_CUGTopHdg = m_topHdgWnd.get();
    m_CUGSideHdg = m_sideHdgWnd.get();
    m_CUGCnrBtn = m_cnrBtnWnd.get();
    m_CUGVScroll = m_vScrollWnd.get();
    m_CUGHScroll = m_hScrollWnd.get();
    m_CUGHint = m_hintWnd.get();
    m_CUGGrid->SetOwner(this);
    m_CUGTopHdg->SetOwner(this);
    m_CUGSideHdg->SetOwner(this);
    m_CUGCnrBtn->SetOwner(this);
    m_CUGVScroll->SetOwner(this);
    m_CUGHScroll->SetOwner(this);
    return TRUE;
}

CUGEdit* CUGCtrl::GetEditor()
{
    // The editor is made on first request and stays hidden, without WS_VISIBLE. It needs the grid
    // window as its parent, so nothing is made before the grid exists.
    if (!m_editWnd && m_CUGGrid)
    {
        m_editWnd = std::make_unique<CUGEdit>();
        if (!m_editWnd->Create(WS_CHILD | ES_AUTOHSCROLL | WS_BORDER, CRect(0, 0, 0, 0), m_CUGGrid, kEditId))
        {
            // Dropping the object lets a later call try again.
            m_editWnd.reset();
            return nullptr;
        }
        m_editWnd->SetOwner(this);
        m_CUGEdit = m_editWnd.get();
    }
    return m_CUGEdit;
}

// The control takes ownership: the heading must come from new and is deleted by the control, as is
// the one that it replaces.
int CUGCtrl::SetNewTopHeadingClass(CUGTopHdg* heading)
{
    if (!heading)
        return UG_ERROR;
    // The old window is destroyed while its object is still whole, so handlers of a derived class
    // can still run.
    if (m_topHdgWnd && m_topHdgWnd.get() != heading && m_topHdgWnd->GetSafeHwnd())
        m_topHdgWnd->DestroyWindow();
    // Resetting a unique_ptr to the pointer it already holds would delete the heading just passed
    // in.
    if (m_topHdgWnd.get() != heading)
        m_topHdgWnd.reset(heading);
    m_CUGTopHdg = heading;
    heading->SetOwner(this);
    // A heading that has no window yet is passed over by the layout.
    AdjustComponentSizes();
    return UG_SUCCESS;
}

int CUGCtrl::SetNewSideHeadingClass(CUGSideHdg* heading)
{
    if (!heading)
        return UG_ERROR;
    // Ownership, and passing the current heading again, work as for the top heading.
    if (m_sideHdgWnd && m_sideHdgWnd.get() != heading && m_sideHdgWnd->GetSafeHwnd())
        m_sideHdgWnd->DestroyWindow();
    if (m_sideHdgWnd.get() != heading)
        m_sideHdgWnd.reset(heading);
    m_CUGSideHdg = heading;
    heading->SetOwner(this);
    AdjustComponentSizes();
    return UG_SUCCESS;
}

int CUGCtrl::OnCreate(LPCREATESTRUCT cs)
{
    return CWnd::OnCreate(cs);
}

void CUGCtrl::AdjustComponentSizes()
{
    if (!GetSafeHwnd() || !m_CUGGrid)
        return;
    CRect client;
    GetClientRect(&client);
    const int sw = GetSH_Width(), th = GetTH_Height();
    const int vw = GetSystemMetrics(SM_CXVSCROLL), hh = GetSystemMetrics(SM_CYHSCROLL);
    // With a client area of 400 by 300, headings 50 wide and 20 high and scroll bars of 17, the
    // grid spans 50 to 383 and 20 to 283. In a client narrower than the side heading, the maximum
    // gives it zero width, not a negative one.
    RECT grid{sw, th, std::max<LONG>(sw, client.right - vw), std::max<LONG>(th, client.bottom - hh)};
    RECT top{sw, 0, grid.right, th};
    RECT side{0, th, sw, grid.bottom};
    RECT corner{0, 0, sw, th};
    RECT vscroll{grid.right, 0, client.right, grid.bottom};
    RECT hscroll{0, grid.bottom, grid.right, client.bottom};
    // The rectangles go by address, so a change made in this call reaches both the windows and the
    // grid size stored below.
    OnAdjustComponentSizes(&grid, &top, &side, &corner, &vscroll, &hscroll, nullptr);
    auto place = [](CWnd* wnd, const RECT& r)
    {
        // Moved without repainting, since RedrawAll at the end invalidates the grid, the headings
        // and the corner together.
        if (wnd && wnd->GetSafeHwnd())
            wnd->MoveWindow(r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
    };
    place(m_CUGGrid, grid);
    place(m_CUGTopHdg, top);
    place(m_CUGSideHdg, side);
    place(m_CUGCnrBtn, corner);
    place(m_CUGVScroll, vscroll);
    place(m_CUGHScroll, hscroll);
    // The new size is stored before the visible range is worked out, and the scroll bars are
    // updated last.
    m_GI->m_gridWidth = grid.right - grid.left;
    m_GI->m_gridHeight = grid.bottom - grid.top;
    m_GI->UpdateVisibleRange();
    m_CUGVScroll->Update();
    m_CUGHScroll->Update();
    RedrawAll();
}

void CUGCtrl::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    AdjustComponentSizes();
}

void CUGCtrl::OnVScroll(UINT code, UINT, CScrollBar*)
{
    // A scroll bar reports to its parent, so the message is handed back to the child, which does
    // the scrolling.
    if (m_CUGVScroll)
        m_CUGVScroll->Scroll(code);
}

void CUGCtrl::OnHScroll(UINT code, UINT, CScrollBar*)
{
    if (m_CUGHScroll)
        m_CUGHScroll->Scroll(code);
}

void CUGCtrl::OnSetFocus(CWnd*)
{
    // The control's own window does not keep the focus; the grid window takes it.
    if (m_CUGGrid)
        m_CUGGrid->SetFocus();
}

BOOL CUGCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

UINT CUGCtrl::OnGetDlgCode()
{
    // Keeps a dialog from using the arrows, Tab and Enter for its own navigation.
    return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS;
}

void CUGCtrl::ChildFocusChanged(int section, BOOL gained)
{
    // This overload takes a section number; the one with a window pointer is the handler of
    // WM_SETFOCUS.
    if (gained)
        OnSetFocus(section);
    else
        OnKillFocus(section);
}

void CUGCtrl::RedrawAll()
{
    // Requests made while updates are off are dropped, not counted; EnableUpdate makes up for them
    // with one full redraw when it turns updates on.
    if (!m_enableUpdate || !GetSafeHwnd())
        return;
    for (CWnd* wnd : {static_cast<CWnd*>(m_CUGGrid), static_cast<CWnd*>(m_CUGTopHdg),
                      static_cast<CWnd*>(m_CUGSideHdg), static_cast<CWnd*>(m_CUGCnrBtn)})
        if (wnd && wnd->GetSafeHwnd())
            wnd->Invalidate(FALSE);
}

int CUGCtrl::EnableUpdate(BOOL enable)
{
    m_enableUpdate = enable;
    if (enable)
        RedrawAll();
    return UG_SUCCESS;
}

int CUGCtrl::SetDoubleBufferMode(int mode)
{
    m_doubleBuffer = mode;
    return UG_SUCCESS;
}

int CUGCtrl::SetPaintMode(int mode)
{
    // Unlike the plain switches around it, a nonzero mode also redraws at once.
    m_paintMode = mode;
    if (mode)
        RedrawAll();
    return UG_SUCCESS;
}

int CUGCtrl::EnableExcelBorders(BOOL enable)
{
    m_excelBorders = enable;
    return UG_SUCCESS;
}

int CUGCtrl::SetVScrollMode(int mode)
{
    m_vScrollMode = mode;
    return UG_SUCCESS;
}

int CUGCtrl::SetHScrollMode(int mode)
{
    m_hScrollMode = mode;
    return UG_SUCCESS;
}

int CUGCtrl::SetUserSizingMode(int mode)
{
    // Stored in the grid information that m_GI points to, not in the control, as is the
    // column-swapping switch below.
    m_GI->m_userSizingMode = mode;
    return UG_SUCCESS;
}

int CUGCtrl::EnableColSwapping(BOOL enable)
{
    m_GI->m_enableColSwapping = enable;
    return UG_SUCCESS;
}

int CUGCtrl::UseHints(BOOL state)
{
    // Independent of the two scroll-hint switches below: changing one leaves the others as they
    // are.
    m_useHints = state;
    return UG_SUCCESS;
}

int CUGCtrl::UseVScrollHints(BOOL state)
{
    m_useVScrollHints = state;
    return UG_SUCCESS;
}

int CUGCtrl::UseHScrollHints(BOOL state)
{
    m_useHScrollHints = state;
    return UG_SUCCESS;
}
