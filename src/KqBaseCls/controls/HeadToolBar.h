// A small tool bar of up to four icon buttons at the right end of a static control.
#pragma once

#include <ShadeButtonST.h>

#include <afxcmn.h>

/// Turns a static control (for example in the heading strip above a list) into a tool bar with new,
/// delete, move-up and move-down buttons at its right end, each with a tooltip. A click sends the
/// owner (else the parent) WM_COMMAND with wParam = MAKEWPARAM(the bar's control identifier, the
/// button's identifier) and lParam = the bar's window, so one owner can serve several bars. The buttons
/// follow the bar's size, enabled state and visibility. Set the two flags, then call Initialize once
/// after the bar's window exists.
class AFX_EXT_CLASS CHeadToolBar : public CStatic
{
public:
    enum : UINT
    {
        ID_BUTTON_NEW = 10235,
        ID_BUTTON_DELETE = 10236,
        ID_BUTTON_UP = 10237,
        ID_BUTTON_DOWN = 10238
    };
    static constexpr int kButtonCount = 4;

    CHeadToolBar();

    /// Builds the bar. Non-zero on success; 0 when the picture cannot be loaded or does not hold
    /// exactly four images (the tooltip control then exists and no button does).
    int Initialize();
    BOOL PreTranslateMessage(MSG* pMsg) override;

    bool m_bShowUpDown;    ///< false: no move-up and move-down buttons
    bool m_bShowNewDelete; ///< false: no new and delete buttons

    /// The slot of each button in the bar's client area, empty for a button without a window.
    const CRect& ButtonRect(int index) const { return m_rcButtons[index]; }
    CShadeButtonST& Button(int index) { return m_buttons[index]; }

protected:
    /// Draws the window text in the rectangle (left edge one pixel in), one vertically centred line.
    void DrawTextW(CDC* pDC, CRect& rect);
    void MoveButtons();
    void SendCommand(UINT buttonId);

    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnPaint();
    afx_msg void OnButtonNew();
    afx_msg void OnButtonDelete();
    afx_msg void OnButtonUp();
    afx_msg void OnButtonDown();
    DECLARE_MESSAGE_MAP()

private:
    CRect m_rcButtons[kButtonCount];
    CShadeButtonST m_buttons[kButtonCount];
    CToolTipCtrl m_toolTip;
};

/// The slots of the present buttons in a client area of the given size: 22-pixel strips from the right
/// end, full height, closing up to the right; an absent button gets an empty rectangle.
AFX_EXT_API void KqHeadToolBarSlots(const CSize& client, const bool (&present)[CHeadToolBar::kButtonCount],
                                    CRect (&slots)[CHeadToolBar::kButtonCount]);
