// Menus and their handle map.
#include "afxwinstate.h"

IMPLEMENT_DYNCREATE(CMenu, CObject)

CMenu::~CMenu()
{
    // Destroys the attached menu with its submenus. A menu that a window has taken over must be
    // detached first, or it would be destroyed twice.
    DestroyMenu();
}

CMenu* PASCAL CMenu::FromHandle(HMENU hMenu)
{
    return AfxImpl::State().menus.FromHandle(hMenu);
}

CMenu* PASCAL CMenu::FromHandlePermanent(HMENU hMenu)
{
    return hMenu == nullptr ? nullptr : AfxImpl::State().menus.LookupPermanent(hMenu);
}

void PASCAL CMenu::DeleteTempMap()
{
    AfxImpl::ThreadState& state = AfxImpl::State();
    state.DeleteTempUnlessLocked(state.menus);
}

BOOL CMenu::Attach(HMENU hMenu)
{
    return AfxImpl::State().menus.Bind(this, m_hMenu, hMenu);
}

HMENU CMenu::Detach()
{
    return AfxImpl::State().menus.Unbind(this, m_hMenu);
}

BOOL CMenu::LoadMenu(LPCTSTR lpszResourceName)
{
    HINSTANCE instance = AfxFindResourceHandle(lpszResourceName, RT_MENU);
    return Attach(::LoadMenu(instance, lpszResourceName));
}

BOOL CMenu::DestroyMenu()
{
    if (m_hMenu == nullptr)
        return FALSE;
    return ::DestroyMenu(Detach());
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, const CBitmap* pBmp)
{
    // With MF_BITMAP the last argument carries a bitmap handle instead of text, hence the cast.
    // The menu does not own the bitmap, which must exist as long as the item shows it.
    return ::AppendMenu(m_hMenu, nFlags | MF_BITMAP, nIDNewItem,
                        reinterpret_cast<LPCTSTR>(pBmp->GetSafeHandle()));
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    // Called without a buffer, the function returns the length without the final zero: "Open"
    // gives 4, so the buffer below holds 5.
    const int length = ::GetMenuString(m_hMenu, nIDItem, nullptr, 0, nFlags);
    // Covers both a missing item and one without text; the caller's string is emptied either way.
    if (length <= 0)
    {
        rString.Empty();
        return 0;
    }
    const int copied = ::GetMenuString(m_hMenu, nIDItem, rString.GetBuffer(length + 1), length + 1, nFlags);
    rString.ReleaseBuffer();
    return copied;
}

namespace
{
/// Records the popup being shown, so that owner-drawn items can be measured, for as long as it is shown.
class TrackingScope
{
public:
    explicit TrackingScope(HMENU hMenu) : m_previous(AfxImpl::State().trackingMenu)
    {
        AfxImpl::State().trackingMenu = hMenu;
    }
    // Restores the earlier value instead of clearing it, so a popup opened while another is
    // showing does not lose the outer one.
    ~TrackingScope() { AfxImpl::State().trackingMenu = m_previous; }
    // A copy would restore the old value a second time, perhaps too early.
    TrackingScope(const TrackingScope&) = delete;
    TrackingScope& operator=(const TrackingScope&) = delete;

private:
    HMENU m_previous;
};
} // namespace

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect)
{
    // Must exist before the call below, which measures items while it runs and returns once the
    // menu has closed.
    TrackingScope scope(m_hMenu);
    return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pWnd->GetSafeHwnd(), lpRect);
}

// Empty defaults; a class with owner-drawn items overrides both.
void CMenu::DrawItem(LPDRAWITEMSTRUCT) {}
void CMenu::MeasureItem(LPMEASUREITEMSTRUCT) {}
