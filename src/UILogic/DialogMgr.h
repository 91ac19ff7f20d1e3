// A dialog whose size limits come from its pane tree, with an optional size grip in the bottom-right
// corner and a placement remembered in the application profile.
#pragma once

#include "LayoutMgr.h"

#include <Dialog_Common.h>

/// A client dialog derives from it, builds its tree in OnInitDialog (allocated with new, stored in
/// m_pRootPane before calling this OnInitDialog) and overrides Layout to hand the rectangle to the
/// root pane. The tree is freed when the window goes, however it is destroyed.
class AFX_EXT_CLASS CDialogMgr : public CDialog_Common, protected CLayoutMgr
{
    DECLARE_DYNAMIC(CDialogMgr)

public:
    /// A null or empty section: no placement is loaded or saved.
    CDialogMgr(UINT nIDTemplate, CWnd* pParent = nullptr, LPCTSTR lpszSection = nullptr,
               bool bGripper = true);
    ~CDialogMgr() override;

    /// Loads the placement (with a section), then creates the grip. Always TRUE.
    BOOL OnInitDialog() override;
    /// Saves the placement and frees the tree before the window goes.
    BOOL DestroyWindow() override;

protected:
    CStatic m_StatGripper;
    CBitmap m_bmpGripper;
    bool m_bGripper;

    /// The client rectangle, raised above the grip when it is shown.
    CRect GetRect() override;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    void CreateGripper();
    /// Saves and frees the tree once, whichever way the window is destroyed.
    void ReleaseLayout();
    bool m_bLayoutReleased = false;
};
