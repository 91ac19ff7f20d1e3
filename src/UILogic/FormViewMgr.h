// A form view whose size limits come from its pane tree and which never scrolls: its scroll area is
// always its own size.
#pragma once

#include "LayoutMgr.h"

/// A client view derives from it, stores its tree (made with new) in m_pRootPane once the form
/// exists, and overrides Layout. The tree is freed with the object; no placement is kept.
class AFX_EXT_CLASS CFormViewMgr : public CFormView, public CLayoutMgr
{
    DECLARE_DYNAMIC(CFormViewMgr)

public:
    /// The section is kept for the manager, though a form view never loads or saves a placement.
    explicit CFormViewMgr(UINT nIDTemplate, LPCTSTR lpszSection = nullptr);
    ~CFormViewMgr() override;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    DECLARE_MESSAGE_MAP()
};
