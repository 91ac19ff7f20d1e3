// Keeps the controls of a window in place as it is resized: the window is a tree of rectangular
// panels, each anchored to edges of its parent, docked in a strip of what is left of it, joined
// with a sibling into a split container with a draggable bar, or lined up by a flow panel. Leaves
// stand for the window's controls, named after their dialog item identifiers.
#pragma once

#include "PanelResizerCommon.h"

#include <afxcoll.h>
#include <afxtempl.h>
#include <afxwin.h>
#include <uxtheme.h>

/// Embedded in a window class and hooked onto the window once it exists; then configured by panel
/// name or control identifier. Hooking subclasses the window procedure; WM_DESTROY unhooks. One
/// resizer a window, and all resizers of a process on one thread.
class AFX_EXT_CLASS CWndResizerEx
{
public:
    using enum KqLayout::ResizerAnchors::Bits;
    enum : UINT
    {
        DOCK_NONE = 0,
        DOCK_LEFT = 1,
        DOCK_TOP = 2,
        DOCK_RIGHT = 3,
        DOCK_BOTTOM = 4,
        DOCK_FILL = 5,
    };
    enum : int
    {
        FLOW_LEFT_TO_RIGHT = 3,
        FLOW_TOP_TO_BOTTOM = 4,
    };

    /// A rectangle of the tree, in client coordinates of the hooked window; owns its children.
    class AFX_EXT_CLASS CPanel : public CRect
    {
    public:
        CPanel();
        explicit CPanel(const CRect* prc);
        virtual ~CPanel();
        CPanel(const CPanel&) = delete;
        CPanel& operator=(const CPanel&) = delete;

        /// Places the children inside this panel's current rectangle.
        virtual void OnResized();
        /// Takes the child from its former parent first (FALSE when that parent refuses), then
        /// records its margins against this panel's current rectangle.
        virtual BOOL AddChild(CPanel* pChild);
        /// FALSE when it is not a child. The child is no longer parented (the caller re-adds or deletes it).
        virtual BOOL RemoveChild(CPanel* pChild);
        /// Stores the bits with a vertical and a horizontal rule added where none was given.
        virtual BOOL SetAnchor(UINT anchor);
        /// FALSE, changing nothing, when the minimum would exceed the maximum.
        virtual BOOL SetMinSize(CSize& size);
        virtual BOOL SetMaxSize(CSize& size);
        virtual CString ToString();
        virtual CString GetTypeName();
        virtual CWnd* GetHookedWnd();

        /// Whether pPanel is this panel or lies below it.
        BOOL IsSelfOrAncestorOf(const CPanel* pPanel) const;

        UINT Anchor;
        UINT Dock;
        CString Name;
        CPanel* Parent;
        CList<CPanel*, CPanel*> Children;
        int LeftOffset;
        int TopOffset;
        int RightOffset;
        int BottomOffset;
        CSize MinSize;
        CSize MaxSize;

    protected:
        void Init();
    };

    class AFX_EXT_CLASS CRootPanel : public CPanel
    {
    public:
        CRootPanel();
        explicit CRootPanel(const CRect* prc);
        CWnd* GetHookedWnd() override;
        CString GetTypeName() override;
        CWnd* m_pHookWnd = nullptr;
    };

    class AFX_EXT_CLASS CUIPanel : public CPanel
    {
    public:
        CUIPanel(const CRect* prc, UINT uID);
        CString GetTypeName() override;
        UINT m_uID;
        BOOL m_bOle = FALSE; ///< the control holds other controls' panels (a frame): moved on its own
        /// The control of the identifier in `hooked`, found once and checked at every use.
        HWND Control(HWND hooked);

    private:
        HWND m_hControl = nullptr;
    };

    /// A panel that draws something on the hooked window rather than standing for a control.
    class AFX_EXT_CLASS CVisualPanel : public CPanel
    {
    public:
        CVisualPanel();
        explicit CVisualPanel(const CRect* prc);
        /// Invalidates the old and the new area; lays out no children.
        void OnResized() override;
        virtual void Draw(CPaintDC* pDC);
        CString GetTypeName() override;
        BOOL m_bVisible = FALSE;

    protected:
        CRect m_rcPrev;
    };

    /// The size grip in the bottom-right corner, drawn with the theme when there is one.
    class AFX_EXT_CLASS CGripperPanel : public CVisualPanel
    {
    public:
        CGripperPanel();
        explicit CGripperPanel(const CRect* prc);
        ~CGripperPanel() override;
        void Draw(CPaintDC* pDC) override;
        CString GetTypeName() override;

    private:
        HTHEME m_hTheme = nullptr;
        int m_iPartId = 10;
        int m_iStateId = 5;
        CString m_sClassName = L"SCROLLBAR";
    };

    /// The dotted grip in the middle of a splitter bar.
    class AFX_EXT_CLASS CSplitterGripperPanel : public CVisualPanel
    {
    public:
        explicit CSplitterGripperPanel(int type);
        void Draw(CPaintDC* pDC) override;
        CString GetTypeName() override;

    private:
        int m_splitterOrientation; ///< 1: the bar is vertical
    };

    /// The bar between the two panes of a split container.
    class AFX_EXT_CLASS CSpitterPanel : public CPanel
    {
    public:
        CSpitterPanel(const CRect* prc, int type);
        CString GetTypeName() override;
        CSplitterGripperPanel* m_pGrippePanel;

    private:
        int m_OrienType;
    };

    /// A pane of a split container: wraps the panel that was joined, which always fills it.
    class AFX_EXT_CLASS CSplitPanel : public CPanel
    {
    public:
        explicit CSplitPanel(CPanel* pPanel);
        BOOL AddChild(CPanel* prc) override;
        BOOL RemoveChild(CPanel* prc) override;
        /// Refused: a pane's anchors belong to its container.
        BOOL SetAnchor(UINT anchor) override;
        CString GetTypeName() override;

    private:
        CPanel* m_pOriginalPanel;
    };

    /// Two panes sharing the container along one axis with a splitter bar between them.
    class AFX_EXT_CLASS CSplitContainer : public CPanel
    {
    public:
        /// type 1: side by side (a vertical bar); any other value: stacked.
        CSplitContainer(CSplitPanel* pPanelA, CSplitPanel* pPanelB, int type);
        void OnResized() override;
        /// Refuses a fourth child.
        BOOL AddChild(CPanel* prc) override;
        /// Always FALSE: panes never leave their container.
        BOOL RemoveChild(CPanel* prc) override;
        CString GetTypeName() override;

        /// Moves the bar to position (along the split axis), as far as the panes' minimums allow.
        void SetSplitterPosition(int position);
        int GetSplitterPosition();
        void SetFixedPanel(short nFixedPanel) { m_nFixedPanel = nFixedPanel; }
        short GetFixedPanel() { return m_nFixedPanel; }
        void SetIsSplitterFixed(BOOL bFixed) { m_IsSplitterFixed = bFixed; }
        BOOL GetIsSplitterFixed() { return m_IsSplitterFixed; }
        void SetShowSplitterGrip(BOOL bShow) { m_pSplitter->m_pGrippePanel->m_bVisible = bShow; }
        BOOL GetShowSplitterGrip() { return m_pSplitter->m_pGrippePanel->m_bVisible; }
        /// The gap between the panes.
        CRect GetSplitterRect();
        int GetSplitterSize() { return m_iSplitterSize; }
        /// Pane 1's share of the container; kept as it was while the container has no extent.
        void UpdateSplitRatio();
        double GetSplitRatio() const { return m_nSplitRatio; }
        int GetOrientation() const { return m_Orientation; }

    private:
        bool SideBySide() const { return m_Orientation == 1; }
        int m_Orientation;
        BOOL m_IsSplitterFixed = FALSE;
        short m_nFixedPanel = 0;
        double m_nSplitRatio = 0;
        int m_iSplitterSize;

    public:
        CSplitPanel* m_pPanelA;
        CSplitPanel* m_pPanelB;
        CSpitterPanel* m_pSplitter;
    };

    /// Lines its children up in rows that wrap at its right edge, or columns that wrap at its bottom.
    class AFX_EXT_CLASS CFlowLayoutPanel : public CPanel
    {
    public:
        CFlowLayoutPanel();
        explicit CFlowLayoutPanel(const CRect* prc);
        void OnResized() override;
        CString GetTypeName() override;
        void SetFlowDirection(int direction) { m_nFlowDirection = direction; }
        int GetFlowDirection() { return m_nFlowDirection; }
        void SetItemSpacingX(int nSpace) { m_nItemSpacingX = nSpace; }
        int GetItemSpacingX() { return m_nItemSpacingX; }
        void SetItemSpacingY(int nSpace) { m_nItemSpacingY = nSpace; }
        int GetItemSpacingY() { return m_nItemSpacingY; }

    private:
        int m_nItemSpacingX = 0;
        int m_nItemSpacingY = 0;
        int m_nFlowDirection = FLOW_LEFT_TO_RIGHT;
    };

    CWndResizerEx();
    /// Unhooks first when still hooked.
    ~CWndResizerEx();
    CWndResizerEx(const CWndResizerEx&) = delete;
    CWndResizerEx& operator=(const CWndResizerEx&) = delete;

    /// FALSE when this resizer is hooked, or another resizer already serves the window.
    BOOL Hook(CWnd* pParent);
    /// As Hook, with the root at the design size `size`, against which later panels keep margins.
    BOOL Hook(CWnd* pParent, CSize& size);
    /// Gives the window its procedure back and deletes every panel; FALSE when not hooked.
    BOOL Unhook();

    BOOL SetAnchor(LPCTSTR panelName, UINT anchor);
    /// A control joined into a split container is its pane, whose anchors are refused: FALSE.
    BOOL SetAnchor(UINT panelID, UINT anchor);
    BOOL GetAnchor(LPCTSTR panelName, UINT& anchor);
    BOOL GetAnchor(UINT panelID, UINT& anchor);
    BOOL SetDock(LPCTSTR panelName, UINT uDock);
    BOOL SetDock(UINT panelID, UINT uDock);
    BOOL GetDock(LPCTSTR panelName, UINT& uDock);
    BOOL GetDock(UINT panelID, UINT& uDock);
    /// FALSE also when the parent is the panel itself or lies below it.
    BOOL SetParent(LPCTSTR panelName, LPCTSTR parentName);
    BOOL SetParent(UINT panelID, LPCTSTR parentName);
    BOOL SetParent(LPCTSTR panelName, UINT parentID);
    BOOL SetParent(UINT panelID, UINT parentID);
    /// The root has no parent: FALSE.
    BOOL GetParent(LPCTSTR panelName, CString& parentName);
    BOOL GetParent(UINT panelID, CString& parentName);
    BOOL SetFixedPanel(LPCTSTR splitContainerName, short panel);
    BOOL GetFixedPanel(LPCTSTR splitContainerName, short& panel);
    BOOL SetIsSplitterFixed(LPCTSTR splitContainerName, BOOL fixed);
    BOOL GetIsSplitterFixed(LPCTSTR splitContainerName, BOOL& fixed);
    BOOL SetShowSplitterGrip(LPCTSTR splitContainerName, BOOL bShow);
    BOOL GetShowSplitterGrip(LPCTSTR splitContainerName, BOOL& bShow);
    BOOL SetMinimumSize(LPCTSTR panelName, CSize& size);
    BOOL SetMinimumSize(UINT panelID, CSize& size);
    BOOL SetMaximumSize(LPCTSTR panelName, CSize& size);
    BOOL SetMaximumSize(UINT panelID, CSize& size);
    BOOL GetMinimumSize(LPCTSTR panelName, CSize& size);
    BOOL GetMinimumSize(UINT panelID, CSize& size);
    BOOL GetMaximumSize(LPCTSTR panelName, CSize& size);
    BOOL GetMaximumSize(UINT panelID, CSize& size);
    /// FALSE, with the tree unchanged, when a pane is the root or already a pane of a container
    /// (a joined control is its pane). A pane given by identifier gets its control panel first.
    BOOL CreateSplitContainer(LPCTSTR splitContainerName, LPCTSTR panelNameA, LPCTSTR panelNameB);
    BOOL CreateSplitContainer(LPCTSTR splitContainerName, LPCTSTR panelNameA, UINT panelIDB);
    BOOL CreateSplitContainer(LPCTSTR splitContainerName, UINT panelIDA, UINT panelIDB);
    BOOL CreateSplitContainer(LPCTSTR splitContainerName, UINT panelIDA, LPCTSTR panelNameB);
    BOOL SetSplitterPosition(LPCTSTR splitContainerName, UINT position);
    BOOL GetSplitterPosition(LPCTSTR splitContainerName, UINT& position);
    /// Marks the control as a container (a frame) whose control is moved after the others.
    BOOL CreatePanel(UINT uID);
    BOOL CreatePanel(LPCTSTR panelName, const CRect* prcPanel);
    /// The union of the controls' rectangles; with bSetAsChildren the controls' panels move into it
    /// (FALSE, leaving nothing behind, when one already has a panel). A listed identifier without
    /// a control refuses the whole panel.
    BOOL CreatePanel(LPCTSTR panelName, const CUIntArray* parrID, BOOL bSetAsChildren = FALSE);
    BOOL CreateFlowLayoutPanel(LPCTSTR panelName, const CRect* prcPanel);
    BOOL CreateFlowLayoutPanel(LPCTSTR panelName, const CUIntArray* parrID, BOOL bSetAsChildren = FALSE);
    /// 1 lays rows (stored as FLOW_LEFT_TO_RIGHT), anything else columns.
    BOOL SetFlowDirection(LPCTSTR flowPanelName, short direction);
    /// 1 for rows, 2 for columns.
    BOOL GetFlowDirection(LPCTSTR flowPanelName, short& direction);
    BOOL SetFlowItemSpacingX(LPCTSTR flowPanelName, int nSpace);
    BOOL GetFlowItemSpacingX(LPCTSTR flowPanelName, int& nSpace);
    BOOL SetFlowItemSpacingY(LPCTSTR flowPanelName, int nSpace);
    BOOL GetFlowItemSpacingY(LPCTSTR flowPanelName, int& nSpace);
    void SetShowResizeGrip(BOOL show = TRUE);
    BOOL GetShowResizeGrip();
    BOOL InvokeOnResized();
    BOOL GetAutoHandlePaint();
    BOOL SetAutoHandlePaint(BOOL bHandle);
    /// Draws the visible visual panels: for windows that paint themselves with automatic painting off.
    BOOL Draw(CPaintDC* pDC);
    /// One line a panel, depth first, each after a line feed, children indented by two spaces.
    CString GetDebugInfo();

private:
    static LRESULT CALLBACK WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnScroll();
    void OnDestroy();
    void OnSizing(UINT fwSide, LPRECT pRect);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void UpdateSplitterOffset(CPoint ptCurr);
    CSpitterPanel* FindSplitterFromPoint(CPanel* pPanel, CPoint point);
    CPanel* FindPanelByName(CPanel* pRoot, LPCTSTR name);
    CPanel* FindPanelByName(LPCTSTR name) { return FindPanelByName(&m_pRootPanel, name); }
    void GetUIPanels(CPanel* pRoot, CList<CUIPanel*, CUIPanel*>* pList, BOOL bOle);
    void GetVisualPanels(CPanel* pRoot, CList<CVisualPanel*, CVisualPanel*>* pList);
    CUIPanel* CreateUIPanel(UINT uID);
    /// The panel named after the control, whatever its kind (a joined control's is its split pane),
    /// or a new control panel under the root; null when the control does not exist.
    CPanel* GetUIPanel(UINT uID);
    CString IdToName(UINT uID);
    void ResizeUI(CPanel* pRoot);
    void GetTrueClientRect(CWnd* pWnd, CRect* prc);
    void EnsureRootMinMax();
    void GetDebugInfo(CPanel* pRoot, CString& info, CString indent);
    CSplitContainer* CreateSplitContainerImpl(CPanel* pPanelA, CPanel* pPanelB);
    BOOL AddSplitContainer(LPCTSTR splitContainerName, CPanel* pPanelA, CPanel* pPanelB);
    CPanel* PanelOf(LPCTSTR panelName) { return FindPanelByName(panelName); }
    CPanel* PanelOf(UINT panelID) { return GetUIPanel(panelID); }
    template <class KeyA, class KeyB> BOOL SplitByKeys(LPCTSTR splitContainerName, KeyA a, KeyB b);
    BOOL ReParent(CPanel* pPanel, CPanel* pParent);
    CSplitContainer* FindSplitContainer(LPCTSTR name);
    CFlowLayoutPanel* FindFlowPanel(LPCTSTR name);
    CGripperPanel* FindGrip();
    template <class Panel> Panel* MakeNamedPanel(LPCTSTR panelName, const CRect* prcPanel);
    template <class Panel> BOOL AddNamedPanel(LPCTSTR panelName, const CRect* prcPanel);
    template <class Panel>
    BOOL AddNamedPanel(LPCTSTR panelName, const CUIntArray* parrID, BOOL bSetAsChildren);

    CWnd* m_pHookedWnd = nullptr;
    CRootPanel m_pRootPanel;
    CSpitterPanel* m_pSplitterPanel = nullptr;
    HCURSOR m_hOldCursor = nullptr;
    int m_splitterOffset = 0;
    BOOL m_bAutoHandlePaint = TRUE;
    template <class Resizer, bool FollowsScrolling>
    friend LRESULT KqLayout::DispatchResizerMessage(Resizer*, HWND, UINT, WPARAM, LPARAM);
    WNDPROC m_pfnWndProc = nullptr;

    static CMap<HWND, HWND, CWndResizerEx*, CWndResizerEx*> WndResizerData;
};
