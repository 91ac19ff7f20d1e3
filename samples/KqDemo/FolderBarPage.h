// The folder bar page: two folder bars side by side, one in large-icon view with a selected item and one
// in small-icon view with a separator item, showing another folder and logging what they report.
#pragma once

#include "DemoPage.h"

#include <UILogic/GfxOutBarCtrl.h>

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

    CGfxOutBarCtrl m_large;
    CGfxOutBarCtrl m_small;
    CImageList m_largeIcons;
    CImageList m_smallIcons;
    CListBox m_log;
    CFont m_font;
};
