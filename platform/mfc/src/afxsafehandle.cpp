// The handles of possibly null objects. Callers write pWnd->GetSafeHwnd() for optional windows;
// these functions stay in a file of their own so that no caller in the layer is compiled with
// them inlined, where the compiler could drop the test of a null object.
#include "afxwinstate.h"

HWND AFXAPI AfxGetSafeHwnd(const CWnd* pWnd)
{
    return pWnd != nullptr ? pWnd->m_hWnd : nullptr;
}

HDC AFXAPI CDC::AfxGetSafeHdc(const CDC* pDC)
{
    return pDC != nullptr ? pDC->m_hDC : nullptr;
}

HGDIOBJ AFXAPI CGdiObject::AfxGetSafeHandle(const CGdiObject* pObject)
{
    return pObject != nullptr ? pObject->m_hObject : nullptr;
}

HMENU AFXAPI CMenu::AfxGetSafeHmenu(const CMenu* pMenu)
{
    return pMenu != nullptr ? pMenu->m_hMenu : nullptr;
}

HIMAGELIST AFXAPI CImageList::AfxGetSafeHandle(const CImageList* pList)
{
    return pList != nullptr ? pList->m_hImageList : nullptr;
}
