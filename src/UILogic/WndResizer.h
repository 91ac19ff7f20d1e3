// The first and simpler panel resizer, for dialogs: anchored panels, control panels named by
// identifier or by window, split containers with a draggable bar and a classic size grip.
#pragma once

#include "PanelResizerCommon.h"

#include <afxtempl.h>
#include <afxwin.h>

/// Embedded in a dialog class and hooked once; it serves one window in its lifetime. The anchor
/// bits are those of CWndResizerEx.
class AFX_EXT_CLASS CWndResizer
{
public:
    using enum KqLayout::ResizerAnchors::Bits;

    /// A rectangle of the tree in client coordinates; owns its children and is deleted as its own type.
    class AFX_EXT_CLASS CPanel : public CRect
    {
    public:
        enum
        {
            KIND_PLAIN = 0,
            KIND_ROOT = 1,
            KIND_CREATED = 2,
            KIND_SPLITTER = 3,
            KIND_SPLIT_SIDE_BY_SIDE = 4,
            KIND_SPLIT_STACKED = 5,
            KIND_PANE = 6,
            KIND_CONTROL = 7,
        };
        CPanel();
        explicit CPanel(const CRect* prc);
        CPanel(const CPanel&) = delete;
        CPanel& operator=(const CPanel&) = delete;

        virtual void OnResized();
        /// Records the margins and appends; the caller has taken the child from its former parent.
        virtual BOOL AddChild(CPanel* prc);
        /// Virtual, so that a container deletes every child as its own kind; declared after the two
        /// operations above so that they keep the first two virtual slots.
        virtual ~CPanel();
        /// Only when strictly smaller than the maximum in both dimensions.
        BOOL SetMinSize(CSize& size);
        /// Only when strictly larger than the minimum in both dimensions.
        BOOL SetMaxSize(CSize& size);

        int Type = KIND_PLAIN;
        UINT Anchor;
        CString Name;
        CPanel* Parent;
        CList<CPanel*, CPanel*> Children;
        int LeftOffset, TopOffset, RightOffset, BottomOffset;
        CSize MinSize;
        CSize MaxSize;

    protected:
        void Init();
    };

    class AFX_EXT_CLASS CUIPanel : public CPanel
    {
    public:
        CUIPanel(const CRect* prc, UINT uID, CWnd* pHookWnd);
        CUIPanel(const CRect* prc, CWnd* pWnd, CWnd* pHookWnd);
        /// Lays out its children, then moves its control onto its rectangle.
        void OnResized() override;
        UINT m_uID;
        CWnd* m_pWnd;
        BOOL m_bUseID;
        CWnd* m_pHookWnd;
    };

    class AFX_EXT_CLASS CSplitterContainer : public CPanel
    {
    public:
        /// type KIND_SPLIT_SIDE_BY_SIDE or KIND_SPLIT_STACKED; the panes become KIND_PANE.
        CSplitterContainer(CPanel* pPanelA, CPanel* pPanelB, int type);
        void OnResized() override;
        /// Refuses a fourth child.
        BOOL AddChild(CPanel* prc) override;
        void SetSplitterPosition(int position);
        int GetSplitterPosition();
        /// Pane 1's share of the container; kept while the container has no extent.
        void UpdateRatio();
        double m_nSplitRatio = 0;
        int m_iSplitterSize;

    private:
        bool SideBySide() const { return Type == KIND_SPLIT_SIDE_BY_SIDE; }
        void LayoutChildren();
        void PlaceSplitter();
    };

    CWndResizer();
    /// Unhooks first when still hooked.
    ~CWndResizer();
    CWndResizer(const CWndResizer&) = delete;
    CWndResizer& operator=(const CWndResizer&) = delete;

    /// FALSE when this resizer ever hooked a window, or another one serves the window.
    BOOL Hook(CWnd* pParent);
    BOOL Unhook();

    BOOL SetAnchor(LPCTSTR panelName, UINT anchor);
    BOOL SetAnchor(UINT panelID, UINT anchor);
    BOOL SetAnchor(CWnd* pWnd, UINT anchor);
    /// 0 when no panel has the name.
    UINT GetAnchor(LPCTSTR panelName);
    UINT GetAnchor(UINT panelID);
    /// FALSE also when the parent is the panel itself or lies below it.
    BOOL SetParent(LPCTSTR panelName, LPCTSTR parentName);
    BOOL SetParent(CWnd* pWnd, LPCTSTR parentName);
    BOOL SetParent(UINT panelID, LPCTSTR parentName);
    BOOL SetParent(LPCTSTR panelName, UINT parentID);
    BOOL SetParent(UINT panelID, UINT parentID);
    /// Empty when the panel is missing (or is the root).
    CString GetParent(LPCTSTR panelName);
    CString GetParent(UINT panelID);
    BOOL SetMinimumSize(LPCTSTR panelName, CSize& size);
    BOOL SetMinimumSize(UINT panelID, CSize& size);
    BOOL SetMaximumSize(UINT panelID, CSize& size);
    BOOL SetMaximumSize(LPCTSTR panelName, CSize& size);
    /// (0, 0) when no panel has the name.
    CSize GetMinimumSize(LPCTSTR panelName);
    CSize GetMinimumSize(UINT panelID);
    CSize GetMaximumSize(LPCTSTR panelName);
    CSize GetMaximumSize(UINT panelID);
    /// Before Hook the value is stored and nothing is repainted.
    void SetShowResizeGrip(BOOL show = TRUE);
    BOOL GetShowResizeGrip();
    BOOL CreateSplitterPanel(LPCTSTR splitterPanelName, LPCTSTR panelNameA, LPCTSTR panelNameB);
    BOOL CreateSplitterPanel(LPCTSTR splitterPanelName, LPCTSTR panelNameA, UINT panelIDB);
    BOOL CreateSplitterPanel(LPCTSTR splitterPanelName, UINT panelIDA, UINT panelIDB);
    BOOL CreateSplitterPanel(LPCTSTR splitterPanelName, UINT panelIDA, LPCTSTR panelNameB);
    BOOL CreatePanel(LPCTSTR panelName, const CRect* prcPanel);
    CString IdToName(UINT uID);
    /// The window pointer in lower-case hexadecimal, all of its digits.
    CString WndToName(CWnd* pWnd);
    /// FALSE when not hooked.
    BOOL InvokeOnResized();

private:
    static LRESULT CALLBACK WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    void OnSize(UINT nType, int cx, int cy);
    void OnSizing(UINT fwSide, LPRECT pRect);
    void OnPaint();
    void OnDestroy();
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void UpdateSplitterOffset(CPoint ptCurr);
    CPanel* FindContainerByName(CPanel* pPanel, LPCTSTR name);
    CPanel* FindPanel(LPCTSTR name) { return FindContainerByName(&m_root, name); }
    CPanel* FindSplitterFromPoint(CPanel* pPanel, CPoint point);
    BOOL RemoveFromHierarchy(CPanel* pPanel);
    CUIPanel* CreateUIPanel(CWnd* pWnd);
    CUIPanel* CreateUIPanel(UINT uID);
    CUIPanel* GetUIPanel(UINT uID);
    UINT GetValidAnchor(UINT anchor);
    BOOL MoveUnder(CPanel* pPanel, CPanel* pParent, bool made);
    /// The panel of that name when it may change parents (neither a pane nor the root).
    CPanel* MovablePanel(LPCTSTR panelName);
    /// Moves a control's panel (by identifier or window), made when missing, under pParent.
    template <class Control> BOOL MoveControlUnder(Control control, CPanel* pParent);
    BOOL Split(LPCTSTR splitterPanelName, CPanel* pPanelA, CPanel* pPanelB);
    CPanel* PanelOf(LPCTSTR panelName) { return FindPanel(panelName); }
    CPanel* PanelOf(UINT panelID) { return GetUIPanel(panelID); }
    template <class KeyA, class KeyB> BOOL SplitByKeys(LPCTSTR splitterPanelName, KeyA a, KeyB b);

    BOOL m_bShowResizeGrip = FALSE;
    CWnd* m_pHookedWnd = nullptr;
    CPanel m_root;
    CPanel* m_pSplitterPanel = nullptr;
    HCURSOR m_hOldCursor = nullptr;
    int m_splitterOffset = 0;
    template <class Resizer, bool FollowsScrolling>
    friend LRESULT KqLayout::DispatchResizerMessage(Resizer*, HWND, UINT, WPARAM, LPARAM);
    WNDPROC m_pfnWndProc = nullptr;
    LONG_PTR m_previousUserData = 0;
    bool m_bHooked = false;
};
