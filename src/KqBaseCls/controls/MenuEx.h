// An owner-drawn popup menu in a flat look, with optional icons from image files.
#pragma once

#include <afxwin.h>

#include <map>
#include <memory>
#include <vector>

namespace Gdiplus
{
class Image;
}

/// A popup menu whose items the library draws: a one-pixel border, a hover background, a configurable
/// font and optional icons. Create it with the CMenu creation calls, fill it with AppendItem and show it
/// as usual; the owner's draw and measure messages reach DrawItem and MeasureItem. Setters only store
/// their value for later drawing. InstallHook takes the raised border off every popup menu window of
/// the calling thread until UnInstallHook; the destructor leaves the hook in place.
///
/// A submenu appended with AppendItem stays owned by its own object: whichever of the two goes first,
/// its handle is destroyed once. This class's own rule, beyond the usual menu calls: one item opens a
/// given submenu. Appending a submenu moves it, so the menu that opened it before (this one included)
/// loses that item and its record, and a submenu whose object goes takes its item along.
class AFX_EXT_CLASS CMenuEx : public CMenu
{
public:
    enum eItemType
    {
        eNormal = 0,
        eSeparator = 1
    };
    enum eParmType
    {
        eText = 1,
        eIcon = 2
    };
    struct MenuItemInfo
    {
        eItemType nType = eNormal;
        eParmType nParm = eText;
        CString strText;
        CString strIconPath;
        UINT nID = 0;
    };

    CMenuEx();
    ~CMenuEx() override;

    /// Appends an owner-drawn item. A normal item with a submenu opens it (its identifier is then the
    /// submenu's handle); a separator ignores text and icon. Each icon path is loaded once and shared.
    void AppendItem(eItemType type, eParmType flags, UINT id, const CString& text, const CString& iconPath,
                    CMenuEx* subMenu = nullptr);
    /// Frees the item records and icons, then destroys the menu.
    void DestroyMenu();

    void InstallHook(HINSTANCE module);
    void UnInstallHook();

    void SetMenuWidth(int width) { m_nMenuWidth = width; }
    void SetItemHeight(int height) { m_nItemHeight = height; }
    void SetSeparatorHeight(int height) { m_nSeparatorHeight = height; }
    void SetLeftBegin(int x) { m_nLeftBegin = x; }
    void SetClrMenuBkGround(COLORREF c) { m_clrMenuBkGround = c; }
    void SetClrSepatator(COLORREF c) { m_clrSeparator = c; }
    void SetClrItemTextNormal(COLORREF c) { m_clrItemTextNormal = c; }
    void SetClrItemTextHover(COLORREF c) { m_clrItemTextHover = c; }
    void SetClrItemTextDisabled(COLORREF c) { m_clrItemTextDisabled = c; }
    void SetClrMenuBorder(COLORREF c) { m_clrMenuBorder = c; }
    /// In tenths of a point.
    void SetItemFontSize(int size) { m_nItemFontSize = size; }
    void SetItemFontName(const CString& name) { m_strItemFontName = name; }
    void SetIconWidth(int width) { m_nIconWidth = width; }
    void SetIconHeight(int height) { m_nIconHeight = height; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

protected:
    void ReleaseResource();
    void AddIconMap(const CString& path);
    /// The shared image of the path, or null.
    Gdiplus::Image* GetIconPtr(const CString& path);
    /// Takes the border off popup menu windows as they are made; uses no object state.
    static LRESULT CALLBACK CallWndProc(int code, WPARAM wParam, LPARAM lParam);

private:
    /// Takes the popup items of still-living submenu objects out of this menu, so that destroying it
    /// leaves their handles to them, and forgets this menu in them.
    void LetSubMenusGo();
    /// Takes this menu's item out of its parent menu.
    void LeaveParent();
    /// Takes out of this menu every item that opens the submenu, with its record, except keep's item.
    void TakeOutItemsOpening(HMENU subMenu, const MenuItemInfo* keep);

    int m_nMenuWidth;
    int m_nItemHeight;
    int m_nSeparatorHeight;
    int m_nLeftBegin;
    COLORREF m_clrMenuBkGround;
    COLORREF m_clrSelectedBkGround;
    COLORREF m_clrSeparator;
    COLORREF m_clrItemTextNormal;
    COLORREF m_clrItemTextHover;
    COLORREF m_clrItemTextDisabled;
    COLORREF m_clrMenuBorder;
    int m_nItemFontSize;
    CString m_strItemFontName;
    int m_nIconWidth;
    int m_nIconHeight;
    std::vector<std::unique_ptr<MenuItemInfo>> m_arrItems;
    std::map<CString, Gdiplus::Image*> m_mapIcons;
    HHOOK m_hHook;
    CMenuEx* m_pParentMenu;
    std::vector<CMenuEx*> m_subMenus;
};
