// Control bars: windows that live along a frame's edges or float in a mini frame and size themselves
// for where they are, and the dialog bar, a bar made from a dialog template.
#pragma once

#include "FrameWnd.h"

/// Modes of CalcDynamicLayout.
constexpr DWORD LM_STRETCH = 0x01;  ///< take the whole length offered
constexpr DWORD LM_HORZ = 0x02;     ///< lie horizontally
constexpr DWORD LM_HORZDOCK = 0x08; ///< docked on the top or bottom edge
constexpr DWORD LM_VERTDOCK = 0x10; ///< docked on the left or right edge

/// A length meaning "as long as the side allows" in a stretched layout.
constexpr int AFX_BAR_STRETCH = 32767;

/// A bar in a frame window: docked along one of its edges or floating in a mini frame.
class AFX_CORE_API CControlBar : public CWnd
{
    DECLARE_DYNAMIC(CControlBar)
public:
    ~CControlBar() override;

    /// The size the bar wants: its default size, with the length along the side (bHorz: the top or
    /// bottom one) replaced by AFX_BAR_STRETCH when bStretch is set.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    /// The size for a mode of LM_* bits; nLength is a hint, -1 for none. Here: CalcFixedLayout with
    /// the mode's stretch and orientation.
    virtual CSize CalcDynamicLayout(int nLength, DWORD dwMode);

    /// The sides (CBRS_ALIGN_* bits) on which the bar may dock; 0: it never docks again once floated.
    void EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY; }
    BOOL IsFloating() const { return (m_dwStyle & CBRS_FLOATING) != 0; }
    /// The frame the bar belongs to (docked or floating), null once that frame is gone.
    CFrameWnd* GetDockingFrame() const { return m_pDockSite; }
    /// The mini frame while the bar floats, else null.
    CMiniFrameWnd* GetFloatingFrame() const { return m_pMiniFrame; }

protected:
    DWORD m_dwStyle = 0;
    DWORD m_dwDockStyle = 0;
    CFrameWnd* m_pDockSite = nullptr;
    CMiniFrameWnd* m_pMiniFrame = nullptr;
    CSize m_sizeDefault{0, 0};

    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    friend class CFrameWnd;
    /// The frame is going: the bar forgets it.
    void DetachFromFrame();
};

/// A bar whose window and controls come from a dialog template (found along the resource chain; the
/// template must have WS_CHILD). Its default size is the template's.
class AFX_CORE_API CDialogBar : public CControlBar
{
    DECLARE_DYNAMIC(CDialogBar)
public:
    /// Creates the bar in pParentWnd, normally a frame, which then lays it out along the side that the
    /// CBRS_ALIGN_* bits of nStyle name. FALSE when the template is missing or not a child template (the
    /// object untouched), or when the window fails, as a failed CWnd::CreateEx does.
    virtual BOOL Create(CWnd* pParentWnd, LPCTSTR lpszTemplateName, UINT nStyle, UINT nID);
    virtual BOOL Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID);
};
