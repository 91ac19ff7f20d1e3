// Message-map lookup and command routing.
#include "afxwinstate.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* PASCAL CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

namespace
{
/// TRUE when the row stands for the message (a registered message row compares its variable).
bool RowMatches(const AFX_MSGMAP_ENTRY& row, UINT nMessage, UINT nCode, UINT nID)
{
    const UINT rowMessage = row.pnRegisteredMessage != nullptr ? *row.pnRegisteredMessage : row.nMessage;
    return rowMessage == nMessage && row.nCode == nCode && nID >= row.nID && nID <= row.nLastID;
}

/// Calls each matching row, derived class first, until one handles the call.
template <class Visit>
BOOL ForEachRow(const AFX_MSGMAP* map, UINT nMessage, UINT nCode, UINT nID, Visit visit)
{
    for (; map != nullptr; map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr)
    {
        for (const AFX_MSGMAP_ENTRY* row = map->lpEntries; row->pfnThunk != nullptr; ++row)
        {
            if (RowMatches(*row, nMessage, nCode, nID) && visit(*row))
                return TRUE;
        }
    }
    return FALSE;
}
} // namespace

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const
{
    const AFX_MSGMAP_ENTRY* found = nullptr;
    ForEachRow(GetMessageMap(), nMessage, nCode, nID,
               [&](const AFX_MSGMAP_ENTRY& row)
               {
                   found = &row;
                   return true;
               });
    return found;
}

BOOL CCmdTarget::DispatchMapMessage(UINT nMessage, AFX_MSGCALL& call)
{
    return ForEachRow(GetMessageMap(), nMessage, 0, 0,
                      [&](const AFX_MSGMAP_ENTRY& row) { return row.pfnThunk(this, call) != FALSE; });
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // A plain command carries its control notification code; WM_NOTIFY and reflected forms carry the
    // message in the high word.
    UINT nMessage = WM_COMMAND;
    UINT code = static_cast<WORD>(nCode);
    if (nCode != CN_UPDATE_COMMAND_UI && HIWORD(static_cast<UINT>(nCode)) != 0)
        nMessage = HIWORD(static_cast<UINT>(nCode));
    AFX_MSGCALL call{nMessage, 0, 0, nID, static_cast<int>(code), pExtra, 0};
    return ForEachRow(GetMessageMap(), nMessage, code, nID,
                      [&](const AFX_MSGMAP_ENTRY& row)
                      {
                          if (pHandlerInfo != nullptr)
                          {
                              pHandlerInfo->pTarget = this;
                              return true;
                          }
                          return row.pfnThunk(this, call) != FALSE;
                      });
}

// --- CCmdUI

void CCmdUI::Enable(BOOL bOn)
{
    m_bEnableChanged = TRUE;
    if (m_pMenu != nullptr)
    {
        if (m_pSubMenu == nullptr)
            m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
        return;
    }
    if (m_pOther == nullptr)
        return;
    // A control that loses the enabled state while it has the focus hands the focus on first.
    if (!bOn && ::GetFocus() == m_pOther->m_hWnd)
    {
        CWnd* parent = m_pOther->GetParent();
        if (parent != nullptr)
            parent->SendMessage(WM_NEXTDLGCTL, 0, FALSE);
    }
    m_pOther->EnableWindow(bOn);
}

void CCmdUI::SetCheck(int nCheck)
{
    if (m_pMenu != nullptr)
    {
        if (m_pSubMenu == nullptr)
            m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (nCheck != 0 ? MF_CHECKED : MF_UNCHECKED));
        return;
    }
    if (m_pOther != nullptr && (m_pOther->SendMessage(WM_GETDLGCODE) & DLGC_BUTTON) != 0)
        m_pOther->SendMessage(BM_SETCHECK, nCheck);
}

void CCmdUI::SetRadio(BOOL bOn)
{
    if (m_pMenu != nullptr && m_pSubMenu == nullptr)
    {
        MENUITEMINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE;
        m_pMenu->GetMenuItemInfo(m_nIndex, &info, TRUE);
        info.fType = bOn ? (info.fType | MFT_RADIOCHECK) : (info.fType & ~MFT_RADIOCHECK);
        m_pMenu->SetMenuItemInfo(m_nIndex, &info, TRUE);
    }
    SetCheck(bOn ? 1 : 0);
}

void CCmdUI::SetText(LPCTSTR lpszText)
{
    if (m_pMenu != nullptr)
    {
        if (m_pSubMenu != nullptr)
            return;
        const UINT state =
            m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED | MF_CHECKED);
        m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING | state, m_nID, lpszText);
        return;
    }
    if (m_pOther != nullptr)
        m_pOther->SetWindowText(lpszText);
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    if (m_nID == 0 || pTarget == nullptr)
        return TRUE;
    m_bEnableChanged = FALSE;
    m_bContinueRouting = FALSE;
    const BOOL handled = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    if (!handled && bDisableIfNoHndler && !m_bEnableChanged)
    {
        AFX_CMDHANDLERINFO info{};
        Enable(pTarget->OnCmdMsg(m_nID, CN_COMMAND, nullptr, &info));
    }
    return handled;
}
