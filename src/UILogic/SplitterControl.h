// A thin bar between two areas of a dialog that the user drags with the mouse. While the button is
// held a tracking line follows the pointer on the screen; on release the bar moves there and tells
// its owner how far with WM_NOTIFY, and goes back when the owner answers SPLITTER_REFUSED.
#pragma once

#include <afxwin.h>

/// Notification code of a moved bar (WM_USER + 1).
constexpr UINT SPLITTER_MOVED = WM_USER + 1;
/// The owner's answer that sends the bar back where it was.
constexpr LRESULT SPLITTER_REFUSED = 2;

/// Sent by pointer with WM_NOTIFY: the standard header and the distance the bar moved (positive to
/// the right or down), in pixels.
struct SplitterNotify
{
    NMHDR hdr;
    int delta;
};

/// Wraps an existing static control of the dialog (subclass it, then call Create).
class AFX_EXT_CLASS CSplitterControl : public CStatic
{
public:
    enum
    {
        SPS_VERTICAL = 1,   ///< moves left and right
        SPS_HORIZONTAL = 2, ///< moves up and down
    };
    /// Flags of ChangeWidth and ChangeHeight: which edge moves.
    enum : DWORD
    {
        CW_LEFTALIGN = 1,
        CW_RIGHTALIGN = 2,
        CW_TOPALIGN = 3,
        CW_BOTTOMALIGN = 4,
    };

    CSplitterControl();
    ~CSplitterControl() override;

    /// Configures the bar's existing window: vertical when rect is narrower than high, cut to 5
    /// pixels across, moved there, given the style bits with SS_NOTIFY and the parent. The range
    /// starts at the bar's own centre: set one before it can be dragged. nID is not used.
    void Create(DWORD dwStyle, const CRect& rect, CWnd* pParent, UINT nID);
    /// Limits of the tracking position in the parent's client coordinates.
    void SetRange(int nMin, int nMax);
    /// nRoot negative: the bar's centre along its moving axis.
    void SetRange(int nSubtraction, int nAddition, int nRoot);
    int GetStyle() const { return m_nType; }
    /// Returns the previous style.
    int SetStyle(int nStyle);

    /// Each acts on a window that has a parent, in the parent's client coordinates.
    static void ChangeWidth(CWnd* pWnd, int dx, DWORD dwFlag = CW_LEFTALIGN);
    static void ChangeHeight(CWnd* pWnd, int dy, DWORD dwFlag = CW_TOPALIGN);
    /// Moves the window dx to the left and dy down.
    static void ChangePos(CWnd* pWnd, int dx, int dy);

protected:
    /// The tracking line on a screen device context at the stored position; drawing it twice removes it.
    virtual void DrawLine(CDC* pDC, int x, int y);
    void MoveWindowTo(CPoint pt);

    afx_msg void OnPaint();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    BOOL m_bIsPressed = FALSE;
    int m_nType = SPS_VERTICAL;
    int m_nX = 0;
    int m_nY = 0;
    int m_nMin = -1;
    int m_nMax = -1;
    int m_nSavePos = 0;

private:
    bool Vertical() const { return m_nType == SPS_VERTICAL; }
    /// The bar's centre along its moving axis, in the parent's client coordinates.
    int CentreInParent() const;
    void DrawTrackingLine();
    static void MoveInParent(CWnd* pWnd, void (*change)(CRect&, int, DWORD), int amount, DWORD flag);
};
