// A tree control whose items carry a three-valued check state shown as their image.
#pragma once

#include <afxcmn.h>

/// Every item is unchecked, checked or partly checked (its image index). A click on an item's icon or
/// label toggles it, its subtree follows and its ancestors show whether all or only some of their
/// children are checked; Shift with a click on a leaf extends the last clicked leaf's state over the
/// leaves between. Until SetMutiTreeState (or the first InsertOwnItem) it is a plain tree. The
/// control swallows its own selection-change notification. The state images and the last clicked item
/// belong to one window: when the window goes, or the object takes another (Create, SubclassWindow,
/// Attach), it starts again as a plain tree with no last clicked item.
class AFX_EXT_CLASS CKqMutiTreeCtrl : public CTreeCtrl
{
public:
    enum ESelectStatus
    {
        eUnchecked = 0,
        eChecked = 1,
        ePartial = 2
    };

    CKqMutiTreeCtrl();

    /// Installs the state images (icons 7000, 7001, 7002 of the resource chain) once.
    void SetMutiTreeState();
    /// Appends an unchecked child; null when the insertion failed.
    HTREEITEM InsertOwnItem(HTREEITEM parent, CString text, DWORD_PTR data);
    ESelectStatus GetMutiTreeItemState(HTREEITEM item) const;
    /// Checks (non-zero) or clears the item and its subtree and updates its ancestors; returns 1.
    int SetItemSelect(HTREEITEM item, int select);
    /// Gives every item the state; nothing before SetMutiTreeState.
    void SelectAllItems(int state);
    /// As SelectAllItems, then clears the first child named "模板支架" of the first root with its subtree.
    void SelectVrelItems(int state);

protected:
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnSelchanged(NMHDR* pNMHDR, LRESULT* pResult);
    /// Forgets the last clicked item when it goes with the deleted one (or with every item).
    afx_msg LRESULT OnDeleteItem(WPARAM wParam, LPARAM lParam);
    /// Destroying the window deletes every item without TVM_DELETEITEM: the window's state goes too.
    afx_msg void OnNcDestroy();
    DECLARE_MESSAGE_MAP()

    void DoChooseMulti(HTREEITEM clicked);
    void TravelChild(HTREEITEM item, int state);
    void TravelSiblingAndParent(HTREEITEM item, int state);

private:
    /// Writes the state as the item's image and selected image.
    void SetState(HTREEITEM item, int state);
    /// The siblings after (TVGN_NEXT) or before (TVGN_PREVIOUS) clicked up to the last clicked item,
    /// given the range state; false when the last clicked item is not met that way.
    bool ApplyRange(HTREEITEM clicked, UINT direction, int state);
    /// Forgets the state of the window that it was kept for when the object now has another one.
    void FollowWindow();
    /// Back to a plain tree with no last clicked item, kept for the window given.
    void ResetWindowState(HWND window);

    CImageList m_imageList;
    BOOL m_bStateImages;
    BOOL m_bBulkReady;
    HTREEITEM m_hLastClicked;
    HWND m_hStateWindow; ///< the window that the flags and the last clicked item belong to
};
