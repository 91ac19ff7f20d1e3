// The context menu of the rich-edit control.
#include "KqBaseCls/controls/KQRichEditCtrl.h"

#include <iterator>

namespace
{

struct MenuEntry
{
    UINT id;
    const wchar_t* text;
};

// In menu order; an entry without an identifier is the separator.
constexpr MenuEntry kEntries[] = {
    {CKQRichEditCtrl::ID_UNDO, L"撤销(&U)"},
    {CKQRichEditCtrl::ID_CUT, L"剪切(&V)"},
    {CKQRichEditCtrl::ID_COPY, L"复制(&C)"},
    {CKQRichEditCtrl::ID_PASTE, L"粘贴(&P)"},
    {0, nullptr},
    {CKQRichEditCtrl::ID_SELECTALL, L"全选(&A)"},
};

} // namespace

BEGIN_MESSAGE_MAP(CKQRichEditCtrl, CRichEditCtrl)
    ON_WM_RBUTTONDOWN()
    ON_COMMAND(CKQRichEditCtrl::ID_UNDO, OnUndo)
    ON_COMMAND(CKQRichEditCtrl::ID_CUT, OnCut)
    ON_COMMAND(CKQRichEditCtrl::ID_COPY, OnCopy)
    ON_COMMAND(CKQRichEditCtrl::ID_PASTE, OnPaste)
    ON_COMMAND(CKQRichEditCtrl::ID_SELECTALL, OnSelectall)
END_MESSAGE_MAP()

long CKQRichEditCtrl::GetOptions() const
{
    return ::IsWindow(m_hWnd) ? static_cast<long>(SendMessage(EM_GETOPTIONS)) : 0;
}

int CKQRichEditCtrl::GetReadOnly() const
{
    return (GetOptions() & ECO_READONLY) ? 1 : 0;
}

void CKQRichEditCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    CRichEditCtrl::OnRButtonDown(nFlags, point);
    SetFocus();
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    const bool greyed[] = {
        !CanUndo(),
        GetReadOnly() != 0,
        LOWORD(SendMessage(EM_SELECTIONTYPE)) == SEL_EMPTY,
        !CanPaste(0),
    };
    int index = 0;
    for (const MenuEntry& entry : kEntries)
    {
        if (entry.id == 0)
        {
            menu.AppendMenu(MF_SEPARATOR);
            continue;
        }
        const bool grey = index < static_cast<int>(std::size(greyed)) && greyed[index];
        menu.AppendMenu(MF_STRING | (grey ? MF_GRAYED : 0), entry.id, entry.text);
        ++index;
    }
    CPoint cursor;
    ::GetCursorPos(&cursor);
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y, this);
}

void CKQRichEditCtrl::OnUndo()
{
    SendMessage(EM_UNDO);
}

void CKQRichEditCtrl::OnCut()
{
    SendMessage(WM_CUT);
}

void CKQRichEditCtrl::OnCopy()
{
    SendMessage(WM_COPY);
}

void CKQRichEditCtrl::OnPaste()
{
    SendMessage(WM_PASTE);
}

void CKQRichEditCtrl::OnSelectall()
{
    SetSel(0, -1);
}
