// The flat owner-drawn popup menu and its border-removing thread hook.
#include "KqBaseCls/controls/MenuEx.h"

#include "KqBaseCls/controls/ControlDrawingInternal.h"

#include <algorithm>

using KqControls::COwnedGdi;
using KqControls::CSelectedGdi;

namespace
{

constexpr const char* kTag = ".\\KqBaseCls\\MenuEx.cpp";
constexpr int kMenuWidth = 145;
constexpr int kItemHeight = 26;
constexpr int kSeparatorHeight = 5;
constexpr int kLeftBegin = 20;
constexpr COLORREF kBackground = 0xFFFFFF;
constexpr COLORREF kSelectedBackground = 0xF6F3E6;
constexpr COLORREF kSeparator = 0xE8E8E8;
constexpr COLORREF kTextNormal = 0x000000;
constexpr COLORREF kTextHover = 0x000000;
constexpr COLORREF kTextDisabled = 0xAAAAAA;
constexpr COLORREF kBorder = 0xCBB8A0;
constexpr int kFontSize = 95;
constexpr const wchar_t* kFontName = L"微软雅黑";
constexpr int kIconTextGap = 10;
constexpr int kBorderStripExtra = 4;
constexpr const wchar_t* kPopupMenuClass = L"#32768";
constexpr int kClassNameCapacity = 10;

void Line(HDC dc, int x1, int y1, int x2, int y2)
{
    ::MoveToEx(dc, x1, y1, nullptr);
    ::LineTo(dc, x2, y2);
}

} // namespace

CMenuEx::CMenuEx()
    : m_nMenuWidth(kMenuWidth), m_nItemHeight(kItemHeight), m_nSeparatorHeight(kSeparatorHeight),
      m_nLeftBegin(kLeftBegin), m_clrMenuBkGround(kBackground), m_clrSelectedBkGround(kSelectedBackground),
      m_clrSeparator(kSeparator), m_clrItemTextNormal(kTextNormal), m_clrItemTextHover(kTextHover),
      m_clrItemTextDisabled(kTextDisabled), m_clrMenuBorder(kBorder), m_nItemFontSize(kFontSize),
      m_strItemFontName(kFontName), m_nIconWidth(kItemHeight), m_nIconHeight(kItemHeight), m_hHook(nullptr),
      m_pParentMenu(nullptr)
{
}

CMenuEx::~CMenuEx()
{
    ReleaseResource();
    LetSubMenusGo();
    LeaveParent();
}

void CMenuEx::TakeOutItemsOpening(HMENU subMenu, const MenuItemInfo* keep)
{
    if (!m_hMenu || !subMenu)
        return;
    for (int pos = ::GetMenuItemCount(m_hMenu) - 1; pos >= 0; --pos)
    {
        MENUITEMINFOW item{};
        item.cbSize = sizeof(item);
        item.fMask = MIIM_SUBMENU | MIIM_DATA;
        if (!::GetMenuItemInfoW(m_hMenu, static_cast<UINT>(pos), TRUE, &item) || item.hSubMenu != subMenu)
            continue;
        const auto* record = reinterpret_cast<const MenuItemInfo*>(item.dwItemData);
        if (record == keep)
            continue;
        ::RemoveMenu(m_hMenu, static_cast<UINT>(pos), MF_BYPOSITION);
        // The record goes with its item, so that the first and the last item still draw the border.
        std::erase_if(m_arrItems, [record](const auto& held) { return held.get() == record; });
    }
}

void CMenuEx::LetSubMenusGo()
{
    for (CMenuEx* sub : m_subMenus)
    {
        sub->m_pParentMenu = nullptr;
        TakeOutItemsOpening(sub->m_hMenu, nullptr);
    }
    m_subMenus.clear();
}

void CMenuEx::LeaveParent()
{
    if (!m_pParentMenu)
        return;
    CMenuEx* parent = std::exchange(m_pParentMenu, nullptr);
    std::erase(parent->m_subMenus, this);
    parent->TakeOutItemsOpening(m_hMenu, nullptr);
}

void CMenuEx::AppendItem(eItemType type, eParmType flags, UINT id, const CString& text,
                         const CString& iconPath, CMenuEx* subMenu)
{
    auto info = std::make_unique<MenuItemInfo>();
    info->nType = type;
    info->nParm = flags;
    info->nID = id;
    info->strText = text;
    info->strIconPath = iconPath;
    MenuItemInfo* record = info.get();
    m_arrItems.push_back(std::move(info));
    AddIconMap(iconPath);

    UINT menuFlags = MF_OWNERDRAW;
    UINT_PTR item = id;
    const bool opensSubMenu = type == eNormal && subMenu != nullptr && subMenu->m_hMenu != nullptr;
    if (opensSubMenu)
    {
        menuFlags |= MF_POPUP;
        item = reinterpret_cast<UINT_PTR>(subMenu->m_hMenu);
    }
    if (type == eSeparator)
        menuFlags |= MF_SEPARATOR;
    if (!::AppendMenuW(m_hMenu, menuFlags, item, reinterpret_cast<LPCWSTR>(record)) || !opensSubMenu)
        return;
    // The submenu moves here: the menu that opened it before, this one too, keeps no other item for it.
    if (subMenu->m_pParentMenu == this)
    {
        TakeOutItemsOpening(subMenu->m_hMenu, record);
        return;
    }
    subMenu->LeaveParent();
    subMenu->m_pParentMenu = this;
    m_subMenus.push_back(subMenu);
}

void CMenuEx::DestroyMenu()
{
    ReleaseResource();
    LetSubMenusGo();
    LeaveParent();
    CMenu::DestroyMenu();
}

void CMenuEx::InstallHook(HINSTANCE module)
{
    if (m_hHook)
        return;
    m_hHook = ::SetWindowsHookExW(WH_CALLWNDPROC, &CMenuEx::CallWndProc, module, ::GetCurrentThreadId());
}

void CMenuEx::UnInstallHook()
{
    if (!m_hHook)
        return;
    ::UnhookWindowsHookEx(m_hHook);
    m_hHook = nullptr;
}

void CMenuEx::ReleaseResource()
{
    m_arrItems.clear();
    for (auto& [path, image] : m_mapIcons)
        KqControls::DeleteRegisteredImage(image, kTag, __LINE__);
    m_mapIcons.clear();
}

void CMenuEx::AddIconMap(const CString& path)
{
    if (m_mapIcons.count(path))
        return;
    m_mapIcons[path] = KqControls::NewRegisteredImage(path, kTag, __LINE__);
}

Gdiplus::Image* CMenuEx::GetIconPtr(const CString& path)
{
    const auto found = m_mapIcons.find(path);
    return found == m_mapIcons.end() ? nullptr : found->second;
}

void CMenuEx::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    const auto* record = reinterpret_cast<const MenuItemInfo*>(lpMeasureItemStruct->itemData);
    const bool separator = record != nullptr && record->nType == eSeparator;
    lpMeasureItemStruct->itemHeight = static_cast<UINT>(separator ? m_nSeparatorHeight : m_nItemHeight);
    lpMeasureItemStruct->itemWidth = static_cast<UINT>(m_nMenuWidth);
}

void CMenuEx::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    const auto* record = reinterpret_cast<const MenuItemInfo*>(lpDrawItemStruct->itemData);
    if (!record)
        return;
    const HDC dc = lpDrawItemStruct->hDC;
    const int top = lpDrawItemStruct->rcItem.top;
    CRect r = lpDrawItemStruct->rcItem;
    const int strip = 2 * ::GetSystemMetrics(SM_CXBORDER) + kBorderStripExtra;
    r.right += strip;
    r.bottom += strip;
    KqControls::FillSolid(dc, r, m_clrMenuBkGround);

    if (record->nType == eSeparator)
    {
        COwnedGdi pen(::CreatePen(PS_SOLID, 1, m_clrSeparator));
        CSelectedGdi selected(dc, pen.Get());
        Line(dc, r.left, r.bottom, r.right, r.bottom);
    }
    else
    {
        const UINT state = lpDrawItemStruct->itemState;
        COLORREF textColour = m_clrItemTextNormal;
        if (state & ODS_GRAYED)
            textColour = m_clrItemTextDisabled;
        else if (state & ODS_SELECTED)
        {
            KqControls::FillSolid(dc, r, m_clrSelectedBkGround);
            textColour = m_clrItemTextHover;
        }
        KqGdi::CTextLook look(dc, textColour, TRANSPARENT);
        CFont font;
        font.CreatePointFont(m_nItemFontSize, m_strItemFontName, CDC::FromHandle(dc));
        CSelectedGdi selectedFont(dc, font.GetSafeHandle());
        SIZE extent{};
        ::GetTextExtentPoint32W(dc, record->strText.GetString(), record->strText.GetLength(), &extent);
        const int textY = top + (r.bottom - top - extent.cy) / 2;
        const bool hasText = (record->nParm & eText) != 0;
        const bool hasIcon = (record->nParm & eIcon) != 0;
        if (hasIcon)
            if (Gdiplus::Image* icon = GetIconPtr(record->strIconPath))
            {
                Gdiplus::Graphics graphics(dc);
                graphics.DrawImage(icon, m_nLeftBegin, top, m_nIconWidth, m_nIconHeight);
            }
        if (hasText)
        {
            const int textX = hasIcon ? m_nLeftBegin + m_nIconWidth + kIconTextGap : m_nLeftBegin;
            ::TextOutW(dc, textX, textY, record->strText.GetString(), record->strText.GetLength());
        }
    }

    COwnedGdi pen(::CreatePen(PS_SOLID, 1, m_clrMenuBorder));
    CSelectedGdi selected(dc, pen.Get());
    Line(dc, r.left, top, r.left, r.bottom);
    Line(dc, r.right - 1, top, r.right - 1, r.bottom);
    if (!m_arrItems.empty() && m_arrItems.front().get() == record)
        Line(dc, r.left, top, r.right - 1, top);
    if (!m_arrItems.empty() && m_arrItems.back().get() == record)
        Line(dc, r.left, r.bottom - 1, r.right - 1, r.bottom - 1);
}

LRESULT CALLBACK CMenuEx::CallWndProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION)
    {
        const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
        wchar_t className[kClassNameCapacity] = {};
        ::GetClassNameW(message->hwnd, className, kClassNameCapacity);
        if (wcscmp(className, kPopupMenuClass) == 0)
        {
            if (message->message == WM_CREATE)
            {
                CWnd::ModifyStyle(message->hwnd, WS_BORDER, 0, 0);
                CWnd::ModifyStyleEx(message->hwnd, WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE, 0, 0);
            }
            else if (message->message == WM_PRINT)
            {
                const auto procedure =
                    reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(message->hwnd, GWLP_WNDPROC));
                return ::CallWindowProcW(procedure, message->hwnd, WM_PRINTCLIENT, message->wParam,
                                         message->lParam);
            }
        }
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}
