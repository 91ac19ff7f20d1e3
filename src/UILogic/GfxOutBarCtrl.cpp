// The folder bar's data model, operations and owner notifications.
#include "GfxOutBarCtrl.h"

#include "GfxGroupEdit.h"

#include "../KqBaseCls/memory/KqRegisteredInternal.h"
#include "../resources/FolderBarRes.h"

#include <cwchar>

namespace
{

// Texts, items, folders and the pen are allocated and deleted with this tag; the in-place editors
// use CGfxGroupEdit::kTag instead.
constexpr const char* kTag = ".\\UILogic\\GfxOutBarCtrl.cpp";
constexpr DWORD kDefaultFlags = 0x3FC;
constexpr int kDefaultFolderHeight = 22;
constexpr long kDefaultAnimationTick = 10;
constexpr UINT_PTR kAnimSelTimer = 3;
/// The in-place editor's control identifier.
constexpr UINT kEditorId = 1;

/// A registered copy of a text, or null for a null text.
wchar_t* CopyText(LPCTSTR text)
{
    // Null stays null, so an absent text remains distinct from an empty one; the getters turn both
    // into an empty CString.
    if (text == nullptr)
        return nullptr;
    const size_t length = std::wcslen(text);
    wchar_t* copy = KqRegistered::NewArray<wchar_t>(length + 1, kTag);
    std::wmemcpy(copy, text, length);
    return copy;
}

void ReplaceText(wchar_t*& slot, LPCTSTR text)
{
    // Copied before the old text is freed, so text may point into the slot's own string, and the
    // old text survives if the copy throws.
    wchar_t* copy = CopyText(text);
    KqRegistered::DeleteArray(slot, kTag);
    slot = copy;
}

HCURSOR LoadLibraryCursor(UINT id)
{
    // Searches the loaded extension modules as well as the application, so the cursor is found in
    // whichever of them holds it.
    HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCE(id), RT_GROUP_CURSOR);
    return ::LoadCursor(module, MAKEINTRESOURCE(id));
}

} // namespace

// --- process-wide colours and spacing
COLORREF CGfxOutBarCtrl::crBackGroundColor = 0xEFF6F7;
// A COLORREF is laid out as 0x00BBGGRR, so this is red 247, green 247, blue 244.
COLORREF CGfxOutBarCtrl::crBackGroundColor1 = 0xF4F7F7;
COLORREF CGfxOutBarCtrl::crTextColor = 0x000000;
// The system colours are read once, when the statics are initialised, and are shared by the bars
// of the process.
COLORREF CGfxOutBarCtrl::cr3dFace = ::GetSysColor(COLOR_3DFACE);
COLORREF CGfxOutBarCtrl::crLightBorder = ::GetSysColor(COLOR_3DLIGHT);
COLORREF CGfxOutBarCtrl::crHilightBorder = ::GetSysColor(COLOR_3DHILIGHT);
COLORREF CGfxOutBarCtrl::crShadowBorder = ::GetSysColor(COLOR_3DSHADOW);
COLORREF CGfxOutBarCtrl::crDkShadowBorder = ::GetSysColor(COLOR_3DDKSHADOW);
int CGfxOutBarCtrl::xLeftMargin = 5;
int CGfxOutBarCtrl::yTopMargin = 5;
int CGfxOutBarCtrl::xSmallIconLabelOffset = 4;
int CGfxOutBarCtrl::yLargeIconLabelOffset = 3;
int CGfxOutBarCtrl::ySmallIconSpacing = 10;
int CGfxOutBarCtrl::yLargeIconSpacing = 8;

// --- items and folders

CGfxOutBarCtrl::CBarItemTest::CBarItemTest(LPCTSTR name, int image, DWORD_PTR data)
    : iImageIndex(image), cItem(CopyText(name)), dwData(data)
{
}

// Each item owns its text, so a copy gets a string of its own; sharing the pointer would free it
// twice.
CGfxOutBarCtrl::CBarItemTest::CBarItemTest(const CBarItemTest& other)
    : iImageIndex(other.iImageIndex), cItem(CopyText(other.cItem)), dwData(other.dwData)
{
}

CGfxOutBarCtrl::CBarItemTest& CGfxOutBarCtrl::CBarItemTest::operator=(const CBarItemTest& other)
{
    if (this != &other)
    {
        iImageIndex = other.iImageIndex;
        ReplaceText(cItem, other.cItem);
        dwData = other.dwData;
    }
    return *this;
}

CGfxOutBarCtrl::CBarItemTest::~CBarItemTest()
{
    KqRegistered::DeleteArray(cItem, kTag);
}

CGfxOutBarCtrl::CBarFolder::CBarFolder(LPCTSTR name, DWORD_PTR data)
    : cName(CopyText(name)), dwData(data), pLargeImageList(nullptr), pSmallImageList(nullptr), pChild(nullptr)
{
}

// The folder owns its name and its items. The image lists and the child window are only borrowed
// and stay with whoever supplied them.
CGfxOutBarCtrl::CBarFolder::~CBarFolder()
{
    KqRegistered::DeleteArray(cName, kTag);
    for (INT_PTR i = 0; i < arItems.GetSize(); ++i)
        KqRegistered::Delete(static_cast<CBarItemTest*>(arItems[i]), kTag);
    arItems.RemoveAll();
}

int CGfxOutBarCtrl::CBarFolder::GetItemCount() const
{
    return static_cast<int>(arItems.GetSize());
}

int CGfxOutBarCtrl::CBarFolder::InsertItem(int index, LPCTSTR text, int image, DWORD_PTR data)
{
    // An index outside 0..count means the end: in a folder of 3 items, -1 and 9 both become 3. The
    // index really used is returned.
    if (index < 0 || index > GetItemCount())
        index = GetItemCount();
    auto* item = KqRegistered::New<CBarItemTest>(kTag, std::source_location::current(), text, image, data);
    arItems.InsertAt(index, item);
    return index;
}

// --- the bar

IMPLEMENT_DYNCREATE(CGfxOutBarCtrl, CWnd)

BEGIN_MESSAGE_MAP(CGfxOutBarCtrl, CWnd)
    ON_WM_CREATE()
    ON_WM_TIMER()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_SETCURSOR()
    ON_WM_SIZE()
    ON_WM_RBUTTONDOWN()
    ON_MESSAGE(BAR_NOTIFY_MESSAGE, OnEndLabelEdit)
END_MESSAGE_MAP()

CGfxOutBarCtrl::CGfxOutBarCtrl()
    : m_iFolderHeight(kDefaultFolderHeight), m_bUpArrow(false), m_bDownArrow(false), m_bUpPressed(false),
      m_bDownPressed(false), m_iHitTest(BAR_HT_NOTHING), m_iHitIndex(-1),
      m_lAnimationTickCount(kDefaultAnimationTick), m_iSelAnimItem(-1), m_iAnimSelInterval(0), m_iAnimStep(0),
      m_dwFlags(kDefaultFlags), m_iLastFolderHighlighted(-1), m_iFirstItem(0), m_iLastItemHighlighted(-1),
      m_bPressedHighLight(false), m_iLastDragItemDraw(-1), m_iLastDragItemDrawType(-1), m_iSelFolder(0),
      m_pLargeImageList(nullptr), m_pSmallImageList(nullptr), m_hHandCursor(LoadLibraryCursor(IDC_BAR_HAND)),
      m_hDragCursor(LoadLibraryCursor(IDC_BAR_DRAG)), m_hNoDragCursor(LoadLibraryCursor(IDC_BAR_NODRAG)),
      m_pBlackPen(KqRegistered::New<CPen>(kTag, std::source_location::current(), PS_SOLID, 1, RGB(0, 0, 0))),
      m_lf{}
{
    // A positive lfHeight asks for a cell height of 12, not for a character height.
    m_lf.lfHeight = 12;
    m_lf.lfWeight = FW_NORMAL;
    m_lf.lfOutPrecision = OUT_TT_PRECIS;
    std::wcscpy(m_lf.lfFaceName, L"宋体");
}

CGfxOutBarCtrl::~CGfxOutBarCtrl()
{
    // The window goes first, so that no message reaches a bar whose folders are gone.
    if (m_hWnd != nullptr)
        DestroyWindow();
    // Deleting a folder deletes its items too.
    for (INT_PTR i = 0; i < m_arFolder.GetSize(); ++i)
        KqRegistered::Delete(static_cast<CBarFolder*>(m_arFolder[i]), kTag);
    m_arFolder.RemoveAll();
    KqRegistered::Delete(m_pBlackPen, kTag);
}

BOOL CGfxOutBarCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwFlag)
{
    // Stored before the window is made, because messages sent during creation already reach this
    // object.
    m_dwFlags = dwFlag;
    return CWnd::CreateEx(WS_EX_STATICEDGE, nullptr, nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

int CGfxOutBarCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    static_cast<void>(lpCreateStruct);
    if (Default() == -1)
        return -1;
    // A period set before the window existed starts now.
    if (m_iAnimSelInterval > 0)
        SetTimer(kAnimSelTimer, static_cast<UINT>(m_iAnimSelInterval));
    return 0;
}

DWORD CGfxOutBarCtrl::GetFlag() const
{
    return m_dwFlags;
}

void CGfxOutBarCtrl::ModifyFlag(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    // Bits are removed first and added second, so a bit named in both ends up set: 0x3FC with 0x0C
    // removed and 0x04 added gives 0x3F4.
    m_dwFlags = (m_dwFlags & ~dwRemove) | dwAdd;
    if (GetSafeHwnd() == nullptr)
        return;
    // nFlags are SetWindowPos flags such as SWP_FRAMECHANGED. The three flags added here keep the
    // size, position and z-order whatever the caller passes. With 0 the bar is simply repainted.
    if (nFlags != 0)
        SetWindowPos(nullptr, 0, 0, 0, 0, nFlags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER);
    else
        Invalidate();
}

bool CGfxOutBarCtrl::IsSmallIconView() const
{
    return (m_dwFlags & BAR_SMALL_ICONS) != 0;
}

void CGfxOutBarCtrl::SetSmallIconView(bool bSet)
{
    // Scrolls back to the first item even when the view itself does not change.
    m_iFirstItem = 0;
    if (bSet == IsSmallIconView())
        return;
    m_dwFlags = bSet ? (m_dwFlags | BAR_SMALL_ICONS) : (m_dwFlags & ~BAR_SMALL_ICONS);
    if (GetSafeHwnd() != nullptr)
    {
        CRect inside;
        GetInsideRect(inside);
        InvalidateRect(inside, FALSE);
    }
}

void CGfxOutBarCtrl::SetAnimationTickCount(long value)
{
    m_lAnimationTickCount = value;
}

long CGfxOutBarCtrl::GetAnimationTickCount() const
{
    return m_lAnimationTickCount;
}

void CGfxOutBarCtrl::SetAnimSelHighlight(int iTime)
{
    if (GetSafeHwnd() != nullptr)
    {
        if (iTime > 0)
            SetTimer(kAnimSelTimer, static_cast<UINT>(iTime));
        else
            KillTimer(kAnimSelTimer);
    }
    // Kept without a window as well, so that OnCreate can start the timer later. Zero or a
    // negative time stops it.
    m_iAnimSelInterval = iTime;
}

// --- folders

CGfxOutBarCtrl::CBarFolder* CGfxOutBarCtrl::FolderAt(int index) const
{
    // The common gate to the folder array: a bad index throws instead of returning null, so
    // callers use the result without a test.
    if (index < 0 || index >= GetFolderCount())
        AfxThrowInvalidArgException();
    return static_cast<CBarFolder*>(m_arFolder[index]);
}

CGfxOutBarCtrl::CBarFolder* CGfxOutBarCtrl::ShownFolder() const
{
    // Throws while the bar has no folders, since m_iSelFolder is then 0 and the count is 0.
    // GetItemCount, IsValidItem and the item getters and setters share this.
    return FolderAt(m_iSelFolder);
}

CGfxOutBarCtrl::CBarItemTest* CGfxOutBarCtrl::ShownItem(int index) const
{
    // A bad item index gives null, unlike a missing folder, which throws.
    CBarFolder* folder = ShownFolder();
    return index >= 0 && index < folder->GetItemCount() ? static_cast<CBarItemTest*>(folder->arItems[index])
                                                        : nullptr;
}

// Appends and returns the new folder's index. The selection is not touched, but as m_iSelFolder
// starts at 0, the first folder added is the shown one.
int CGfxOutBarCtrl::AddFolder(LPCTSTR cFolderName, DWORD_PTR exData)
{
    auto* folder = KqRegistered::New<CBarFolder>(kTag, std::source_location::current(), cFolderName, exData);
    return static_cast<int>(m_arFolder.Add(folder));
}

int CGfxOutBarCtrl::AddFolderBar(LPCTSTR pFolder, CWnd* pSon, DWORD_PTR exData)
{
    const int index = AddFolder(pFolder, exData);
    // Only the pointer is recorded here; SetSelFolder moves the window into the item area and
    // shows it.
    FolderAt(index)->pChild = pSon;
    return index;
}

void CGfxOutBarCtrl::RemoveFolder(int index)
{
    CBarFolder* folder = FolderAt(index);
    // An edit is matched to its target by address. Forgetting the folder or any of its items here
    // makes OnEndLabelEdit drop the edit, and stops a new object at the same address from being
    // taken for the old one.
    if (m_pEditTarget == folder)
        m_pEditTarget = nullptr;
    for (INT_PTR i = 0; i < folder->arItems.GetSize(); ++i)
        if (m_pEditTarget == folder->arItems[i])
            m_pEditTarget = nullptr;
    const bool shown = index == m_iSelFolder;
    // Read now, because the folder is deleted before its window is hidden.
    CWnd* const removedChild = shown ? folder->pChild : nullptr;
    m_arFolder.RemoveAt(index);
    KqRegistered::Delete(folder, kTag);
    // A folder after the removed one stays shown (its index moves up); when the shown folder itself goes,
    // the one before it is shown, or the first.
    if (m_iSelFolder > index)
        --m_iSelFolder;
    else if (m_iSelFolder == index)
        m_iSelFolder = index - 1;
    // With folder 2 shown, removing 0 or 2 leaves 1 shown and removing 3 changes nothing. With
    // folder 0 shown, removing it gives -1, which becomes 0 here.
    if (m_iSelFolder < 0)
        m_iSelFolder = 0;
    // The items that hover, selection and scrolling pointed at belonged to another folder.
    if (shown || GetFolderCount() == 0)
    {
        m_iFirstItem = 0;
        m_iSelAnimItem = -1;
        m_iLastItemHighlighted = -1;
    }
    // Reset on every removal, as the header indexes after the removed folder have shifted.
    m_iLastFolderHighlighted = -1;
    if (GetSafeHwnd() == nullptr)
        return;
    // The removed folder's window no longer has a place; the item area has moved for the others, and a
    // folder that took the removed one's place shows its own window.
    if (removedChild != nullptr && removedChild->GetSafeHwnd() != nullptr)
        removedChild->ShowWindow(SW_HIDE);
    PlaceFolderChildren();
    // GetFolderChild gives null for a bar left without folders, so nothing is shown after the last
    // one goes.
    if (CWnd* child = GetFolderChild(); shown && child != nullptr && child->GetSafeHwnd() != nullptr)
        child->ShowWindow(SW_SHOW);
    Invalidate();
}

int CGfxOutBarCtrl::GetFolderCount() const
{
    return static_cast<int>(m_arFolder.GetSize());
}

int CGfxOutBarCtrl::GetSelFolder() const
{
    return m_iSelFolder;
}

CString CGfxOutBarCtrl::GetFolderName(int index) const
{
    // A negative index stands for the shown folder, here as in GetFolderData and GetFolderChild;
    // one past the end throws.
    const CBarFolder* folder = FolderAt(index < 0 ? m_iSelFolder : index);
    return folder->cName != nullptr ? CString(folder->cName) : CString();
}

DWORD_PTR CGfxOutBarCtrl::GetFolderData(int iFolder) const
{
    return FolderAt(iFolder < 0 ? m_iSelFolder : iFolder)->dwData;
}

CWnd* CGfxOutBarCtrl::GetFolderChild(int iFolder) const
{
    // Answers null on an empty bar where FolderAt would throw; RemoveFolder depends on that after
    // the last folder is gone.
    if (GetFolderCount() == 0)
        return nullptr;
    return FolderAt(iFolder < 0 ? m_iSelFolder : iFolder)->pChild;
}

int CGfxOutBarCtrl::GetFolderIndex(LPCTSTR name) const
{
    // The first folder with exactly this name wins, case included. A null name matches nothing,
    // not even a folder without a name.
    for (int i = 0; i < GetFolderCount(); ++i)
    {
        const wchar_t* folderName = FolderAt(i)->cName;
        if (name != nullptr && folderName != nullptr && std::wcscmp(folderName, name) == 0)
            return i;
    }
    return -1;
}

void CGfxOutBarCtrl::SetFolderText(int index, LPCTSTR text)
{
    // Changes the text only; OnEndLabelEdit repaints the header itself after calling this.
    ReplaceText(FolderAt(index)->cName, text);
}

void CGfxOutBarCtrl::SetSelFolder(int index)
{
    // An index out of range is ignored, which is also how the overload by name treats an unknown
    // name: GetFolderIndex gives -1.
    if (index < 0 || index >= GetFolderCount())
        return;
    // The old folder's window is hidden first, so that it does not cover the bar during the scroll
    // animation.
    if (CWnd* child = GetFolderChild(); child != nullptr && child->GetSafeHwnd() != nullptr)
        child->ShowWindow(SW_HIDE);
    // Animation needs a real change of folder, the flag, and a tick count that is not negative; a
    // negative count turns it off.
    if (index != m_iSelFolder && (m_dwFlags & BAR_ANIMATE_FOLDERS) != 0 && m_lAnimationTickCount >= 0 &&
        m_iSelFolder < GetFolderCount())
        AnimateFolderScroll(m_iSelFolder, index);
    // Changed only after the animation, which is given both the old and the new index.
    m_iSelFolder = index;
    // The scroll position and the two item indexes referred to the previous folder's items.
    m_iFirstItem = 0;
    m_iSelAnimItem = -1;
    m_iLastItemHighlighted = -1;
    if (CWnd* child = FolderAt(index)->pChild; child != nullptr && child->GetSafeHwnd() != nullptr)
    {
        CRect inside;
        GetInsideRect(inside);
        // Placed before it is shown, so the window does not appear at an outdated position.
        child->MoveWindow(inside);
        child->ShowWindow(SW_SHOW);
    }
    // Sent once the new state is complete, so an owner that calls GetSelFolder from its handler
    // gets the new index. It is also sent when the folder was already the shown one.
    Notify(BAR_NOTIFY_FOLDERCHANGE, static_cast<LPARAM>(index));
    if (GetSafeHwnd() != nullptr)
        Invalidate();
}

void CGfxOutBarCtrl::SetSelFolder(LPCTSTR name)
{
    SetSelFolder(GetFolderIndex(name));
}

CImageList* CGfxOutBarCtrl::SetFolderImageList(int folder, CImageList* pImageList, int iSize)
{
    CBarFolder* target = FolderAt(folder);
    CImageList** slot = iSize == BAR_IMAGE_SMALL   ? &target->pSmallImageList
                        : iSize == BAR_IMAGE_LARGE ? &target->pLargeImageList
                                                   : nullptr;
    // An unknown size changes nothing and gives null, the same answer as for a slot that was empty
    // before.
    if (slot == nullptr)
        return nullptr;
    CImageList* previous = *slot;
    *slot = pImageList;
    // Handed back because the bar does not own image lists: deleting the old one is the caller's
    // business.
    return previous;
}

// --- items

int CGfxOutBarCtrl::InsertItem(int folder, int index, LPCTSTR text, int image, DWORD_PTR exData)
{
    // A bad folder index throws, while a bad item index appends. The item's actual index is
    // returned.
    return FolderAt(folder)->InsertItem(index, text, image, exData);
}

void CGfxOutBarCtrl::RemoveItem(int index)
{
    CBarFolder* folder = ShownFolder();
    if (!IsValidItem(index))
        return;
    auto* item = static_cast<CBarItemTest*>(folder->arItems[index]);
    // The pending edit is forgotten before its item is deleted, as in RemoveFolder.
    if (m_pEditTarget == item)
        m_pEditTarget = nullptr;
    folder->arItems.RemoveAt(index);
    KqRegistered::Delete(item, kTag);
    // Indexes after the removed item move up by one; the removed one is gone.
    auto follow = [index](int& slot)
    {
        // When item 2 is removed, a slot holding 4 becomes 3, one holding 2 becomes -1, and one
        // holding 1 stays.
        if (slot == index)
            slot = -1;
        else if (slot > index)
            --slot;
    };
    follow(m_iSelAnimItem);
    follow(m_iLastItemHighlighted);
    // Keeps the first visible item inside the list: with 5 items scrolled to item 4, removing one
    // leaves 4, so the first becomes 3. An emptied folder goes back to 0.
    if (m_iFirstItem > 0 && m_iFirstItem >= folder->GetItemCount())
        m_iFirstItem = folder->GetItemCount() > 0 ? folder->GetItemCount() - 1 : 0;
    if (GetSafeHwnd() != nullptr)
    {
        CRect inside;
        GetInsideRect(inside);
        InvalidateRect(inside);
    }
}

BOOL CGfxOutBarCtrl::RemoveAllItem_FolderID(int iFolder)
{
    CBarFolder* folder = FolderAt(iFolder);
    for (INT_PTR i = 0; i < folder->arItems.GetSize(); ++i)
    {
        // The array still holds pointers to deleted items until RemoveAll below, so nothing in
        // this loop may read an earlier entry.
        if (m_pEditTarget == folder->arItems[i])
            m_pEditTarget = nullptr;
        KqRegistered::Delete(static_cast<CBarItemTest*>(folder->arItems[i]), kTag);
    }
    folder->arItems.RemoveAll();
    // Scrolling and highlighting refer to the shown folder alone, so emptying another one leaves
    // them as they are.
    if (iFolder == m_iSelFolder)
    {
        m_iFirstItem = 0;
        m_iSelAnimItem = -1;
        m_iLastItemHighlighted = -1;
    }
    return TRUE;
}

int CGfxOutBarCtrl::GetItemCount() const
{
    return ShownFolder()->GetItemCount();
}

bool CGfxOutBarCtrl::IsValidItem(int index) const
{
    return index >= 0 && index < GetItemCount();
}

CString CGfxOutBarCtrl::GetItemText(int index) const
{
    const CBarItemTest* item = ShownItem(index);
    return item != nullptr && item->cItem != nullptr ? CString(item->cItem) : CString();
}

void CGfxOutBarCtrl::SetItemText(int index, LPCTSTR text)
{
    CBarItemTest* item = ShownItem(index);
    // A bad index throws here, whereas SetItemData and SetItemImage ignore it.
    if (item == nullptr)
        AfxThrowInvalidArgException();
    ReplaceText(item->cItem, text);
}

DWORD_PTR CGfxOutBarCtrl::GetItemData(int index) const
{
    const CBarItemTest* item = ShownItem(index);
    // 0 stands for a missing item as well as for a stored 0; IsValidItem tells them apart.
    return item != nullptr ? item->dwData : 0;
}

int CGfxOutBarCtrl::GetItemImage(int index) const
{
    const CBarItemTest* item = ShownItem(index);
    return item != nullptr ? item->iImageIndex : 0;
}

void CGfxOutBarCtrl::SetItemData(int index, DWORD_PTR dwData)
{
    if (CBarItemTest* item = ShownItem(index))
        item->dwData = dwData;
}

void CGfxOutBarCtrl::SetItemImage(int index, int iImage)
{
    if (CBarItemTest* item = ShownItem(index))
        item->iImageIndex = iImage;
}

CImageList* CGfxOutBarCtrl::SetImageList(CImageList* pImageList, int iSize)
{
    CImageList** slot = iSize == BAR_IMAGE_SMALL   ? &m_pSmallImageList
                        : iSize == BAR_IMAGE_LARGE ? &m_pLargeImageList
                                                   : nullptr;
    if (slot == nullptr)
        return nullptr;
    CImageList* previous = *slot;
    *slot = pImageList;
    return previous;
}

CImageList* CGfxOutBarCtrl::GetImageList(CImageList*, int iSize) const
{
    // The first parameter is not used; the size alone selects the list, and an unknown size gives
    // null.
    return iSize == BAR_IMAGE_SMALL   ? m_pSmallImageList
           : iSize == BAR_IMAGE_LARGE ? m_pLargeImageList
                                      : nullptr;
}

CImageList* CGfxOutBarCtrl::GetFolderImageList(int index, bool bSmall) const
{
    const CBarFolder* folder = FolderAt(index);
    CImageList* own = bSmall ? folder->pSmallImageList : folder->pLargeImageList;
    // A folder's own list takes precedence over the bar's. The result is null when neither was
    // set.
    return own != nullptr ? own : (bSmall ? m_pSmallImageList : m_pLargeImageList);
}

int CGfxOutBarCtrl::GetCountPerPage() const
{
    return 0;
}

void CGfxOutBarCtrl::MoveItem(int from, int to)
{
    CBarFolder* folder = ShownFolder();
    void* item = folder->arItems[from];
    folder->arItems.RemoveAt(from);
    // The target is a position in the list as it was before the removal, so it drops by one when
    // the item came from in front of it. Moving item 0 of A B C D to 2 gives B A C D: A lands just
    // before C.
    if (to > from)
        --to;
    // A target outside the list means the end.
    if (to < 0 || to > folder->GetItemCount())
        to = folder->GetItemCount();
    folder->arItems.InsertAt(to, item);
}

// --- notifications

LRESULT CGfxOutBarCtrl::Notify(WPARAM code, LPARAM lParam)
{
    // Without a window or an owner the answer is 0, which OnEndLabelEdit reads as a refusal.
    // SendMessage returns only after the owner has handled the code, so lParam may point to a
    // local record.
    if (GetSafeHwnd() == nullptr)
        return 0;
    CWnd* owner = GetOwner();
    return owner != nullptr ? owner->SendMessage(BAR_NOTIFY_MESSAGE, code, lParam) : 0;
}

LRESULT CGfxOutBarCtrl::NotifyItem(WPARAM code, int item)
{
    // Lives on the stack for the length of the call; the owner must not keep its address.
    BarNotifyRecord record{0, nullptr, m_iSelFolder, item};
    return Notify(code, reinterpret_cast<LPARAM>(&record));
}

LRESULT CGfxOutBarCtrl::OnEndLabelEdit(WPARAM wParam, LPARAM lParam)
{
    auto* editor = reinterpret_cast<CGfxGroupEdit*>(lParam);
    // The pointer is looked up among the existing editors before any member is read through it.
    if (!CGfxGroupEdit::IsLive(editor) ||
        (wParam != BAR_NOTIFY_ITEMLABEL && wParam != BAR_NOTIFY_FOLDERLABEL))
        return 0;
    // Taken and cleared in one step, so an edit is handled once, and an edit that the owner starts
    // from its handler can set its own target without losing it here.
    const void* target = std::exchange(m_pEditTarget, nullptr);
    if (target == nullptr || target != editor->m_pTarget)
        return 0; // what was edited has gone, or another edit took its place
    // The target's index now: items or folders before it may have been removed meanwhile.
    int index = -1;
    if (wParam == BAR_NOTIFY_FOLDERLABEL)
    {
        for (int i = 0; i < GetFolderCount() && index < 0; ++i)
            if (m_arFolder[i] == target)
                index = i;
    }
    else if (GetFolderCount() > 0)
    {
        // Only the shown folder is searched: if another folder has been selected since the edit
        // began, the item is not found and the text is dropped.
        CBarFolder* folder = ShownFolder();
        for (int i = 0; i < folder->GetItemCount() && index < 0; ++i)
            if (folder->arItems[i] == target)
                index = i;
    }
    if (index < 0)
        return 0;
    // A copy, because the record points to this text and it is used again after the owner has run.
    const CString text = editor->m_text;
    BarNotifyRecord record{index, text.GetString(), 0, 0};
    // The owner decides: 0 keeps the old text, any other answer accepts the new one.
    if (Notify(wParam, reinterpret_cast<LPARAM>(&record)) == 0)
        return 0;
    if (wParam == BAR_NOTIFY_FOLDERLABEL)
    {
        if (index >= GetFolderCount() || m_arFolder[index] != target)
            return 0; // the owner removed it while it was asked
        SetFolderText(index, text);
        CRect header;
        GetFolderRect(index, header);
        InvalidateRect(header, FALSE);
    }
    else
    {
        // The owner may have removed the item or changed the folder while it was asked, so the
        // index is checked against the target again.
        if (ShownItem(index) != target)
            return 0;
        SetItemText(index, text);
        CRect inside;
        GetInsideRect(inside);
        InvalidateRect(inside, TRUE);
    }
    return 0;
}

// --- in-place editing

void CGfxOutBarCtrl::StartGroupEdit(int index)
{
    // Throws on a bad index before an editor is allocated.
    CBarFolder* folder = FolderAt(index);
    auto* editor = KqRegistered::New<CGfxGroupEdit>(CGfxGroupEdit::kTag, std::source_location::current());
    editor->m_iIndex = index;
    editor->m_pTarget = folder;
    CRect rect;
    GetFolderRect(index, rect);
    rect.DeflateRect(2, 2);
    // ES_AUTOVSCROLL: a multi-line edit without it refuses whatever does not fit its lines.
    if (!editor->Create(WS_CHILD | WS_VISIBLE | ES_CENTER | ES_MULTILINE | ES_AUTOVSCROLL, rect, this,
                        kEditorId))
        return; // the editor has freed itself (see CGfxGroupEdit::PostNcDestroy)
    editor->m_msgSend = BAR_NOTIFY_FOLDERLABEL;
    editor->ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
    editor->SetWindowText(folder->cName != nullptr ? folder->cName : L"");
    // An editor still open ends when this one takes the focus, and reports its own target first.
    editor->SetFocus();
    // Set after SetFocus on purpose. An editor that loses the focus there reports at once, and
    // OnEndLabelEdit compares it with m_pEditTarget and clears it. Set earlier, the new target
    // would make the old edit be dropped and would then be cleared itself.
    m_pEditTarget = folder;
}

void CGfxOutBarCtrl::StartItemEdit(int index)
{
    CBarItemTest* item = ShownItem(index);
    if (item == nullptr)
        AfxThrowInvalidArgException();
    auto* editor = KqRegistered::New<CGfxGroupEdit>(CGfxGroupEdit::kTag, std::source_location::current());
    editor->m_iIndex = index;
    editor->m_pTarget = item;
    CRect rect;
    GetLabelRect(m_iSelFolder, index, rect);
    DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER;
    if (IsSmallIconView())
    {
        CRect icon;
        GetIconRect(m_iSelFolder, index, icon);
        // The editor starts to the right by the icon's width plus 1 and 6 pixels higher: with an
        // icon 16 wide, a label rectangle at (10, 40) moves to (27, 34).
        rect.OffsetRect(icon.Width() + 1, -6);
        style |= ES_AUTOHSCROLL;
        // Makes GrowToText change the right edge only, in keeping with the single-line style.
        editor->m_bNoDown = true;
    }
    else
    {
        CRect inside;
        GetInsideRect(inside);
        // Takes the width of the item area less 5 on each side instead of the label's own: an area
        // from 0 to 120 gives 5 to 115.
        rect.left = inside.left + 5;
        rect.right = inside.right - 5;
        rect.top += 5;
        // ES_AUTOVSCROLL lets the edit take a character before it has grown to show it.
        style |= ES_CENTER | ES_MULTILINE | ES_AUTOVSCROLL;
    }
    if (!editor->Create(style, rect, this, kEditorId))
        return; // the editor has freed itself
    // The constructor presets the folder code, so this must be set before the user types or the
    // edit ends. With the folder code OnChar would not grow the editor, and OnEndLabelEdit would
    // look for the target among the folders.
    editor->m_msgSend = BAR_NOTIFY_ITEMLABEL;
    editor->SetWindowText(item->cItem != nullptr ? item->cItem : L"");
    editor->SetFocus();
    // Set after SetFocus for the same reason as in StartGroupEdit: an editor still open has to
    // find its own target first.
    m_pEditTarget = item;
}
