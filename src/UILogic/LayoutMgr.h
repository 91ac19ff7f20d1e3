// A window's controls described as a tree of panes: leaves are controls or spacers, inner panes line
// their children up side by side or one above the other. Every node answers its preferred, smallest
// and largest width and height, from which the manager derives the window's size limits, and every
// node can be told to occupy a rectangle, which places all controls below it.
#pragma once

#include <afxcmn.h>
#include <afxtempl.h>
#include <afxwin.h>

class AFX_EXT_CLASS CLayoutMgr
{
public:
    /// Mode bits of a node. Each direction is fixed, percent or, with neither bit, greedy.
    enum : UINT
    {
        LAY_FIXED_HORZ = 0x001,   ///< fixed width in pixels
        LAY_PERCENT_HORZ = 0x002, ///< width in percent of what the parent has left after fixed children
        LAY_FIXED_VERT = 0x004,
        LAY_PERCENT_VERT = 0x008,
        LAY_ALIGN_LEFT = 0x010,   ///< with LAY_ALIGN_RIGHT: centred (a fixed-width control)
        LAY_ALIGN_RIGHT = 0x020,  ///< a fixed-width control sits at the right of its cell
        LAY_ALIGN_TOP = 0x040,    ///< with LAY_ALIGN_BOTTOM: centred (a fixed-height control)
        LAY_ALIGN_BOTTOM = 0x080, ///< a fixed-height control sits at the bottom of its cell
        LAY_FILL_HORZ = 0x100,    ///< a fixed-width control still fills its cell's width
        LAY_FILL_VERT = 0x200,
    };

    enum layOrientation
    {
        HORIZONTAL = 0, ///< children side by side, left to right
        VERTICAL = 1,   ///< children top to bottom
    };

    /// A node of the tree. Size queries answer -1 for "no limit" (or "no preference").
    class AFX_EXT_CLASS CPaneBase
    {
    public:
        CPaneBase(CLayoutMgr* pMgr, UINT modeResize) : m_modeResize(modeResize), m_pMgr(pMgr) {}
        CPaneBase(const CPaneBase&) = default;
        CPaneBase& operator=(const CPaneBase&) = default;

        /// Takes over the controls' current sizes (a pane: every child's).
        virtual void ReUpdatePos() {}
        /// Preferred width for the size s that the parent offers; -1 for no preference.
        virtual int getConstrainHorz(int s) = 0;
        virtual int getConstrainVert(int s) = 0;
        virtual int getMinConstrainHorz() = 0;
        virtual int getMaxConstrainHorz() = 0;
        virtual int getMinConstrainVert() = 0;
        virtual int getMaxConstrainVert() = 0;
        /// Occupies rc (client coordinates of the managed window). A pane shrinks rc by its margin
        /// across its direction: a caller that needs rc afterwards passes a copy.
        virtual bool resizeTo(CRect& rc) = 0;
        virtual ~CPaneBase() = default;

        UINT modeResize() const { return m_modeResize; }

    protected:
        friend class CPane;
        UINT m_modeResize;
        CLayoutMgr* m_pMgr;
    };

    /// A control, or a spacer when it has no control.
    class AFX_EXT_CLASS CPaneItem : public CPaneBase
    {
    public:
        /// sizeX/sizeY 0 take the control's current width/height; sizeXMin/sizeYMin exactly -1 take
        /// them too. Without a control the four values are kept as given.
        CPaneItem(CWnd* pWnd, CLayoutMgr* pMgr, UINT modeResize = 0, int sizeX = 0, int sizeY = 0,
                  int sizeXMin = -1, int sizeYMin = -1);
        /// The control is the dialog item nID of the manager's window (a spacer when there is none).
        CPaneItem(UINT nID, CLayoutMgr* pMgr, UINT modeResize = 0, int sizeX = 0, int sizeY = 0,
                  int sizeXMin = -1, int sizeYMin = -1);
        CPaneItem(const CPaneItem&) = default;
        CPaneItem& operator=(const CPaneItem&) = default;

        void ReUpdatePos() override;
        int getConstrainHorz(int s) override;
        int getConstrainVert(int s) override;
        int getMinConstrainHorz() override;
        int getMaxConstrainHorz() override;
        int getMinConstrainVert() override;
        int getMaxConstrainVert() override;
        bool resizeTo(CRect& rc) override;

        bool isDummy() const { return m_hwndCtrl == nullptr; }

    protected:
        int m_sizeX;
        int m_sizeXMin;
        int m_sizeY;
        int m_sizeYMin;
        HWND m_hwndCtrl;

    private:
        void Init(HWND hwndCtrl, int sizeX, int sizeY, int sizeXMin, int sizeYMin);
    };

    /// An inner node: children side by side (HORIZONTAL) or stacked (VERTICAL); owns its children.
    class AFX_EXT_CLASS CPane : public CPaneBase
    {
    public:
        CPane(CLayoutMgr* pMgr, layOrientation orientation, int gap = 5, int margin = 0);
        ~CPane() override;
        CPane(const CPane&) = delete;
        CPane& operator=(const CPane&) = delete;

        layOrientation getOrientation() const { return m_Orientation; }

        bool addItem(CWnd* pWnd, UINT modeResize = 0, int sizeX = 0, int sizeY = 0, int sizeXMin = -1,
                     int sizeYMin = -1);
        bool addItem(UINT nID, UINT modeResize = 0, int sizeX = 0, int sizeY = 0, int sizeXMin = -1,
                     int sizeYMin = -1);
        /// A spacer that takes what is left along the pane and nothing across it.
        bool addGrowing();
        /// A fixed spacer as long as the distance between the two controls less 10 (the second's
        /// start less the first's start when they overlap). FALSE, appending nothing, when either
        /// control is missing.
        bool addItemSpaceBetween(CWnd* pWndFirst, CWnd* pWndSecond);
        bool addItemSpaceBetween(UINT nIDFirst, UINT nIDSecond);
        /// A fixed spacer as long as the control along the pane. FALSE when the control is missing.
        bool addItemSpaceLike(CWnd* pWnd);
        bool addItemSpaceLike(UINT nID);
        /// Takes ownership of pSubpane. FALSE, appending nothing and leaving the sub-pane to the
        /// caller, when it has this pane's orientation. sizeSecondary is its fixed size (0: its
        /// minimum) or its percentage (at least 5) along this pane.
        bool addPane(CPane* pSubpane, UINT modeResize, int sizeSecondary = 0);
        /// Takes ownership of any node as it is.
        bool addPane(CPaneBase* pPane);

        void ReUpdatePos() override;
        int getConstrainHorz(int s) override;
        int getConstrainVert(int s) override;
        int getMinConstrainHorz() override;
        int getMaxConstrainHorz() override;
        int getMinConstrainVert() override;
        int getMaxConstrainVert() override;
        bool resizeTo(CRect& rc) override;

    protected:
        layOrientation m_Orientation;
        CArray<CPaneBase*, CPaneBase*> m_Children;
        int m_sizeInParent = 0;
        int m_sizeGap;
        int m_sizeMargin;

    private:
        bool Append(CPaneBase* pNode);
        int AlongMin(bool horz);
        int AlongMax(bool horz);
    };

    /// A pane whose children fill the display area of a tab control.
    class AFX_EXT_CLASS CPaneTab : public CPane
    {
    public:
        CPaneTab(CTabCtrl* pTab, CLayoutMgr* pMgr, layOrientation orientation, int gap = 5, int margin = 0);

        int getConstrainHorz(int s) override;
        int getConstrainVert(int s) override;
        int getMinConstrainHorz() override;
        int getMaxConstrainHorz() override;
        int getMinConstrainVert() override;
        int getMaxConstrainVert() override;
        bool resizeTo(CRect& rc) override;

    protected:
        CTabCtrl* m_pTab;

    private:
        CSize FrameSize() const;
    };

    /// A pane inside a framing control such as a group box; sizeTopExtra leaves room for its caption.
    class AFX_EXT_CLASS CPaneCtrl : public CPane
    {
    public:
        CPaneCtrl(CWnd* pCtrl, CLayoutMgr* pMgr, layOrientation orientation, int gap = 5, int margin = 0,
                  int sizeTopExtra = 0);
        CPaneCtrl(UINT nID, CLayoutMgr* pMgr, layOrientation orientation, int gap = 5, int margin = 0,
                  int sizeTopExtra = 0);

        int getMinConstrainVert() override;
        int getMaxConstrainVert() override;
        bool resizeTo(CRect& rc) override;

    protected:
        HWND m_hwndCtrl;
        int m_sizeTopExtra;
    };

    explicit CLayoutMgr(CWnd* pWnd);
    CLayoutMgr(const CLayoutMgr&) = default;
    CLayoutMgr& operator=(const CLayoutMgr&) = default;
    /// The managed area (the client rectangle here).
    virtual CRect GetRect();
    /// The layout step: nothing here. A client class hands rc to its root pane's resizeTo.
    virtual void Layout(CRect& rc);
    /// Does not delete the tree: the window classes do. Declared after the two hooks so that they
    /// keep the first two virtual slots.
    virtual ~CLayoutMgr() = default;

    CWnd* GetWnd() const { return m_pWnd; }
    void setRootBorders(int cx, int cy) { m_sizeRootBorders = CSize(cx, cy); }
    /// Keeps a dialog within the tree's limits, then runs Layout with repainting suppressed while
    /// the window is visible. Nothing without a root.
    void UpdateLayout();
    /// The items take over their controls' current sizes.
    void ReUpdatePos();
    /// Writes "PosX", "PosY", "SizeX", "SizeY" to the application profile; nothing for a window that
    /// is gone, empty or wholly left of or above the screen origin. Always true.
    bool Save(LPCTSTR lpszName);
    /// Moves the window to the stored placement (missing values keep the current edges). Always true.
    bool Load(LPCTSTR lpszName);

    /// The window of spacer items.
    static CWnd* paneNull;

protected:
    CWnd* m_pWnd;
    CPaneBase* m_pRootPane = nullptr;
    CString m_strSection;
    CSize m_sizeRootBorders{5, 5};

    /// The window rectangle's extents beyond rc (rc deflated from it): the frame to add to the tree's
    /// limits to get window sizes.
    CSize FrameExtent(const CRect& rc) const;
    /// The smallest and largest window size the tree allows (-1 for no largest), frame included.
    void WindowLimits(CSize& minimum, CSize& maximum);
    /// Unregisters and deletes the tree (it was registered when the client made it).
    void FreeTree();
};
