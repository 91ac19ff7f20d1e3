// Frame windows: a top-level window whose edges hold docked control bars around one client pane, and
// the small tool-window frame in which a bar floats.
#pragma once

#include "Wnd.h"

#include <vector>

class CControlBar;

/// Bar styles: where a bar sits and may dock, and whether it floats.
constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
constexpr DWORD CBRS_LEFT = CBRS_ALIGN_LEFT;
constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP;
constexpr DWORD CBRS_RIGHT = CBRS_ALIGN_RIGHT;
constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM;
constexpr DWORD CBRS_ORIENT_HORZ = CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM;
constexpr DWORD CBRS_ORIENT_VERT = CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT;
constexpr DWORD CBRS_FLOATING = 0x0001;

/// Identifiers of the frame's four docking sides, for DockControlBar.
constexpr UINT AFX_IDW_DOCKBAR_TOP = 0xE81B;
constexpr UINT AFX_IDW_DOCKBAR_LEFT = 0xE81C;
constexpr UINT AFX_IDW_DOCKBAR_RIGHT = 0xE81D;
constexpr UINT AFX_IDW_DOCKBAR_BOTTOM = 0xE81E;
/// The child that receives the room the docked bars leave.
constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;

/// A frame window. It keeps the control bars created in it; the docked ones are laid out along its
/// edges on every size change (RecalcLayout), the floating ones live in their own mini frames, owned
/// by this frame. Make a frame with new: it deletes itself when its window is destroyed.
class AFX_CORE_API CFrameWnd : public CWnd
{
    DECLARE_DYNAMIC(CFrameWnd)
public:
    static const CRect rectDefault;

    CFrameWnd() = default;
    ~CFrameWnd() override;

    /// A null class name takes the frame class of this layer. FALSE when the window could not be made.
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                        const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr,
                        LPCTSTR lpszMenuName = nullptr, DWORD dwExStyle = 0, void* pContext = nullptr);

    /// The sides (CBRS_ALIGN_* bits) on which bars may dock.
    void EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle; }
    /// Docks the bar on the side nDockBarID names (0: the side its style names, else the first side
    /// both allow). A floating bar comes back from its mini frame. Does nothing for a bar that is not
    /// one of this frame's or that no allowed side fits.
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0);
    /// Moves the bar into a mini frame whose top-left corner is point (screen coordinates), sized
    /// from the bar's dynamic layout. dwStyle names the bar's orientation there (CBRS_ALIGN_* bits).
    void FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle = CBRS_ALIGN_TOP);
    /// Places the visible docked bars along the edges (top and bottom ones first, across the whole
    /// width) and gives the room left to the AFX_IDW_PANE_FIRST child.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    /// The client rectangle less the docked bars, as of the last RecalcLayout.
    CRect GetPaneRect() const { return m_rectPane; }

    /// Called by the bars themselves as they are made and destroyed.
    void AddControlBar(CControlBar* pBar);
    void RemoveControlBar(CControlBar* pBar);
    /// The bar with the given control identifier, or null.
    CControlBar* GetControlBar(UINT nID) const;

protected:
    DWORD m_dwDockStyle = 0;
    std::vector<CControlBar*> m_listControlBars;
    CRect m_rectPane;

    void PostNcDestroy() override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};

/// The tool window in which one control bar floats: its client area is the bar. Made by
/// CFrameWnd::FloatControlBar and deleted with its window.
class AFX_CORE_API CMiniFrameWnd : public CWnd
{
    DECLARE_DYNAMIC(CMiniFrameWnd)
public:
    /// Owned by pOwner; client area sized to clientSize at point (screen coordinates).
    BOOL Create(CWnd* pOwner, LPCTSTR lpszTitle, CPoint point, CSize clientSize);
    /// Resizes the window so that its client area is clientSize.
    void SetClientSize(CSize clientSize);

protected:
    void PostNcDestroy() override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()
};
