// The first-generation resizer's operations by panel name, control identifier or window: finding
// and making panels, anchors, parents, limits and split containers.
#include "WndResizer.h"

#include "PanelTreeInternal.h"

#include <type_traits>

// ---------------------------------------------------------------- lookups and operations

CWndResizer::CPanel* CWndResizer::FindContainerByName(CPanel* pPanel, LPCTSTR name)
{
    if (name == nullptr)
        return nullptr;
    if (*name == 0)
        return &m_root;
    return KqLayout::FindInTree(
        pPanel, [name](CPanel* panel)
        { return panel->Type != CPanel::KIND_SPLITTER && panel->Name.CompareNoCase(name) == 0; });
}

CString CWndResizer::IdToName(UINT uID)
{
    return KqLayout::PanelNameOfId(uID);
}

CString CWndResizer::WndToName(CWnd* pWnd)
{
    CString name;
    name.Format(L"%llx", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(pWnd)));
    return name;
}

CWndResizer::CUIPanel* CWndResizer::CreateUIPanel(CWnd* pWnd)
{
    if (pWnd == nullptr || !m_bHooked || !::IsWindow(pWnd->GetSafeHwnd()))
        return nullptr;
    const CRect rc = KqLayout::ControlRectIn(*m_pHookedWnd, *pWnd);
    auto* panel = new CUIPanel(&rc, pWnd, m_pHookedWnd);
    panel->Name = WndToName(pWnd);
    return panel;
}

CWndResizer::CUIPanel* CWndResizer::CreateUIPanel(UINT uID)
{
    if (!m_bHooked)
        return nullptr;
    CWnd* control = m_pHookedWnd->GetDlgItem(uID);
    if (control == nullptr)
        return nullptr;
    const CRect rc = KqLayout::ControlRectIn(*m_pHookedWnd, *control);
    auto* panel = new CUIPanel(&rc, uID, m_pHookedWnd);
    panel->Name = IdToName(uID);
    return panel;
}

CWndResizer::CUIPanel* CWndResizer::GetUIPanel(UINT uID)
{
    CPanel* found = FindPanel(IdToName(uID));
    if (found != nullptr && found->Type == CPanel::KIND_CONTROL)
        return static_cast<CUIPanel*>(found);
    if (found != nullptr && found->Type == CPanel::KIND_PANE)
        return dynamic_cast<CUIPanel*>(found);
    CUIPanel* panel = CreateUIPanel(uID);
    if (panel != nullptr)
        m_root.AddChild(panel);
    return panel;
}

UINT CWndResizer::GetValidAnchor(UINT anchor)
{
    return KqLayout::CompleteAnchor(anchor);
}

BOOL CWndResizer::RemoveFromHierarchy(CPanel* pPanel)
{
    if (pPanel->Parent == nullptr)
        return FALSE;
    POSITION pos = pPanel->Parent->Children.Find(pPanel);
    if (pos == nullptr)
        return FALSE;
    pPanel->Parent->Children.RemoveAt(pos);
    pPanel->Parent = nullptr;
    return TRUE;
}

BOOL CWndResizer::SetAnchor(LPCTSTR panelName, UINT anchor)
{
    CPanel* panel = FindPanel(panelName);
    if (panel == nullptr || panel->Type == CPanel::KIND_PANE)
        return FALSE;
    panel->Anchor = GetValidAnchor(anchor);
    return TRUE;
}

BOOL CWndResizer::SetAnchor(UINT panelID, UINT anchor)
{
    CUIPanel* panel = GetUIPanel(panelID);
    if (panel == nullptr)
        return FALSE;
    panel->Anchor = GetValidAnchor(anchor);
    return TRUE;
}

BOOL CWndResizer::SetAnchor(CWnd* pWnd, UINT anchor)
{
    if (pWnd == nullptr)
        return FALSE;
    CPanel* panel = FindPanel(WndToName(pWnd));
    if (panel == nullptr)
    {
        panel = CreateUIPanel(pWnd);
        if (panel == nullptr)
            return FALSE;
        m_root.AddChild(panel);
    }
    panel->Anchor = GetValidAnchor(anchor);
    return TRUE;
}

UINT CWndResizer::GetAnchor(LPCTSTR panelName)
{
    CPanel* panel = FindPanel(panelName);
    return panel != nullptr ? panel->Anchor : 0;
}

UINT CWndResizer::GetAnchor(UINT panelID)
{
    return GetAnchor(IdToName(panelID));
}

BOOL CWndResizer::MoveUnder(CPanel* pPanel, CPanel* pParent, bool made)
{
    bool refused = pPanel == nullptr || pParent == nullptr;
    for (CPanel* p = pParent; !refused && p != nullptr; p = p->Parent)
        refused = p == pPanel;
    if (refused)
    {
        if (made)
            delete pPanel;
        return FALSE;
    }
    // A parent may refuse the panel (a split container holds its two panes only): the panel then
    // stays where it was, and one made for this move goes.
    const KqLayout::TreePlace<CPanel> place = KqLayout::PlaceOf(pPanel);
    RemoveFromHierarchy(pPanel);
    if (pParent->AddChild(pPanel))
        return TRUE;
    if (made)
        delete pPanel;
    else
        KqLayout::PutBack(pPanel, place);
    return FALSE;
}

CWndResizer::CPanel* CWndResizer::MovablePanel(LPCTSTR panelName)
{
    CPanel* panel = FindPanel(panelName);
    return panel == nullptr || panel->Type == CPanel::KIND_PANE || panel == &m_root ? nullptr : panel;
}

template <class Control> BOOL CWndResizer::MoveControlUnder(Control control, CPanel* pParent)
{
    if (pParent == nullptr)
        return FALSE;
    CPanel* panel = nullptr;
    if constexpr (std::is_same_v<Control, UINT>)
        panel = FindPanel(IdToName(control));
    else
        panel = FindPanel(WndToName(control));
    // A pane taken out of its container would leave the container broken.
    if (panel != nullptr && panel->Type == CPanel::KIND_PANE)
        return FALSE;
    const bool made = panel == nullptr;
    if (made)
        panel = CreateUIPanel(control);
    return MoveUnder(panel, pParent, made);
}

BOOL CWndResizer::SetParent(LPCTSTR panelName, LPCTSTR parentName)
{
    CPanel* panel = MovablePanel(panelName);
    return panel != nullptr && MoveUnder(panel, FindPanel(parentName), false);
}

BOOL CWndResizer::SetParent(CWnd* pWnd, LPCTSTR parentName)
{
    return pWnd != nullptr && MoveControlUnder(pWnd, FindPanel(parentName));
}

BOOL CWndResizer::SetParent(UINT panelID, LPCTSTR parentName)
{
    return MoveControlUnder(panelID, FindPanel(parentName));
}

BOOL CWndResizer::SetParent(LPCTSTR panelName, UINT parentID)
{
    CPanel* panel = MovablePanel(panelName);
    return panel != nullptr && MoveUnder(panel, GetUIPanel(parentID), false);
}

BOOL CWndResizer::SetParent(UINT panelID, UINT parentID)
{
    return MoveControlUnder(panelID, GetUIPanel(parentID));
}

CString CWndResizer::GetParent(LPCTSTR panelName)
{
    CPanel* panel = FindPanel(panelName);
    return panel != nullptr && panel->Parent != nullptr ? panel->Parent->Name : CString();
}

CString CWndResizer::GetParent(UINT panelID)
{
    return GetParent(IdToName(panelID));
}

BOOL CWndResizer::SetMinimumSize(LPCTSTR panelName, CSize& size)
{
    CPanel* panel = FindPanel(panelName);
    return panel != nullptr && panel->SetMinSize(size);
}

BOOL CWndResizer::SetMinimumSize(UINT panelID, CSize& size)
{
    CUIPanel* panel = GetUIPanel(panelID);
    return panel != nullptr && panel->SetMinSize(size);
}

BOOL CWndResizer::SetMaximumSize(UINT panelID, CSize& size)
{
    return SetMaximumSize(IdToName(panelID), size);
}

BOOL CWndResizer::SetMaximumSize(LPCTSTR panelName, CSize& size)
{
    CPanel* panel = FindPanel(panelName);
    return panel != nullptr && panel->SetMaxSize(size);
}

CSize CWndResizer::GetMinimumSize(LPCTSTR panelName)
{
    CPanel* panel = FindPanel(panelName);
    return panel != nullptr ? panel->MinSize : CSize(0, 0);
}

CSize CWndResizer::GetMinimumSize(UINT panelID)
{
    return GetMinimumSize(IdToName(panelID));
}

CSize CWndResizer::GetMaximumSize(LPCTSTR panelName)
{
    CPanel* panel = FindPanel(panelName);
    return panel != nullptr ? panel->MaxSize : CSize(0, 0);
}

CSize CWndResizer::GetMaximumSize(UINT panelID)
{
    return GetMaximumSize(IdToName(panelID));
}

BOOL CWndResizer::Split(LPCTSTR splitterPanelName, CPanel* pPanelA, CPanel* pPanelB)
{
    if (pPanelA == nullptr || pPanelB == nullptr || pPanelA == pPanelB ||
        pPanelA->Type == CPanel::KIND_PANE || pPanelB->Type == CPanel::KIND_PANE || pPanelA == &m_root ||
        pPanelB == &m_root)
        return FALSE;
    CRect common;
    int type = 0;
    if (common.IntersectRect(pPanelA, pPanelB))
        type = 0;
    else if (pPanelA->right + 1 < pPanelB->left)
        type = CPanel::KIND_SPLIT_SIDE_BY_SIDE;
    else if (pPanelA->bottom + 1 < pPanelB->top)
        type = CPanel::KIND_SPLIT_STACKED;
    // A panel may not contain the other one, or the container would hold its own ancestor.
    for (CPanel* p = pPanelB->Parent; type != 0 && p != nullptr; p = p->Parent)
        type = p == pPanelA ? 0 : type;
    for (CPanel* p = pPanelA->Parent; type != 0 && p != nullptr; p = p->Parent)
        type = p == pPanelB ? 0 : type;
    if (type == 0)
        return FALSE;
    RemoveFromHierarchy(pPanelA);
    RemoveFromHierarchy(pPanelB);
    auto* container = new CSplitterContainer(pPanelA, pPanelB, type);
    container->Name = splitterPanelName;
    return m_root.AddChild(container);
}

template <class KeyA, class KeyB> BOOL CWndResizer::SplitByKeys(LPCTSTR splitterPanelName, KeyA a, KeyB b)
{
    if (FindPanel(splitterPanelName) != nullptr)
        return FALSE;
    // The second panel is looked up (and a control's panel made) only once the first is there.
    CPanel* first = PanelOf(a);
    return first != nullptr && Split(splitterPanelName, first, PanelOf(b));
}

BOOL CWndResizer::CreateSplitterPanel(LPCTSTR splitterPanelName, LPCTSTR panelNameA, LPCTSTR panelNameB)
{
    return SplitByKeys(splitterPanelName, panelNameA, panelNameB);
}

BOOL CWndResizer::CreateSplitterPanel(LPCTSTR splitterPanelName, LPCTSTR panelNameA, UINT panelIDB)
{
    return SplitByKeys(splitterPanelName, panelNameA, panelIDB);
}

BOOL CWndResizer::CreateSplitterPanel(LPCTSTR splitterPanelName, UINT panelIDA, UINT panelIDB)
{
    return SplitByKeys(splitterPanelName, panelIDA, panelIDB);
}

BOOL CWndResizer::CreateSplitterPanel(LPCTSTR splitterPanelName, UINT panelIDA, LPCTSTR panelNameB)
{
    return SplitByKeys(splitterPanelName, panelIDA, panelNameB);
}

BOOL CWndResizer::CreatePanel(LPCTSTR panelName, const CRect* prcPanel)
{
    if (prcPanel == nullptr || FindPanel(panelName) != nullptr)
        return FALSE;
    auto* panel = new CPanel(prcPanel);
    panel->Type = CPanel::KIND_CREATED;
    panel->Name = panelName;
    return m_root.AddChild(panel);
}
