#include "Dialog_Common.h"

IMPLEMENT_DYNAMIC(CDialog_Common, CDialog)

BEGIN_MESSAGE_MAP(CDialog_Common, CDialog)
END_MESSAGE_MAP()

namespace
{
bool IsEnterOrEscape(const MSG& msg)
{
    return msg.message == WM_KEYDOWN && (msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE);
}

// Whether the control that received the key asks for it, as the dialog manager would ask.
bool ControlWantsKey(MSG& msg)
{
    const LRESULT code = ::SendMessage(msg.hwnd, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg));
    return (code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) != 0;
}
} // namespace

CDialog_Common::CDialog_Common(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}

CDialog_Common::~CDialog_Common() = default;

void CDialog_Common::SetSize() {}

BOOL CDialog_Common::OnParentOK()
{
    return UpdateData(TRUE);
}

BOOL CDialog_Common::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg && IsPage() && IsEnterOrEscape(*pMsg) && !ControlWantsKey(*pMsg))
        return FALSE;
    return CDialog::PreTranslateMessage(pMsg);
}

void CDialog_Common::OnOK()
{
    if (!IsPage())
        CDialog::OnOK();
}

void CDialog_Common::OnCancel()
{
    if (!IsPage())
        CDialog::OnCancel();
}

BOOL CDialog_Common::IsPage() const
{
    return m_hWnd && (GetStyle() & WS_CHILD) != 0;
}
