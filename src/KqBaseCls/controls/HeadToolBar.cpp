// The head tool bar.
#include "KqBaseCls/controls/HeadToolBar.h"

#include "ControlImagesRes.h"
#include "KqBaseCls/module/KqModuleInternal.h"
#include "KqBaseCls/module/MfcResourceOverride.h"

namespace
{

constexpr int kSlotWidth = 22;
constexpr int kImageWidth = 14;
constexpr int kImageHeight = 12;
// Picture pixels of this colour become the mask when the picture joins the image list, and so are
// not drawn.
constexpr COLORREF kTransparent = RGB(255, 0, 255);
constexpr DWORD kButtonStyle = WS_CHILD | WS_VISIBLE | BS_FLAT | BS_CENTER | BS_VCENTER | BS_ICON;
constexpr UINT kShadeKind = KqShade::SHS_METAL;
constexpr BYTE kShadeGranularity = 8;
constexpr BYTE kShadeHighlight = 10;

struct ButtonInfo
{
    UINT id;
    const wchar_t* tip;
    bool newDelete; // belongs to the new/delete pair (else to the up/down pair)
};

// In button order; the image of button k is image k of the picture.
constexpr ButtonInfo kButtons[CHeadToolBar::kButtonCount] = {
    {CHeadToolBar::ID_BUTTON_NEW, L"新建", true},
    {CHeadToolBar::ID_BUTTON_DELETE, L"删除", true},
    {CHeadToolBar::ID_BUTTON_UP, L"上移", false},
    {CHeadToolBar::ID_BUTTON_DOWN, L"下移", false},
};

/// Loads the tool bar picture: from the library itself when it has one (the resource handle pointing
/// at the library meanwhile), else through the client's resource chain.
HBITMAP LoadPicture()
{
    const LPCWSTR name = MAKEINTRESOURCEW(IDB_KQ_HEAD_TOOLBAR);
    if (::FindResourceW(g_hThisModule, name, RT_BITMAP))
    {
        // Has to live until LoadImageW has returned, hence the named object instead of a
        // temporary.
        KqMfc::Fun::Mfc_ResourceOverride ownResources(g_hThisModule);
        return static_cast<HBITMAP>(::LoadImageW(g_hThisModule, name, IMAGE_BITMAP, 0, 0, 0));
    }
    return static_cast<HBITMAP>(
        ::LoadImageW(AfxFindResourceHandle(name, RT_BITMAP), name, IMAGE_BITMAP, 0, 0, 0));
}

} // namespace

void KqHeadToolBarSlots(const CSize& client, const bool (&present)[CHeadToolBar::kButtonCount],
                        CRect (&slots)[CHeadToolBar::kButtonCount])
{
    // Walks from the right. In a client 100 wide with all four present, down gets 78 to 100, up 56
    // to 78, delete 34 to 56 and new 12 to 34; without the up/down pair, delete gets 78 to 100 and
    // new 56 to 78.
    CRect slot(client.cx - kSlotWidth, 0, client.cx, client.cy);
    for (int index = CHeadToolBar::kButtonCount - 1; index >= 0; --index)
    {
        if (!present[index])
        {
            // The running slot stays put, which is what closes the gap.
            slots[index].SetRectEmpty();
            continue;
        }
        slots[index] = slot;
        slot.OffsetRect(-kSlotWidth, 0);
    }
}

BEGIN_MESSAGE_MAP(CHeadToolBar, CStatic)
    ON_WM_PAINT()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_ENABLE()
    ON_WM_ERASEBKGND()
    ON_WM_SHOWWINDOW()
    ON_COMMAND(CHeadToolBar::ID_BUTTON_NEW, OnButtonNew)
    ON_COMMAND(CHeadToolBar::ID_BUTTON_DELETE, OnButtonDelete)
    ON_COMMAND(CHeadToolBar::ID_BUTTON_UP, OnButtonUp)
    ON_COMMAND(CHeadToolBar::ID_BUTTON_DOWN, OnButtonDown)
END_MESSAGE_MAP()

// Both pairs are shown unless the client says otherwise.
CHeadToolBar::CHeadToolBar() : m_bShowUpDown(true), m_bShowNewDelete(true) {}

int CHeadToolBar::Initialize()
{
    m_toolTip.Create(this, 0);
    m_toolTip.Activate(TRUE);
    CImageList images;
    images.Create(kImageWidth, kImageHeight, ILC_COLOR8 | ILC_MASK, 0, 1);
    CBitmap picture;
    // Attaching null fails, which covers a picture that did not load. Otherwise the bitmap object
    // owns the handle and deletes it on return; the list keeps its own copy.
    if (!picture.Attach(LoadPicture()))
        return 0;
    images.Add(&picture, kTransparent);
    // Add cuts the picture into images 14 pixels wide, so four images need a width of 56. The
    // check keeps image numbers and button numbers in step.
    if (images.GetImageCount() != kButtonCount)
        return 0;
    for (int index = 0; index < kButtonCount; ++index)
    {
        const ButtonInfo& info = kButtons[index];
        // The flags decide here whether a button is created at all, so changing them afterwards
        // neither adds nor removes one.
        if (!(info.newDelete ? m_bShowNewDelete : m_bShowUpDown))
            continue;
        if (!m_buttons[index].Create(L"", kButtonStyle, CRect(), this, info.id))
            continue;
        // The extracted icon is independent of the image list, which goes when the function
        // returns.
        m_buttons[index].SetIcon(images.ExtractIcon(index));
        m_toolTip.AddTool(&m_buttons[index], info.tip);
    }
    // The buttons were created with empty rectangles and get their places only here.
    MoveButtons();
    return 1;
}

// Also runs on size changes before Initialize, when no button window exists and all slots come out
// empty.
void CHeadToolBar::MoveButtons()
{
    if (!::IsWindow(m_hWnd))
        return;
    CRect client;
    GetClientRect(&client);
    bool present[kButtonCount];
    // Asks whether the window exists, not whether it is visible, so a hidden button keeps its
    // slot.
    for (int index = 0; index < kButtonCount; ++index)
        present[index] = ::IsWindow(m_buttons[index].GetSafeHwnd()) != FALSE;
    KqHeadToolBarSlots(client.Size(), present, m_rcButtons);
    for (int index = kButtonCount - 1; index >= 0; --index)
    {
        if (!present[index])
            continue;
        const CRect& slot = m_rcButtons[index];
        ::SetWindowPos(m_buttons[index].GetSafeHwnd(), HWND_TOP, slot.left, slot.top, slot.Width(),
                       slot.Height(), SWP_FRAMECHANGED);
        m_buttons[index].SetShade(kShadeKind, kShadeGranularity, kShadeHighlight, 0, 0);
    }
    Invalidate(TRUE);
}

BOOL CHeadToolBar::PreTranslateMessage(MSG* pMsg)
{
    // The bar may receive messages before Initialize has created the tooltip.
    if (::IsWindow(m_toolTip.GetSafeHwnd()))
        m_toolTip.RelayEvent(pMsg);
    return CStatic::PreTranslateMessage(pMsg);
}

void CHeadToolBar::DrawTextW(CDC* pDC, CRect& rect)
{
    CString text;
    GetWindowText(text);
    if (text.IsEmpty())
        return;
    UINT format = DT_SINGLELINE | DT_VCENTER;
    // While the system hides keyboard cues, the underline of an & prefix is left out too.
    if (SendMessage(WM_QUERYUISTATE) & UISF_HIDEACCEL)
        format |= DT_HIDEPREFIX;
    CRect inner = rect;
    inner.left += 1;
    ::DrawTextW(pDC->GetSafeHdc(), text.GetString(), text.GetLength(), &inner, format);
}

// The button identifier takes the high word, where a notification code usually stands. For a bar
// with identifier 1001, an MFC owner catches "new" with ON_CONTROL(10235, 1001, handler);
// ON_COMMAND expects code 0 there. The call returns after the owner has handled it.
void CHeadToolBar::SendCommand(UINT buttonId)
{
    // GetOwner gives the parent when no owner was set.
    CWnd* receiver = GetOwner();
    if (!receiver || !::IsWindow(receiver->GetSafeHwnd()))
        return;
    receiver->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), buttonId), reinterpret_cast<LPARAM>(m_hWnd));
}

void CHeadToolBar::OnPaint()
{
    Default();
}

void CHeadToolBar::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CStatic::OnWindowPosChanged(lpwndpos);
    MoveButtons();
}

void CHeadToolBar::OnEnable(BOOL bEnable)
{
    CStatic::OnEnable(bEnable);
    // Disabling a parent does not make its children look disabled, so each existing button is
    // switched and redrawn itself.
    for (CShadeButtonST& button : m_buttons)
        if (::IsWindow(button.GetSafeHwnd()))
        {
            button.EnableWindow(bEnable);
            button.Invalidate();
        }
    Invalidate();
}

BOOL CHeadToolBar::OnEraseBkgnd(CDC*)
{
    // Claims the erase as done without painting, leaving the area to the static control's own
    // painting.
    return TRUE;
}

void CHeadToolBar::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CStatic::OnShowWindow(bShow, nStatus);
    for (CShadeButtonST& button : m_buttons)
        if (::IsWindow(button.GetSafeHwnd()))
            button.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

// The buttons are children of the bar, so their clicks arrive here first and are sent on under the
// bar's identifier.
void CHeadToolBar::OnButtonNew()
{
    SendCommand(ID_BUTTON_NEW);
}

void CHeadToolBar::OnButtonDelete()
{
    SendCommand(ID_BUTTON_DELETE);
}

void CHeadToolBar::OnButtonUp()
{
    SendCommand(ID_BUTTON_UP);
}

void CHeadToolBar::OnButtonDown()
{
    SendCommand(ID_BUTTON_DOWN);
}
