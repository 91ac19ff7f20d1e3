// The tracking tooltip and the tooltip mix-in of the library's controls.
#include "KqBaseCls/controls/KqToolTip.h"

namespace
{

constexpr UINT kTrackFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE;
constexpr DWORD kTrackStyle = WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP;
constexpr int kMaxTipWidth = 120;
constexpr UINT_PTR kMixinToolId = 1;

} // namespace

CKqToolTip::CKqToolTip() : m_hWnd(nullptr)
{
    m_toolInfo.lpszText = nullptr;
}

CKqToolTip::~CKqToolTip()
{
    if (m_hWnd && ::IsWindow(m_hWnd))
        ::DestroyWindow(m_hWnd);
    m_hWnd = nullptr;
}

bool CKqToolTip::HasWindow() const
{
    return m_hWnd != nullptr && ::IsWindow(m_hWnd);
}

void CKqToolTip::Create(CWnd* owner)
{
    if (owner == nullptr || !::IsWindow(owner->GetSafeHwnd()) || HasWindow())
        return;
    const HINSTANCE instance = AfxGetInstanceHandle();
    m_hWnd =
        ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, kTrackStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                          CW_USEDEFAULT, CW_USEDEFAULT, owner->GetSafeHwnd(), nullptr, instance, nullptr);
    if (!m_hWnd)
        return;
    CRect window;
    owner->GetWindowRect(&window);
    m_toolInfo = TOOLINFOW{};
    m_toolInfo.cbSize = sizeof(TOOLINFOW);
    m_toolInfo.uFlags = kTrackFlags;
    m_toolInfo.hwnd = owner->GetSafeHwnd();
    m_toolInfo.uId = reinterpret_cast<UINT_PTR>(owner->GetSafeHwnd());
    m_toolInfo.rect = CRect(0, 0, window.Width(), window.Height());
    m_toolInfo.hinst = instance;
    m_toolInfo.lpszText = nullptr;
    ::SendMessageW(m_hWnd, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&m_toolInfo));
}

void CKqToolTip::ShowToolTip(CPoint point, const CString& text)
{
    if (!HasWindow())
        return;
    ::SendMessageW(m_hWnd, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&m_toolInfo));
    // The control copies the text during the call; the record keeps no pointer to it afterwards.
    m_toolInfo.lpszText = const_cast<LPWSTR>(text.GetString());
    ::SendMessageW(m_hWnd, TTM_SETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&m_toolInfo));
    m_toolInfo.lpszText = nullptr;
    ::SendMessageW(m_hWnd, TTM_TRACKPOSITION, 0, MAKELPARAM(point.x, point.y));
}

void CKqToolTip::HideToolTip()
{
    if (HasWindow())
        ::SendMessageW(m_hWnd, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&m_toolInfo));
}

CControlToolTipControl::~CControlToolTipControl() = default;

void CControlToolTipControl::InitToolTip()
{
    if (::IsWindow(m_ToolTip.GetSafeHwnd()))
        return;
    m_ToolTip.Create(GetControlWnd(), 0);
    m_ToolTip.Activate(FALSE);
    m_ToolTip.SetMaxTipWidth(kMaxTipWidth);
}

void CControlToolTipControl::SetTooltipText(LPCWSTR text, BOOL activate)
{
    if (text == nullptr)
        return;
    InitToolTip();
    CWnd* control = GetControlWnd();
    if (m_ToolTip.GetToolCount() == 0)
    {
        CRect client;
        control->GetClientRect(&client);
        m_ToolTip.AddTool(control, text, &client, kMixinToolId);
    }
    m_ToolTip.UpdateTipText(text, control, kMixinToolId);
    m_ToolTip.Activate(activate);
}
