// The second-generation resizer's operations by panel name or control identifier: finding and
// making panels, anchors, docking, parents, limits, split containers and flow panels.
#include "WndResizerEx.h"

#include "PanelTreeInternal.h"

namespace
{
/// Runs op on the panel when there is one: the shape of every setting and reading by name.
template <class Panel, class Op> BOOL WithPanel(Panel* panel, const Op& op)
{
    if (panel == nullptr)
        return FALSE;
    op(*panel);
    return TRUE;
}
} // namespace

// ---------------------------------------------------------------- lookups

CWndResizerEx::CPanel* CWndResizerEx::FindPanelByName(CPanel* pRoot, LPCTSTR name)
{
    if (name == nullptr || *name == 0 || pRoot == nullptr)
        return nullptr;
    return KqLayout::FindInTree(pRoot,
                                [name](CPanel* panel) { return panel->Name.CompareNoCase(name) == 0; });
}

CString CWndResizerEx::IdToName(UINT uID)
{
    return KqLayout::PanelNameOfId(uID);
}

CWndResizerEx::CUIPanel* CWndResizerEx::CreateUIPanel(UINT uID)
{
    if (m_pHookedWnd == nullptr)
        return nullptr;
    CWnd* control = m_pHookedWnd->GetDlgItem(uID);
    if (control == nullptr)
        return nullptr;
    const CRect rc = KqLayout::ControlRectIn(*m_pHookedWnd, *control);
    auto* panel = new CUIPanel(&rc, uID);
    panel->Name = IdToName(uID);
    return panel;
}

CWndResizerEx::CPanel* CWndResizerEx::GetUIPanel(UINT uID)
{
    // A joined control is found as its pane, which took over the control panel's name.
    if (CPanel* found = FindPanelByName(IdToName(uID)))
        return found;
    CUIPanel* panel = CreateUIPanel(uID);
    if (panel != nullptr)
        m_pRootPanel.AddChild(panel);
    return panel;
}

CWndResizerEx::CSplitContainer* CWndResizerEx::FindSplitContainer(LPCTSTR name)
{
    return dynamic_cast<CSplitContainer*>(FindPanelByName(name));
}

CWndResizerEx::CFlowLayoutPanel* CWndResizerEx::FindFlowPanel(LPCTSTR name)
{
    return dynamic_cast<CFlowLayoutPanel*>(FindPanelByName(name));
}

// ---------------------------------------------------------------- operations by panel

BOOL CWndResizerEx::SetAnchor(LPCTSTR panelName, UINT anchor)
{
    CPanel* panel = FindPanelByName(panelName);
    return panel != nullptr && panel->SetAnchor(anchor);
}

BOOL CWndResizerEx::SetAnchor(UINT panelID, UINT anchor)
{
    CPanel* panel = GetUIPanel(panelID);
    return panel != nullptr && panel->SetAnchor(anchor);
}

BOOL CWndResizerEx::GetAnchor(LPCTSTR panelName, UINT& anchor)
{
    return WithPanel(FindPanelByName(panelName), [&](CPanel& panel) { anchor = panel.Anchor; });
}

BOOL CWndResizerEx::GetAnchor(UINT panelID, UINT& anchor)
{
    return GetAnchor(IdToName(panelID), anchor);
}

BOOL CWndResizerEx::SetDock(LPCTSTR panelName, UINT uDock)
{
    return WithPanel(FindPanelByName(panelName), [&](CPanel& panel) { panel.Dock = uDock; });
}

BOOL CWndResizerEx::SetDock(UINT panelID, UINT uDock)
{
    return WithPanel(GetUIPanel(panelID), [&](CPanel& panel) { panel.Dock = uDock; });
}

BOOL CWndResizerEx::GetDock(LPCTSTR panelName, UINT& uDock)
{
    return WithPanel(FindPanelByName(panelName), [&](CPanel& panel) { uDock = panel.Dock; });
}

BOOL CWndResizerEx::GetDock(UINT panelID, UINT& uDock)
{
    return GetDock(IdToName(panelID), uDock);
}

BOOL CWndResizerEx::ReParent(CPanel* pPanel, CPanel* pParent)
{
    if (pPanel == nullptr || pParent == nullptr || pPanel->IsSelfOrAncestorOf(pParent))
        return FALSE;
    return pParent->AddChild(pPanel);
}

BOOL CWndResizerEx::SetParent(LPCTSTR panelName, LPCTSTR parentName)
{
    return ReParent(FindPanelByName(panelName), FindPanelByName(parentName));
}

BOOL CWndResizerEx::SetParent(UINT panelID, LPCTSTR parentName)
{
    CPanel* parent = FindPanelByName(parentName);
    if (parent == nullptr)
        return FALSE;
    CPanel* panel = FindPanelByName(IdToName(panelID));
    const bool made = panel == nullptr;
    if (made)
        panel = CreateUIPanel(panelID);
    if (panel == nullptr)
        return FALSE;
    const BOOL added = ReParent(panel, parent);
    if (!added && made)
        delete panel;
    return added;
}

BOOL CWndResizerEx::SetParent(LPCTSTR panelName, UINT parentID)
{
    // The parent's control panel is made (under the root) before the panel is looked up.
    CPanel* parent = GetUIPanel(parentID);
    return ReParent(FindPanelByName(panelName), parent);
}

BOOL CWndResizerEx::SetParent(UINT panelID, UINT parentID)
{
    CPanel* parent = GetUIPanel(parentID);
    if (parent == nullptr)
        return FALSE;
    return ReParent(GetUIPanel(panelID), parent);
}

BOOL CWndResizerEx::GetParent(LPCTSTR panelName, CString& parentName)
{
    CPanel* panel = FindPanelByName(panelName);
    if (panel == nullptr || panel->Parent == nullptr)
        return FALSE;
    parentName = panel->Parent->Name;
    return TRUE;
}

BOOL CWndResizerEx::GetParent(UINT panelID, CString& parentName)
{
    return GetParent(IdToName(panelID), parentName);
}

BOOL CWndResizerEx::SetFixedPanel(LPCTSTR splitContainerName, short panel)
{
    return WithPanel(FindSplitContainer(splitContainerName),
                     [&](CSplitContainer& container) { container.SetFixedPanel(panel); });
}

BOOL CWndResizerEx::GetFixedPanel(LPCTSTR splitContainerName, short& panel)
{
    return WithPanel(FindSplitContainer(splitContainerName),
                     [&](CSplitContainer& container) { panel = container.GetFixedPanel(); });
}

BOOL CWndResizerEx::SetIsSplitterFixed(LPCTSTR splitContainerName, BOOL fixed)
{
    return WithPanel(FindSplitContainer(splitContainerName),
                     [&](CSplitContainer& container) { container.SetIsSplitterFixed(fixed); });
}

BOOL CWndResizerEx::GetIsSplitterFixed(LPCTSTR splitContainerName, BOOL& fixed)
{
    return WithPanel(FindSplitContainer(splitContainerName),
                     [&](CSplitContainer& container) { fixed = container.GetIsSplitterFixed(); });
}

BOOL CWndResizerEx::SetShowSplitterGrip(LPCTSTR splitContainerName, BOOL bShow)
{
    return WithPanel(FindSplitContainer(splitContainerName),
                     [&](CSplitContainer& container) { container.SetShowSplitterGrip(bShow); });
}

BOOL CWndResizerEx::GetShowSplitterGrip(LPCTSTR splitContainerName, BOOL& bShow)
{
    return WithPanel(FindSplitContainer(splitContainerName),
                     [&](CSplitContainer& container) { bShow = container.GetShowSplitterGrip(); });
}

BOOL CWndResizerEx::SetMinimumSize(LPCTSTR panelName, CSize& size)
{
    CPanel* panel = FindPanelByName(panelName);
    return panel != nullptr && panel->SetMinSize(size);
}

BOOL CWndResizerEx::SetMinimumSize(UINT panelID, CSize& size)
{
    CPanel* panel = GetUIPanel(panelID);
    return panel != nullptr && panel->SetMinSize(size);
}

BOOL CWndResizerEx::SetMaximumSize(LPCTSTR panelName, CSize& size)
{
    CPanel* panel = FindPanelByName(panelName);
    return panel != nullptr && panel->SetMaxSize(size);
}

BOOL CWndResizerEx::SetMaximumSize(UINT panelID, CSize& size)
{
    return SetMaximumSize(IdToName(panelID), size);
}

BOOL CWndResizerEx::GetMinimumSize(LPCTSTR panelName, CSize& size)
{
    return WithPanel(FindPanelByName(panelName), [&](CPanel& panel) { size = panel.MinSize; });
}

BOOL CWndResizerEx::GetMinimumSize(UINT panelID, CSize& size)
{
    return GetMinimumSize(IdToName(panelID), size);
}

BOOL CWndResizerEx::GetMaximumSize(LPCTSTR panelName, CSize& size)
{
    return WithPanel(FindPanelByName(panelName), [&](CPanel& panel) { size = panel.MaxSize; });
}

BOOL CWndResizerEx::GetMaximumSize(UINT panelID, CSize& size)
{
    return GetMaximumSize(IdToName(panelID), size);
}

// ---------------------------------------------------------------- split containers

CWndResizerEx::CSplitContainer* CWndResizerEx::CreateSplitContainerImpl(CPanel* pPanelA, CPanel* pPanelB)
{
    if (pPanelA == nullptr || pPanelB == nullptr || dynamic_cast<CSplitPanel*>(pPanelA) != nullptr ||
        dynamic_cast<CSplitPanel*>(pPanelB) != nullptr)
        return nullptr;
    CRect common;
    if (common.IntersectRect(pPanelA, pPanelB))
        return nullptr;
    int type = 0;
    if (pPanelA->right < pPanelB->left)
        type = 1;
    else if (pPanelA->bottom < pPanelB->top)
        type = 2;
    else
        return nullptr;
    // Both must leave their parents, or neither: a refused split leaves the tree as it was.
    const KqLayout::TreePlace<CPanel> placeA = KqLayout::PlaceOf(pPanelA);
    if (placeA.parent != nullptr && !placeA.parent->RemoveChild(pPanelA))
        return nullptr;
    if (pPanelB->Parent != nullptr && !pPanelB->Parent->RemoveChild(pPanelB))
    {
        KqLayout::PutBack(pPanelA, placeA);
        return nullptr;
    }
    return new CSplitContainer(new CSplitPanel(pPanelA), new CSplitPanel(pPanelB), type);
}

BOOL CWndResizerEx::AddSplitContainer(LPCTSTR splitContainerName, CPanel* pPanelA, CPanel* pPanelB)
{
    // The root cannot leave the place that the new container would be added to.
    if (pPanelA == nullptr || pPanelB == nullptr || pPanelA == pPanelB || pPanelA == &m_pRootPanel ||
        pPanelB == &m_pRootPanel)
        return FALSE;
    CSplitContainer* container = CreateSplitContainerImpl(pPanelA, pPanelB);
    if (container == nullptr)
        return FALSE;
    container->Name = splitContainerName;
    return m_pRootPanel.AddChild(container);
}

template <class KeyA, class KeyB> BOOL CWndResizerEx::SplitByKeys(LPCTSTR splitContainerName, KeyA a, KeyB b)
{
    if (FindPanelByName(splitContainerName) != nullptr)
        return FALSE;
    // The second panel is looked up (and a control's panel made) only once the first is there.
    CPanel* first = PanelOf(a);
    return first != nullptr && first != &m_pRootPanel &&
           AddSplitContainer(splitContainerName, first, PanelOf(b));
}

BOOL CWndResizerEx::CreateSplitContainer(LPCTSTR splitContainerName, LPCTSTR panelNameA, LPCTSTR panelNameB)
{
    return SplitByKeys(splitContainerName, panelNameA, panelNameB);
}

BOOL CWndResizerEx::CreateSplitContainer(LPCTSTR splitContainerName, LPCTSTR panelNameA, UINT panelIDB)
{
    return SplitByKeys(splitContainerName, panelNameA, panelIDB);
}

BOOL CWndResizerEx::CreateSplitContainer(LPCTSTR splitContainerName, UINT panelIDA, UINT panelIDB)
{
    return SplitByKeys(splitContainerName, panelIDA, panelIDB);
}

BOOL CWndResizerEx::CreateSplitContainer(LPCTSTR splitContainerName, UINT panelIDA, LPCTSTR panelNameB)
{
    return SplitByKeys(splitContainerName, panelIDA, panelNameB);
}

BOOL CWndResizerEx::SetSplitterPosition(LPCTSTR splitContainerName, UINT position)
{
    CSplitContainer* container = FindSplitContainer(splitContainerName);
    if (container == nullptr)
        return FALSE;
    container->SetSplitterPosition(static_cast<int>(position));
    ResizeUI(container);
    return TRUE;
}

BOOL CWndResizerEx::GetSplitterPosition(LPCTSTR splitContainerName, UINT& position)
{
    return WithPanel(FindSplitContainer(splitContainerName), [&](CSplitContainer& container)
                     { position = static_cast<UINT>(container.GetSplitterPosition()); });
}

// ---------------------------------------------------------------- panels

BOOL CWndResizerEx::CreatePanel(UINT uID)
{
    if (FindPanelByName(IdToName(uID)) != nullptr)
        return FALSE;
    CUIPanel* panel = CreateUIPanel(uID);
    if (panel == nullptr)
        return FALSE;
    panel->m_bOle = TRUE;
    return m_pRootPanel.AddChild(panel);
}

template <class Panel> Panel* CWndResizerEx::MakeNamedPanel(LPCTSTR panelName, const CRect* prcPanel)
{
    if (prcPanel == nullptr || FindPanelByName(panelName) != nullptr || m_pHookedWnd == nullptr)
        return nullptr;
    auto* panel = new Panel(prcPanel);
    panel->Name = panelName;
    if (m_pRootPanel.AddChild(panel))
        return panel;
    delete panel;
    return nullptr;
}

template <class Panel> BOOL CWndResizerEx::AddNamedPanel(LPCTSTR panelName, const CRect* prcPanel)
{
    return MakeNamedPanel<Panel>(panelName, prcPanel) != nullptr;
}

template <class Panel>
BOOL CWndResizerEx::AddNamedPanel(LPCTSTR panelName, const CUIntArray* parrID, BOOL bSetAsChildren)
{
    if (parrID == nullptr || parrID->GetSize() == 0 || m_pHookedWnd == nullptr)
        return FALSE;
    CRect area(0, 0, 0, 0);
    for (INT_PTR i = 0; i < parrID->GetSize(); ++i)
    {
        CWnd* control = m_pHookedWnd->GetDlgItem(parrID->GetAt(i));
        if (control == nullptr)
            return FALSE;
        const CRect rc = KqLayout::ControlRectIn(*m_pHookedWnd, *control);
        if (i == 0)
            area = rc;
        else
            area.UnionRect(&area, &rc);
    }
    // The controls move into the panel just made: its name may find nothing (an empty one) or another panel.
    Panel* panel = MakeNamedPanel<Panel>(panelName, &area);
    if (panel == nullptr)
        return FALSE;
    if (!bSetAsChildren)
        return TRUE;
    for (INT_PTR i = 0; i < parrID->GetSize(); ++i)
    {
        const UINT id = parrID->GetAt(i);
        if (FindPanelByName(IdToName(id)) != nullptr || !panel->AddChild(GetUIPanel(id)))
        {
            m_pRootPanel.RemoveChild(panel);
            delete panel;
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CWndResizerEx::CreatePanel(LPCTSTR panelName, const CRect* prcPanel)
{
    return AddNamedPanel<CPanel>(panelName, prcPanel);
}

BOOL CWndResizerEx::CreatePanel(LPCTSTR panelName, const CUIntArray* parrID, BOOL bSetAsChildren)
{
    return AddNamedPanel<CPanel>(panelName, parrID, bSetAsChildren);
}

BOOL CWndResizerEx::CreateFlowLayoutPanel(LPCTSTR panelName, const CRect* prcPanel)
{
    return AddNamedPanel<CFlowLayoutPanel>(panelName, prcPanel);
}

BOOL CWndResizerEx::CreateFlowLayoutPanel(LPCTSTR panelName, const CUIntArray* parrID, BOOL bSetAsChildren)
{
    return AddNamedPanel<CFlowLayoutPanel>(panelName, parrID, bSetAsChildren);
}

BOOL CWndResizerEx::SetFlowDirection(LPCTSTR flowPanelName, short direction)
{
    return WithPanel(FindFlowPanel(flowPanelName), [&](CFlowLayoutPanel& flow)
                     { flow.SetFlowDirection(direction == 1 ? FLOW_LEFT_TO_RIGHT : FLOW_TOP_TO_BOTTOM); });
}

BOOL CWndResizerEx::GetFlowDirection(LPCTSTR flowPanelName, short& direction)
{
    return WithPanel(FindFlowPanel(flowPanelName), [&](CFlowLayoutPanel& flow)
                     { direction = flow.GetFlowDirection() == FLOW_LEFT_TO_RIGHT ? 1 : 2; });
}

BOOL CWndResizerEx::SetFlowItemSpacingX(LPCTSTR flowPanelName, int nSpace)
{
    return WithPanel(FindFlowPanel(flowPanelName),
                     [&](CFlowLayoutPanel& flow) { flow.SetItemSpacingX(nSpace); });
}

BOOL CWndResizerEx::GetFlowItemSpacingX(LPCTSTR flowPanelName, int& nSpace)
{
    return WithPanel(FindFlowPanel(flowPanelName),
                     [&](CFlowLayoutPanel& flow) { nSpace = flow.GetItemSpacingX(); });
}

BOOL CWndResizerEx::SetFlowItemSpacingY(LPCTSTR flowPanelName, int nSpace)
{
    return WithPanel(FindFlowPanel(flowPanelName),
                     [&](CFlowLayoutPanel& flow) { flow.SetItemSpacingY(nSpace); });
}

BOOL CWndResizerEx::GetFlowItemSpacingY(LPCTSTR flowPanelName, int& nSpace)
{
    return WithPanel(FindFlowPanel(flowPanelName),
                     [&](CFlowLayoutPanel& flow) { nSpace = flow.GetItemSpacingY(); });
}
