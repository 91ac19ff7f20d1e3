// A tab control whose pages are dialogs: it sizes itself and its parent dialog to the largest page,
// and selecting a tab shows that page in the display area and hides the others.
#pragma once

#include <Dialog_Common.h>
#include <afxcmn.h>
#include <afxcoll.h>
#include <afxtempl.h>

/// The pages stay the client's: the control never destroys them, and they must outlive their place in it.
class AFX_EXT_CLASS CKQTabCtrl : public CTabCtrl
{
public:
    CKQTabCtrl();
    ~CKQTabCtrl() override;

    /// Returns the new tab's index, or -1 when the control refused it (the page is listed either way).
    int AddPageTab(CDialog_Common* pDialog, CString strTitle);
    /// Fits the control (at 2, 3 in its parent) and the parent dialog to the largest page and shows page 0.
    void InitTabCtrl();
    /// FALSE, changing nothing, for an index outside the pages.
    BOOL SetCurTabSel(int nIndex);
    /// Fits the control to its parent dialog's current size and lets every page lay itself out; the
    /// selected page then fills the control's display area.
    void SetSize();
    /// Forgets every page and tab; the pages are neither hidden nor destroyed.
    void Clear();

protected:
    afx_msg void OnSelchange(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

    CArray<CDialog_Common*, CDialog_Common*> m_arrPages;
    CStringArray m_arrTitles;
    int m_nPageX = 0;
    int m_nPageY = 0;
    int m_nPageWidth = 0;
    int m_nPageHeight = 0;

private:
    void KeepPlacement(const CRect& display);
    /// A listed page that is null or has no window yet is kept in its place but never touched.
    bool IsPage(INT_PTR index) const;
};
