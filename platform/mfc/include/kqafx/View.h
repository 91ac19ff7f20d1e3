// Views: a window that draws in OnDraw, a view that scrolls over a larger logical area, and a form
// view whose area is a dialog template's controls.
#pragma once

#include "Dialog.h"

/// A window that paints itself through OnDraw.
class AFX_CORE_API CView : public CWnd
{
    DECLARE_DYNAMIC(CView)
public:
    /// Draws the view's content; nothing here.
    virtual void OnDraw(CDC* pDC);

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};

/// A view over an area larger than its window: scroll bars appear while the area does not fit,
/// and scrolling moves the window's content and children.
class AFX_CORE_API CScrollView : public CView
{
    DECLARE_DYNAMIC(CScrollView)
public:
    /// Asks SetScrollSizes for the default page (a tenth of the area) or line (a tenth of a page).
    static const SIZE sizeDefault;

    /// The area in the mapping mode's logical units; shows or hides the scroll bars at once.
    void SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage = sizeDefault,
                        const SIZE& sizeLine = sizeDefault);
    /// The whole area in device units.
    CSize GetTotalSize() const { return m_totalDev; }

protected:
    int m_nMapMode = MM_TEXT;
    CSize m_totalDev{0, 0};
    CSize m_pageDev{0, 0};
    CSize m_lineDev{0, 0};

    /// Shows a scroll bar for each direction in which the area exceeds the client size.
    void UpdateBars();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    DECLARE_MESSAGE_MAP()

private:
    void ScrollBy(int bar, UINT code);
};

/// A view made from a dialog template, which must have the WS_CHILD style. Its scroll area starts
/// as the template's size.
class AFX_CORE_API CFormView : public CScrollView
{
    DECLARE_DYNAMIC(CFormView)
public:
    explicit CFormView(UINT nIDTemplate);

    /// Creates the form inside pParentWnd at rect with identifier nID; the class and window names
    /// are those of the template. FALSE when the template is missing or is not a child template (the
    /// object untouched), or when the window fails, as a failed CWnd::CreateEx does.
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd, UINT nID, void* pContext = nullptr) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    LPCTSTR m_lpszTemplateName;
};
