// The tri-state tree.
#include "KqBaseCls/controls/KqMutiTreeCtrl.h"

#include "ControlImagesRes.h"

#include <vector>

namespace
{

constexpr int kStateImageSize = 16;
constexpr int kStateImageCount = 3;
constexpr UINT kStateIcons[kStateImageCount] = {IDI_KQ_TREE_UNCHECKED, IDI_KQ_TREE_CHECKED,
                                                IDI_KQ_TREE_PARTIAL};
constexpr UINT kToggleHits = TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON;
constexpr const wchar_t* kFixedBranch = L"模板支架";

/// The state icon from the first module of the resource chain that holds it; the caller destroys it.
HICON LoadStateIcon(UINT id)
{
    const HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCE(id), RT_GROUP_ICON);
    return static_cast<HICON>(
        ::LoadImageW(module, MAKEINTRESOURCE(id), IMAGE_ICON, kStateImageSize, kStateImageSize, 0));
}

} // namespace

BEGIN_MESSAGE_MAP(CKqMutiTreeCtrl, CTreeCtrl)
    ON_WM_LBUTTONDOWN()
    ON_NOTIFY_REFLECT(TVN_SELCHANGED, OnSelchanged)
    ON_MESSAGE(TVM_DELETEITEM, OnDeleteItem)
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

CKqMutiTreeCtrl::CKqMutiTreeCtrl()
    : m_bStateImages(FALSE), m_bBulkReady(FALSE), m_hLastClicked(nullptr), m_hStateWindow(nullptr)
{
}

void CKqMutiTreeCtrl::ResetWindowState(HWND window)
{
    m_hStateWindow = window;
    m_bStateImages = FALSE;
    m_bBulkReady = FALSE;
    m_hLastClicked = nullptr;
}

void CKqMutiTreeCtrl::FollowWindow()
{
    if (m_hStateWindow != m_hWnd)
        ResetWindowState(m_hWnd);
}

void CKqMutiTreeCtrl::SetMutiTreeState()
{
    FollowWindow();
    if (m_bStateImages)
        return;
    // The list outlives a window: one that the object let go without destroying may still show it.
    if (!m_imageList.GetSafeHandle())
    {
        m_imageList.Create(kStateImageSize, kStateImageSize, 0, kStateImageCount, kStateImageCount);
        for (UINT id : kStateIcons)
            if (HICON icon = LoadStateIcon(id))
            {
                m_imageList.Add(icon);
                ::DestroyIcon(icon);
            }
    }
    SendMessage(TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(m_imageList.GetSafeHandle()));
    m_bStateImages = TRUE;
    m_bBulkReady = TRUE;
}

HTREEITEM CKqMutiTreeCtrl::InsertOwnItem(HTREEITEM parent, CString text, DWORD_PTR data)
{
    FollowWindow();
    if (!m_bStateImages)
        SetMutiTreeState();
    HTREEITEM item = InsertItem(text, eUnchecked, eUnchecked, parent, TVI_LAST);
    if (item)
        SetItemData(item, data);
    return item;
}

void CKqMutiTreeCtrl::SetState(HTREEITEM item, int state)
{
    TVITEMW tv{};
    tv.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    tv.hItem = item;
    tv.iImage = state;
    tv.iSelectedImage = state;
    SetItem(&tv);
}

CKqMutiTreeCtrl::ESelectStatus CKqMutiTreeCtrl::GetMutiTreeItemState(HTREEITEM item) const
{
    int image = 0, selected = 0;
    GetItemImage(item, image, selected);
    return static_cast<ESelectStatus>(image);
}

int CKqMutiTreeCtrl::SetItemSelect(HTREEITEM item, int select)
{
    const int state = select ? eChecked : eUnchecked;
    SetState(item, state);
    TravelChild(item, state);
    if (GetParentItem(item))
        TravelSiblingAndParent(item, state);
    return 1;
}

void CKqMutiTreeCtrl::SelectAllItems(int state)
{
    FollowWindow();
    if (!m_bStateImages || !m_bBulkReady)
        return;
    for (HTREEITEM root = GetRootItem(); root; root = GetNextSiblingItem(root))
    {
        SetState(root, state);
        TravelChild(root, state);
    }
}

void CKqMutiTreeCtrl::SelectVrelItems(int state)
{
    FollowWindow();
    if (!m_bStateImages || !m_bBulkReady)
        return;
    SelectAllItems(state);
    const HTREEITEM first = GetRootItem();
    if (!first)
        return;
    for (HTREEITEM child = GetChildItem(first); child; child = GetNextSiblingItem(child))
        if (GetItemText(child) == kFixedBranch)
        {
            SetState(child, eUnchecked);
            TravelChild(child, eUnchecked);
            return;
        }
}

void CKqMutiTreeCtrl::TravelChild(HTREEITEM item, int state)
{
    for (HTREEITEM child = GetChildItem(item); child; child = GetNextSiblingItem(child))
    {
        SetState(child, state);
        TravelChild(child, state);
    }
}

void CKqMutiTreeCtrl::TravelSiblingAndParent(HTREEITEM item, int state)
{
    bool differs = false;
    for (HTREEITEM s = GetNextSiblingItem(item); s && !differs; s = GetNextSiblingItem(s))
        differs = GetMutiTreeItemState(s) != state;
    for (HTREEITEM s = GetPrevSiblingItem(item); s && !differs; s = GetPrevSiblingItem(s))
        differs = GetMutiTreeItemState(s) != state;
    const HTREEITEM parent = GetParentItem(item);
    if (!differs)
    {
        if (parent)
        {
            SetState(parent, state);
            TravelSiblingAndParent(parent, state);
        }
        return;
    }
    for (HTREEITEM up = parent; up; up = GetParentItem(up))
        SetState(up, ePartial);
}

bool CKqMutiTreeCtrl::ApplyRange(HTREEITEM clicked, UINT direction, int state)
{
    std::vector<HTREEITEM> between;
    for (HTREEITEM s = GetNextItem(clicked, direction); s; s = GetNextItem(s, direction))
    {
        if (s == m_hLastClicked)
        {
            for (HTREEITEM item : between)
                SetItemSelect(item, state);
            return true;
        }
        between.push_back(s);
    }
    return false;
}

void CKqMutiTreeCtrl::DoChooseMulti(HTREEITEM clicked)
{
    if (ItemHasChildren(clicked))
        return;
    const int state = GetMutiTreeItemState(m_hLastClicked) == eChecked ? eChecked : eUnchecked;
    if (!ApplyRange(clicked, TVGN_NEXT, state))
        ApplyRange(clicked, TVGN_PREVIOUS, state);
}

void CKqMutiTreeCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    FollowWindow();
    UINT hitFlags = 0;
    const HTREEITEM hit = HitTest(point, &hitFlags);
    if (m_bStateImages && hit && (hitFlags & kToggleHits))
    {
        const int state = GetMutiTreeItemState(hit) == eChecked ? eUnchecked : eChecked;
        SetState(hit, state);
        TravelChild(hit, state);
        if (GetParentItem(hit))
            TravelSiblingAndParent(hit, state);
        // The high bit says the key is down now; the low bit alone only that it was pressed lately.
        const SHORT shift = ::GetAsyncKeyState(VK_SHIFT);
        if (m_hLastClicked && m_hLastClicked != hit && shift != 0 && shift != 1)
            DoChooseMulti(hit);
    }
    m_hLastClicked = hit;
    CTreeCtrl::OnLButtonDown(nFlags, point);
}

void CKqMutiTreeCtrl::OnSelchanged(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
}

LRESULT CKqMutiTreeCtrl::OnDeleteItem(WPARAM, LPARAM lParam)
{
    // The handle of a deleted item may come back for a new one, so the last clicked item must not
    // outlive its own deletion or that of an ancestor (TVI_ROOT or null deletes every item).
    const auto doomed = reinterpret_cast<HTREEITEM>(lParam);
    const bool everything = doomed == nullptr || doomed == TVI_ROOT;
    for (HTREEITEM up = m_hLastClicked; up; up = GetParentItem(up))
        if (everything || up == doomed)
        {
            m_hLastClicked = nullptr;
            break;
        }
    return Default();
}

void CKqMutiTreeCtrl::OnNcDestroy()
{
    ResetWindowState(nullptr);
    CTreeCtrl::OnNcDestroy();
}
