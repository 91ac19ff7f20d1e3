// A rich-edit control with a Chinese context menu on the right button.
#pragma once

#include <afxcmn.h>

/// A rich-edit control whose right button opens a menu of undo, cut, copy, paste and select all, each
/// enabled only when its action is possible; the chosen command acts on the control itself.
class AFX_EXT_CLASS CKQRichEditCtrl : public CRichEditCtrl
{
public:
    enum : UINT
    {
        ID_UNDO = 7003,
        ID_CUT = 7004,
        ID_COPY = 7005,
        ID_PASTE = 7006,
        ID_SELECTALL = 7008
    };

    /// The control's options, or 0 without a window.
    long GetOptions() const;
    /// 1 when the options hold ECO_READONLY, else 0.
    int GetReadOnly() const;

protected:
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnUndo();
    afx_msg void OnCut();
    afx_msg void OnCopy();
    afx_msg void OnPaste();
    afx_msg void OnSelectall();
    DECLARE_MESSAGE_MAP()
};
