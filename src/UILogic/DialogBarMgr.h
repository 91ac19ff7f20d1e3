// A dialog bar whose size, docked or floating, comes from its pane tree.
#pragma once

#include "LayoutMgr.h"

#include <afxext.h>

/// A client bar derives from it, builds its tree in Initialize (or before the bar is first laid out;
/// allocated with new and stored in m_pRootPane) and overrides Layout to hand the rectangle to the
/// root pane. The tree is freed when the bar's window goes, however it is destroyed.
class AFX_EXT_CLASS CDialogBarMgr : public CDialogBar, protected CLayoutMgr
{
public:
    /// Root borders 0 and 0; no placement is kept.
    CDialogBarMgr();
    ~CDialogBarMgr() override;

    /// The bar's size for the mode: the dialog bar's own size, kept within the tree's smallest and
    /// largest size (the bar's frame included). Calls Initialize first, once.
    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;
    /// Called once, by the first CalcDynamicLayout; FALSE here. Its result is not used.
    virtual int Initialize();

protected:
    bool m_bInitialized = false;

    /// The client rectangle, 4 pixels inside on every side while the bar floats.
    CRect GetRect() override;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};
