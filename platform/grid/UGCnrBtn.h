// The corner button where the two headings meet.
#pragma once

#include <afxwin.h>

#include "UGDefine.h"

class CUGCtrl;

/// Draws the corner cell (-1, -1) and reports clicks to the control's corner-button slots.
class UG_CLASS_DECL CUGCnrBtn : public CWnd
{
public:
    void SetOwner(CUGCtrl* ctrl) { m_ctrl = ctrl; }

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg void OnRButtonUp(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

    CUGCtrl* m_ctrl = nullptr;
    BOOL m_pressed = FALSE;
};
