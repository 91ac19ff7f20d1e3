// The hint window: a small pop-up with a line of text near the pointer.
#pragma once

#include <afxwin.h>

#include "UGDefine.h"

class UG_CLASS_DECL CUGHint : public CWnd
{
public:
    /// Creates the hidden pop-up, owned by `owner`.
    BOOL Create(CWnd* owner);
    /// Shows the text below and right of a screen point, sized to fit.
    void Show(LPCTSTR text, CPoint screen);
    void Hide();
    const CString& GetText() const { return m_text; }

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

    CString m_text;
};
