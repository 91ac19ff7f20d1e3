/*
 * An in-place text editor whose edit ends with the loss of the focus. Enter and Escape post
 * WM_CLOSE or move the focus to the bar; OnKillFocus then stores the text in m_text and sends it
 * to the owner while the editor still exists, unless Escape was seen or the text is empty. Closing
 * destroys the window, and PostNcDestroy then deletes the object. A locked set of existing editors
 * lets the bar test a pointer before it reads through it.
 */
#include "GfxGroupEdit.h"

#include "GfxOutBarCtrl.h"

#include "../KqBaseCls/controls/GdiGuardsInternal.h"
#include "../KqBaseCls/memory/KqRegisteredInternal.h"

#include <mutex>
#include <set>

BEGIN_MESSAGE_MAP(CGfxGroupEdit, CEdit)
    ON_WM_KILLFOCUS()
    ON_WM_CREATE()
    ON_WM_CHAR()
END_MESSAGE_MAP()

namespace
{
// The editors that exist, for the bar's check of the pointer in an end-of-edit message.
std::mutex g_liveLock;
std::set<const void*>& LiveEditors()
{
    static std::set<const void*> editors;
    return editors;
}
} // namespace

CGfxGroupEdit::CGfxGroupEdit()
    : m_bEscapeKey(FALSE), m_msgSend(BAR_NOTIFY_FOLDERLABEL), m_bNoDown(false), m_iIndex(-1)
{
    const std::lock_guard<std::mutex> guard(g_liveLock);
    LiveEditors().insert(this);
}

CGfxGroupEdit::~CGfxGroupEdit()
{
    const std::lock_guard<std::mutex> guard(g_liveLock);
    LiveEditors().erase(this);
}

bool CGfxGroupEdit::IsLive(const void* editor)
{
    const std::lock_guard<std::mutex> guard(g_liveLock);
    return LiveEditors().count(editor) != 0;
}

int CGfxGroupEdit::OnCreate(LPCREATESTRUCT)
{
    if (Default() == -1)
        return -1;
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), TRUE);
    return 0;
}

BOOL CGfxGroupEdit::PreTranslateMessage(MSG* pMsg)
{
    // Only the keys themselves end an edit: other messages may carry 13 or 27 in wParam too.
    if (pMsg->hwnd == m_hWnd && pMsg->message == WM_KEYDOWN &&
        (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE))
    {
        if (pMsg->wParam == VK_ESCAPE)
            m_bEscapeKey = TRUE;
        // Posted rather than destroyed at once, since the window and its object are still in use
        // by the handling of this message.
        PostMessage(WM_CLOSE);
        return TRUE;
    }
    return CEdit::PreTranslateMessage(pMsg);
}

void CGfxGroupEdit::OnKillFocus(CWnd* pNewWnd)
{
    static_cast<void>(pNewWnd);
    Default();
    PostMessage(WM_CLOSE);
    if (m_bEnded)
        return;
    // Set before the owner is told, since its handler may move the focus and bring this function
    // in again.
    m_bEnded = true;
    if (m_bEscapeKey)
        return;
    GetWindowText(m_text);
    if (m_text.IsEmpty())
        return;
    if (CWnd* owner = GetOwner())
        owner->SendMessage(BAR_NOTIFY_MESSAGE, static_cast<WPARAM>(m_msgSend),
                           reinterpret_cast<LPARAM>(this));
}

void CGfxGroupEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    static_cast<void>(nRepCnt);
    static_cast<void>(nFlags);
    if (m_msgSend == BAR_NOTIFY_FOLDERLABEL)
    {
        Default();
        return;
    }
    if (nChar == VK_ESCAPE || nChar == VK_RETURN)
    {
        // SetFocus below runs OnKillFocus before it returns, so the Escape flag has to be set
        // first.
        if (nChar == VK_ESCAPE)
            m_bEscapeKey = TRUE;
        if (CWnd* parent = GetParent())
            parent->SetFocus();
        return;
    }
    Default();
    GrowToText();
}

void CGfxGroupEdit::GrowToText()
{
    CWnd* bar = GetParent();
    if (bar == nullptr)
        return;
    CRect rc;
    GetWindowRect(rc);
    bar->ScreenToClient(rc);
    CRect client;
    bar->GetClientRect(client);
    CString text;
    GetWindowText(text);

    HDC dc = ::GetWindowDC(m_hWnd);
    CRect measured(rc.left, rc.top, rc.right, rc.top);
    {
        KqGdi::CSelectGuard font(dc, reinterpret_cast<HGDIOBJ>(bar->SendMessage(WM_GETFONT)));
        if (m_bNoDown)
        {
            ::DrawText(dc, text, text.GetLength(), measured, DT_CALCRECT);
            // The right edge follows the text both ways: a left edge of 40 and a text 75 wide give
            // 115, cut to 99 in a bar 100 wide.
            rc.right = std::min<LONG>(measured.right, client.right - 1);
            MoveWindow(rc);
        }
        else
        {
            ::DrawText(dc, text, text.GetLength(), measured, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
            // DT_WORDBREAK keeps the present width unless a single word is wider, so the editor
            // widens for a long word and otherwise gains height, stopping at the bar's edge.
            const int width = measured.Width();
            const int height = measured.Height();
            if (width > rc.Width())
            {
                rc.right = rc.left + width >= client.right ? client.right : rc.left + width;
                MoveWindow(rc);
            }
            else if (height > rc.Height())
            {
                rc.bottom = rc.top + height >= client.bottom ? client.bottom : rc.top + height;
                MoveWindow(rc);
            }
        }
    }
    ::ReleaseDC(m_hWnd, dc);
}

void CGfxGroupEdit::PostNcDestroy()
{
    CEdit::PostNcDestroy();
    // Has to stay last: the object no longer exists after it.
    KqRegistered::Delete(this, kTag);
}
