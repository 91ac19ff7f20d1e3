// The standard controls: creation and the owner-draw overridables reached by reflection.
#include "afxwinstate.h"
#include <algorithm>

// Creates the standard Windows controls and passes owner-draw messages on to them. Each Create
// hands CWnd::Create the system window class of its control. For buttons, statics and list boxes,
// a message reflected by the parent enters OnChildNotify and goes to the ChildNotify template,
// where the message map gets the first chance and OwnerDrawNotify then picks the overridable. The
// overridables here draw and measure nothing, so an owner-drawn control needs a derived class.
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

namespace
{
/// Hands the owner-draw messages that a parent reflects to the control's overridables; FALSE for others.
template <class Control> BOOL OwnerDrawNotify(Control& control, UINT message, LPARAM lParam, LRESULT* pResult)
{
    switch (message)
    {
    case WM_DRAWITEM:
        control.DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        break;
    case WM_MEASUREITEM:
        // The test is settled at compile time for each control type. A type without MeasureItem
        // still compiles and returns FALSE, so the message counts as unhandled.
        if constexpr (requires { control.MeasureItem(nullptr); })
            control.MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        else
            return FALSE;
        break;
    case WM_COMPAREITEM:
        if constexpr (requires { control.CompareItem(nullptr); })
        {
            // The comparison value is itself the message result. Without a place to store it
            // CompareItem is not called, yet the message still counts as handled.
            if (pResult != nullptr)
                *pResult = control.CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
        }
        else
            return FALSE;
        break;
    case WM_DELETEITEM:
        if constexpr (requires { control.DeleteItem(nullptr); })
            control.DeleteItem(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
        else
            return FALSE;
        break;
    default:
        return FALSE;
    }
    // WM_COMPAREITEM is left out because TRUE would overwrite its result with 1, which says that
    // the first item sorts after the second.
    if (pResult != nullptr && message != WM_COMPAREITEM)
        *pResult = TRUE;
    return TRUE;
}

/// A message map row first (ON_WM_DRAWITEM_REFLECT...), then the overridable.
template <class Control>
BOOL ChildNotify(Control& control, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // A map row that handles the message ends the routing, so the overridable does not run for it
    // as well.
    if (control.ReflectChildNotify(message, wParam, lParam, pResult))
        return TRUE;
    return OwnerDrawNotify(control, message, lParam, pResult);
}

} // namespace

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(WC_BUTTON, lpszCaption, dwStyle, rect, pParentWnd, nID);
}
void CButton::DrawItem(LPDRAWITEMSTRUCT) {}
BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return ChildNotify(*this, message, wParam, lParam, pResult);
}

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(WC_STATIC, lpszText, dwStyle, rect, pParentWnd, nID);
}
void CStatic::DrawItem(LPDRAWITEMSTRUCT) {}
BOOL CStatic::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return ChildNotify(*this, message, wParam, lParam, pResult);
}

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(WC_EDIT, nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(WC_LISTBOX, nullptr, dwStyle, rect, pParentWnd, nID);
}

void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
int CListBox::CompareItem(LPCOMPAREITEMSTRUCT)
{
    // Zero means that the two items rank equal, so a sorted owner-drawn list gets its order from
    // an override.
    return 0;
}
void CListBox::DeleteItem(LPDELETEITEMSTRUCT) {}
BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return ChildNotify(*this, message, wParam, lParam, pResult);
}

BOOL CScrollBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(WC_SCROLLBAR, nullptr, dwStyle, rect, pParentWnd, nID);
}
