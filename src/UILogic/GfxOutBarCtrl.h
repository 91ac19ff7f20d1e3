// The folder bar: a child window with a stack of folder headers. The shown folder's header hangs under
// the headers above it, the headers below it stand on the bottom edge, and the space between them shows
// the folder's content: a scrolling list of icon items (large or small icons) or a child window that the
// client attached. The user picks folders and items with the mouse, may drag items into a new order and
// may edit names in place; the bar reports to its owner with WM_USER+1 (codes BAR_NOTIFY_*).
#pragma once

#include <afxcmn.h>
#include <afxcoll.h>
#include <afxwin.h>

/// The record that a notification's lParam points to (valid only during the call). Fields that a code
/// does not use are zero.
struct BarNotifyRecord
{
    int nIndex;      ///< codes 2, 3: the edited item or folder
    LPCWSTR pszText; ///< codes 2, 3: the new text
    int nFolder;     ///< codes 1, 4, 6, 7: the shown folder
    int nItem;       ///< codes 1, 4, 6, 7: the item (for code 4 its index before the move)
};

/// The folder bar. Folders, items and their texts belong to the bar (registered with the memory
/// register); image lists and child windows stay the client's and must outlive their use by the bar.
/// Index errors throw CInvalidArgException (see each operation).
class AFX_EXT_CLASS CGfxOutBarCtrl : public CWnd
{
    DECLARE_DYNCREATE(CGfxOutBarCtrl)

public:
    /// One item: an icon (image index, below 0 for none) with a label.
    class AFX_EXT_CLASS CBarItemTest
    {
    public:
        CBarItemTest(LPCTSTR name, int image, DWORD_PTR data);
        CBarItemTest(const CBarItemTest& other);
        CBarItemTest& operator=(const CBarItemTest& other);
        virtual ~CBarItemTest();

        int iImageIndex;
        wchar_t* cItem; ///< the label (owned; may be null)
        DWORD_PTR dwData;
    };

    /// One folder: a name, its items in display order (owned), optional image lists and child window.
    class AFX_EXT_CLASS CBarFolder
    {
    public:
        CBarFolder(LPCTSTR name, DWORD_PTR data);
        virtual ~CBarFolder();
        CBarFolder(const CBarFolder&) = delete;
        CBarFolder& operator=(const CBarFolder&) = delete;

        int GetItemCount() const;
        /// Inserts at index; an index below 0 or above the count appends. Returns the index used.
        int InsertItem(int index, LPCTSTR text, int image, DWORD_PTR data);

        wchar_t* cName; ///< owned; null when constructed with a null name
        DWORD_PTR dwData;
        CImageList* pLargeImageList; ///< not owned; null = the bar's
        CImageList* pSmallImageList; ///< not owned; null = the bar's
        CPtrArray arItems;           ///< CBarItemTest*, owned
        CWnd* pChild;                ///< not owned; null = the folder shows its items
    };

    CGfxOutBarCtrl();
    ~CGfxOutBarCtrl() override;

    // --- creation and flags
    /// Stores the bar flags (BAR_*) and creates the window (WS_CHILD added, WS_EX_STATICEDGE).
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwFlag = 0x3FC);
    DWORD GetFlag() const;
    /// Removes, then adds bits; with nFlags non-zero the frame is updated through SetWindowPos with them,
    /// otherwise the bar is repainted.
    void ModifyFlag(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    bool IsSmallIconView() const;
    /// Scrolls back to the first item; repaints the item area when the view changes.
    void SetSmallIconView(bool bSet);
    /// Milliseconds slept per frame of the folder-change animation; negative turns it off.
    void SetAnimationTickCount(long value);
    long GetAnimationTickCount() const;
    /// Period of the selected item's small animation; 0 or less turns it off.
    void SetAnimSelHighlight(int iTime);

    // --- folders (a negative index in the getters means the shown folder)
    int AddFolder(LPCTSTR cFolderName, DWORD_PTR exData);
    int AddFolderBar(LPCTSTR pFolder, CWnd* pSon, DWORD_PTR exData = 0);
    /// Deletes the folder. A folder shown after it stays shown; when the shown folder itself goes, the one
    /// before it (or the first) is shown in its place, with its child window.
    void RemoveFolder(int index);
    int GetFolderCount() const;
    int GetSelFolder() const;
    CString GetFolderName(int index) const;
    DWORD_PTR GetFolderData(int iFolder = -1) const;
    /// Null when the bar has no folder.
    CWnd* GetFolderChild(int iFolder = -1) const;
    /// The first folder whose name equals name exactly, or -1.
    int GetFolderIndex(LPCTSTR name) const;
    void SetFolderText(int index, LPCTSTR text);
    /// Ignores an index out of range. Otherwise shows the folder (animated when enabled), sends
    /// BAR_NOTIFY_FOLDERCHANGE (also for the folder already shown) and repaints.
    void SetSelFolder(int index);
    void SetSelFolder(LPCTSTR name);
    /// Sets a folder's small (BAR_IMAGE_SMALL) or large (BAR_IMAGE_LARGE) list; returns the previous one.
    CImageList* SetFolderImageList(int folder, CImageList* pImageList, int iSize);

    // --- items of the shown folder (InsertItem and RemoveAllItem_FolderID name their folder)
    int InsertItem(int folder, int index, LPCTSTR text, int image = -1, DWORD_PTR exData = 0);
    void RemoveItem(int index);
    /// Does not repaint. Returns TRUE.
    BOOL RemoveAllItem_FolderID(int iFolder);
    int GetItemCount() const;
    bool IsValidItem(int index) const;
    CString GetItemText(int index) const;
    void SetItemText(int index, LPCTSTR text);
    DWORD_PTR GetItemData(int index) const;
    int GetItemImage(int index) const;
    void SetItemData(int index, DWORD_PTR dwData);
    void SetItemImage(int index, int iImage);
    CImageList* SetImageList(CImageList* pImageList, int iSize);
    /// The bar's list of kind iSize (the first argument is ignored), or null.
    CImageList* GetImageList(CImageList* pImageList, int iSize) const;
    /// The folder's list for the view (small or large), else the bar's.
    CImageList* GetFolderImageList(int index, bool bSmall) const;
    int GetCountPerPage() const;

    // --- in-place editing
    void StartGroupEdit(int index);
    void StartItemEdit(int index);

    // --- geometry (client coordinates)
    bool GetFolderRect(int iIndex, CRect& rect) const;
    void GetInsideRect(CRect& rect) const;
    void GetItemRect(int iFolder, int iIndex, CRect& rect);
    void GetIconRect(int iFolder, int iIndex, CRect& rect);
    void GetLabelRect(int iFolder, int iIndex, CRect& rect);
    CSize GetItemSize(int iFolder, int index, int type);
    void GetVisibleRange(int iFolder, int& first, int& last);
    /// A BAR_HT_* result; index receives the folder or item.
    int HitTestEx(const CPoint& point, int& index);
    /// The drop arrow's rectangle for an insertion index; returns its kind (0 before the first item,
    /// 1 between two, 2 after the last).
    int GetDragItemRect(int index, CRect& rect);

    // --- process-wide colours and spacing
    static COLORREF crBackGroundColor;
    static COLORREF crBackGroundColor1;
    static COLORREF crTextColor;
    static COLORREF cr3dFace;
    static COLORREF crLightBorder;
    static COLORREF crHilightBorder;
    static COLORREF crShadowBorder;
    static COLORREF crDkShadowBorder;
    static int xLeftMargin;
    static int yTopMargin;
    static int xSmallIconLabelOffset;
    static int yLargeIconLabelOffset;
    static int ySmallIconSpacing;
    static int yLargeIconSpacing;

    int m_iFolderHeight;
    bool m_bUpArrow;
    bool m_bDownArrow;
    bool m_bUpPressed;
    bool m_bDownPressed;
    CRect m_rcUpArrow;
    CRect m_rcDownArrow;
    int m_iHitTest;
    int m_iHitIndex;
    long m_lAnimationTickCount;
    int m_iSelAnimItem;
    int m_iAnimSelInterval;
    int m_iAnimStep;

protected:
    DWORD m_dwFlags;
    CPtrArray m_arFolder; ///< CBarFolder*, owned
    int m_iLastFolderHighlighted;
    int m_iFirstItem;
    int m_iLastItemHighlighted;
    bool m_bPressedHighLight;
    int m_iLastDragItemDraw;
    int m_iLastDragItemDrawType;
    int m_iSelFolder;
    CImageList* m_pLargeImageList;
    CImageList* m_pSmallImageList;
    HCURSOR m_hHandCursor;
    HCURSOR m_hDragCursor;
    HCURSOR m_hNoDragCursor;
    CPen* m_pBlackPen;
    LOGFONT m_lf;

    // --- painting
    void DrawFolder(CDC* pDC, int iIdx, CRect rect, bool bSelected);
    void PaintItems(CDC* pDC, int iFolder, CRect rc);
    void DrawItem(CDC* pDC, int iFolder, CRect rc, int index, bool bOnlyImage = false);
    void HighlightFolder(int index);
    void HighlightItem(int index, bool bPressed = false);
    void DrawDragArrow(CDC* pDC, int iFrom, int iTo);
    void DrawAnimItem(int xOffset, int yOffset, int index);
    void AnimateFolderScroll(int iFrom, int iTo);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg LRESULT OnEndLabelEdit(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CBarFolder* FolderAt(int index) const;
    CBarFolder* ShownFolder() const;
    CBarItemTest* ShownItem(int index) const;
    LRESULT Notify(WPARAM code, LPARAM lParam);
    LRESULT NotifyItem(WPARAM code, int item);
    CSize MeasureItem(int iFolder, int index, int type, CDC* pMeasureDC);
    int ItemTop(int iFolder, int index);
    void PlaceFolderChildren();
    void MoveItem(int from, int to);

    // Mouse tracking loops (nested message loops while the bar holds the capture).
    void TrackFolderPress(int folder);
    void TrackItemPress(int item);
    void TrackArrowPress(bool down);
    /// Paints folder's page (its items or its child window) into pDC with the page's top at y.
    void PaintPage(CDC* pDC, int folder, int width, int height, int y);
    CPoint IconOrigin(const CRect& itemRect, const CSize& icon) const;
    CSize ImageSize(CImageList* list, int image) const;
    bool FocusInChild() const;
    /// Scrolls the shown folder by one item when the rules allow it; false when it cannot move.
    bool ScrollOneItem(bool down);
    /// The index of an item in the shown folder, or -1 when it is no longer there.
    int IndexOfShownItem(const void* item) const;
    /// Whether the last item's bottom still reaches below the item area.
    bool LastItemBelowArea();

    /// What an open in-place editor edits (a CBarFolder* or a CBarItemTest*), so that an edit that
    /// ends after its target was removed reports nothing, and one whose target moved reports its new index.
    const void* m_pEditTarget = nullptr;
    /// Whether the hover frame was last drawn pressed (kept per bar).
    bool m_bLastHighlightPressed = false;
    friend class CGfxGroupEdit;
};

// Bar flags (m_dwFlags).
constexpr DWORD BAR_SMALL_ICONS = 0x001;
constexpr DWORD BAR_DRAG_ITEMS = 0x080;
constexpr DWORD BAR_ANIMATE_FOLDERS = 0x100;
constexpr DWORD BAR_SELECT_FRAME = 0x200;

// Image-list kinds.
constexpr int BAR_IMAGE_SMALL = 1;
constexpr int BAR_IMAGE_LARGE = 2;

// Hit-test results.
constexpr int BAR_HT_NOTHING = -1;
constexpr int BAR_HT_FOLDER = 0;
constexpr int BAR_HT_ITEM = 1;
constexpr int BAR_HT_UP_SCROLL = 2;
constexpr int BAR_HT_DOWN_SCROLL = 3;

// Parts of an item measured by GetItemSize.
constexpr int BAR_SIZE_ICON = 1;
constexpr int BAR_SIZE_LABEL = 2;
constexpr int BAR_SIZE_ALL = 3;

// Notification codes (wParam of WM_USER+1 to the owner).
constexpr UINT BAR_NOTIFY_MESSAGE = WM_USER + 1;
constexpr WPARAM BAR_NOTIFY_ITEMCLICK = 1;
constexpr WPARAM BAR_NOTIFY_ITEMLABEL = 2;
constexpr WPARAM BAR_NOTIFY_FOLDERLABEL = 3;
constexpr WPARAM BAR_NOTIFY_DRAGITEM = 4;
constexpr WPARAM BAR_NOTIFY_FOLDERCHANGE = 5;
constexpr WPARAM BAR_NOTIFY_RBUTTON = 6;
constexpr WPARAM BAR_NOTIFY_ITEMHOVER = 7;
