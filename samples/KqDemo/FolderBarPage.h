// The folder bar page: two folder bars side by side, one in large-icon view with a selected item and an
// item under a pressed button, one in small-icon view with a separator item and a hovered item, and a log
// of what they report.
#pragma once

#include "DemoPage.h"

#include <UILogic/GfxOutBarCtrl.h>

/// A bar that can show an item's hover frame, plain or pressed, as the mouse would leave it.
class CDemoFolderBar : public CGfxOutBarCtrl
{
public:
    void ShowHover(int item, bool pressed);
};

class CFolderBarPage : public CDemoPage
{
public:
    BOOL CreatePage(CWnd* shell, const CRect& area, UINT id) override;
    void Start() override;

protected:
    afx_msg LRESULT OnBarNotify(WPARAM code, LPARAM record);
    afx_msg void OnTimer(UINT_PTR id);
    DECLARE_MESSAGE_MAP()

private:
    void FillBar(CGfxOutBarCtrl& bar);

    CDemoFolderBar m_large;
    CDemoFolderBar m_small;
    CImageList m_largeIcons;
    CImageList m_smallIcons;
    CListBox m_log;
    CFont m_font;
};
