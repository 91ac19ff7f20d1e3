// Copy-all of the edit box.
#include "KqBaseCls/controls/KqEditCtrl.h"

#include <cstring>

namespace
{

/// The clipboard, open for one owner for the length of a scope.
class COpenClipboard
{
public:
    explicit COpenClipboard(HWND owner) : m_open(::OpenClipboard(owner) != FALSE) {}
    ~COpenClipboard()
    {
        if (m_open)
            ::CloseClipboard();
    }
    COpenClipboard(const COpenClipboard&) = delete;
    COpenClipboard& operator=(const COpenClipboard&) = delete;
    bool IsOpen() const { return m_open; }

private:
    bool m_open;
};

/// A movable global block that is freed unless the clipboard takes it.
class CGlobalText
{
public:
    explicit CGlobalText(const CString& text)
        : m_block(::GlobalAlloc(GMEM_MOVEABLE, (text.GetLength() + 1) * sizeof(wchar_t)))
    {
        if (!m_block)
            return;
        if (void* data = ::GlobalLock(m_block))
        {
            std::memcpy(data, text.GetString(), (text.GetLength() + 1) * sizeof(wchar_t));
            ::GlobalUnlock(m_block);
        }
        else
            m_block = ::GlobalFree(m_block);
    }
    ~CGlobalText()
    {
        if (m_block)
            ::GlobalFree(m_block);
    }
    CGlobalText(const CGlobalText&) = delete;
    CGlobalText& operator=(const CGlobalText&) = delete;
    /// Hands the block to the clipboard; true when it took it.
    bool GiveToClipboard()
    {
        if (!m_block || !::SetClipboardData(CF_UNICODETEXT, m_block))
            return false;
        m_block = nullptr;
        return true;
    }

private:
    HGLOBAL m_block;
};

} // namespace

int CKqEditCtrl::CopyAll()
{
    CString text;
    GetWindowText(text);
    if (text.IsEmpty())
        return 1;
    COpenClipboard clipboard(m_hWnd);
    if (!clipboard.IsOpen() || !::EmptyClipboard())
        return 0;
    CGlobalText block(text);
    return block.GiveToClipboard() ? 1 : 0;
}
