#include "GfxPopupMenu.h"

#include "../KqBaseCls/controls/GdiGuardsInternal.h"
#include "../KqBaseCls/memory/KqRegisteredInternal.h"

#include <algorithm>
#include <cwchar>

namespace
{

constexpr const char* kTag = ".\\UILogic\\GfxPopupMenu.cpp";
constexpr WORD kToolbarTypeId = 241;
constexpr COLORREF kToolbarMask = 0xC0C0C0;
constexpr int kBoldWeight = 700;
constexpr int kTextMax = 127;
/// Process-wide depth of ConvertToOwnerDraw's recursion.
int g_convertDepth = 0;

/// The header of a toolbar resource: 16-bit words, then the item identifiers.
struct ToolbarHeader
{
    WORD version, width, height, count;
};

} // namespace

CGfxPopupMenu::CGfxPopupMenu()
    : m_crMenuText(::GetSysColor(COLOR_MENUTEXT)), m_crMenuTextSel(::GetSysColor(COLOR_HIGHLIGHTTEXT)),
      m_cr3dFace(::GetSysColor(COLOR_3DFACE)), m_crMenu(::GetSysColor(COLOR_MENU)),
      m_crHighlight(::GetSysColor(COLOR_HIGHLIGHT)), m_cr3dHilight(::GetSysColor(COLOR_3DHILIGHT)),
      m_cr3dShadow(::GetSysColor(COLOR_3DSHADOW)), m_crGrayText(::GetSysColor(COLOR_GRAYTEXT)),
      m_crBtnFace(::GetSysColor(COLOR_BTNFACE)), m_crBtnHilight(::GetSysColor(COLOR_BTNHILIGHT)),
      m_crBtnShadow(::GetSysColor(COLOR_BTNSHADOW))
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0))
        m_hMenuFont = ::CreateFontIndirectW(&metrics.lfMenuFont);
    MakeBoldFont();
}

CGfxPopupMenu::~CGfxPopupMenu()
{
    if (m_hRecords != nullptr)
    {
        auto* records = static_cast<ToolBarData**>(::GlobalLock(m_hRecords));
        for (int i = 0; i < m_iRecords; ++i)
            KqRegistered::Delete(records[i], kTag);
        ::GlobalUnlock(m_hRecords);
        ::GlobalFree(m_hRecords);
    }
    if (m_hPairs != nullptr)
        ::GlobalFree(m_hPairs);
    for (HFONT font : {m_hCustomFont, m_hBoldFont, m_hMenuFont})
        if (font != nullptr)
            ::DeleteObject(font);
    DestroyMenu();
}

BOOL CGfxPopupMenu::MakeBoldFont()
{
    if (m_hBoldFont != nullptr)
        ::DeleteObject(std::exchange(m_hBoldFont, nullptr));
    LOGFONTW font{};
    HFONT from = m_hCustomFont != nullptr ? m_hCustomFont : m_hMenuFont;
    if (from == nullptr || ::GetObjectW(from, sizeof(font), &font) == 0)
        return FALSE;
    font.lfWeight = kBoldWeight;
    m_hBoldFont = ::CreateFontIndirectW(&font);
    return m_hBoldFont != nullptr;
}

bool CGfxPopupMenu::Grow(HGLOBAL& block, size_t bytes)
{
    HGLOBAL grown = block == nullptr ? ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes)
                                     : ::GlobalReAlloc(block, bytes, GMEM_MOVEABLE | GMEM_ZEROINIT);
    if (grown == nullptr)
        return false;
    block = grown;
    return true;
}

BOOL CGfxPopupMenu::ReadToolbar(UINT nToolBar, bool append)
{
    const LPCWSTR name = MAKEINTRESOURCEW(nToolBar);
    HINSTANCE module = AfxFindResourceHandle(name, MAKEINTRESOURCEW(kToolbarTypeId));
    HRSRC found = ::FindResourceW(module, name, MAKEINTRESOURCEW(kToolbarTypeId));
    if (found == nullptr)
        return FALSE;
    const DWORD size = ::SizeofResource(module, found);
    HGLOBAL loaded = ::LoadResource(module, found);
    const auto* header = static_cast<const ToolbarHeader*>(::LockResource(loaded));
    // The item count must fit the resource: a shorter one would be read past its end.
    if (header == nullptr || size < sizeof(ToolbarHeader) ||
        (size - sizeof(ToolbarHeader)) / sizeof(WORD) < header->count)
        return FALSE;
    const WORD* items = reinterpret_cast<const WORD*>(header + 1);

    CBitmap bitmap;
    if (!bitmap.LoadBitmap(nToolBar))
        return FALSE;
    int first = 0;
    if (!append)
    {
        m_ilList.DeleteImageList();
        m_iImageWidth = header->width;
        m_iImageHeight = header->height;
        if (!m_ilList.Create(m_iImageWidth, m_iImageHeight, ILC_COLOR4 | ILC_MASK, header->count, 0))
            return FALSE;
        m_ilList.SetBkColor(m_cr3dFace);
    }
    else
    {
        if (m_ilList.GetSafeHandle() == nullptr)
            return FALSE;
        first = m_ilList.GetImageCount();
    }
    if (m_ilList.Add(&bitmap, kToolbarMask) < 0)
        return FALSE;
    for (WORD i = 0, image = 0; i < header->count; ++i)
    {
        if (items[i] == 0)
            continue;
        if (!Grow(m_hPairs, sizeof(ImagePair) * (m_iPairs + 1)))
            return FALSE;
        auto* pairs = static_cast<ImagePair*>(::GlobalLock(m_hPairs));
        pairs[m_iPairs].image = first + image++;
        pairs[m_iPairs++].command = items[i];
        ::GlobalUnlock(m_hPairs);
    }
    return TRUE;
}

BOOL CGfxPopupMenu::LoadToolbarImages(UINT nToolBar)
{
    return ReadToolbar(nToolBar, false);
}

BOOL CGfxPopupMenu::AppendToolbarImages(UINT nToolBar)
{
    return ReadToolbar(nToolBar, true);
}

int CGfxPopupMenu::FindCommandImage(UINT nCmd) const
{
    if (m_hPairs == nullptr)
        return -1;
    const auto* pairs = static_cast<const ImagePair*>(::GlobalLock(m_hPairs));
    int image = -1;
    for (int i = 0; i < m_iPairs && image < 0; ++i)
        if (static_cast<UINT>(pairs[i].command) == nCmd)
            image = pairs[i].image;
    ::GlobalUnlock(m_hPairs);
    return image;
}

CGfxPopupMenu::ToolBarData* CGfxPopupMenu::AddItemRecord(LPCWSTR text, int cmdOrCode)
{
    if (text == nullptr || !Grow(m_hRecords, sizeof(ToolBarData*) * (m_iRecords + 1)))
        return nullptr;
    auto* record = KqRegistered::New<ToolBarData>(kTag, std::source_location::current());
    record->iCmd = cmdOrCode;
    record->iImageIdx = cmdOrCode >= 0 ? FindCommandImage(static_cast<UINT>(cmdOrCode)) : cmdOrCode;
    std::wcsncpy(record->cText, text, kTextMax);
    record->cText[kTextMax] = L'\0';
    auto* records = static_cast<ToolBarData**>(::GlobalLock(m_hRecords));
    records[m_iRecords++] = record;
    ::GlobalUnlock(m_hRecords);
    return record;
}

void CGfxPopupMenu::ConvertToOwnerDraw(CMenu* pMenu)
{
    if (pMenu == nullptr || pMenu->GetSafeHmenu() == nullptr)
        return;
    ++g_convertDepth;
    const HMENU menu = pMenu->GetSafeHmenu();
    for (int i = ::GetMenuItemCount(menu) - 1; i >= 0; --i)
    {
        wchar_t text[kTextMax + 1] = {};
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
        info.dwTypeData = text;
        info.cch = static_cast<UINT>(std::size(text)); // the buffer with its terminator
        if (!::GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info))
            continue;
        const bool special = (info.fType & (MFT_OWNERDRAW | MFT_BITMAP)) != 0;
        ToolBarData* record = nullptr;
        if (info.hSubMenu != nullptr)
        {
            CMenu* sub = CMenu::FromHandle(info.hSubMenu);
            ConvertToOwnerDraw(sub);
            if (g_convertDepth >= 1 && text[0] != L'\0' && !special)
                record = AddItemRecord(text, g_convertDepth == 1 ? kTopPopup : kDeepPopup);
        }
        else if ((info.fType & MFT_SEPARATOR) != 0)
        {
            if (!special)
                record = AddItemRecord(L"--", kSeparator);
        }
        else if (!special)
        {
            record = AddItemRecord(text, static_cast<int>(info.wID));
        }
        if (record == nullptr)
            continue;
        // Only the type and the item data change: the state, the identifier and the submenu stay.
        MENUITEMINFOW owner{};
        owner.cbSize = sizeof(owner);
        owner.fMask = MIIM_FTYPE | MIIM_DATA;
        owner.fType = (info.fType & ~MFT_SEPARATOR) | MFT_OWNERDRAW;
        owner.dwItemData = reinterpret_cast<ULONG_PTR>(record);
        ::SetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &owner);
    }
    --g_convertDepth;
}

void CGfxPopupMenu::UpdateItemStates(CMenu* pMenu, CCmdTarget* pTarget)
{
    if (pMenu == nullptr || pMenu->GetSafeHmenu() == nullptr || pTarget == nullptr)
        return;
    const UINT count = pMenu->GetMenuItemCount();
    for (int i = static_cast<int>(count) - 1; i >= 0; --i)
    {
        if (CMenu* sub = pMenu->GetSubMenu(i))
        {
            UpdateItemStates(sub, pTarget);
            continue;
        }
        const UINT id = pMenu->GetMenuItemID(i);
        if (id == 0 || id == static_cast<UINT>(-1))
            continue;
        CCmdUI state;
        state.m_pMenu = pMenu;
        state.m_nID = id;
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nIndexMax = count;
        state.DoUpdate(pTarget, FALSE);
    }
}

void CGfxPopupMenu::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    const auto* record = reinterpret_cast<const ToolBarData*>(lpMeasureItemStruct->itemData);
    if (record == nullptr)
        return;
    if (record->iCmd == kSeparator)
    {
        lpMeasureItemStruct->itemWidth = 10;
        lpMeasureItemStruct->itemHeight = 6;
        return;
    }
    if (record->cText[0] == L'\0')
    {
        lpMeasureItemStruct->itemHeight = static_cast<UINT>(m_iImageHeight + 5);
        lpMeasureItemStruct->itemWidth = 100;
        return;
    }
    CWnd* main = AfxGetMainWnd();
    HWND window = main != nullptr ? main->GetSafeHwnd() : nullptr;
    HDC dc = ::GetDC(window);
    CRect text;
    {
        KqGdi::CSelectGuard font(dc, m_hCustomFont != nullptr ? m_hCustomFont : m_hMenuFont);
        ::DrawTextW(dc, record->cText, -1, text, DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS);
    }
    ::ReleaseDC(window, dc);
    if (record->iCmd == kTopPopup)
    {
        lpMeasureItemStruct->itemWidth = static_cast<UINT>(text.Width());
        lpMeasureItemStruct->itemHeight = static_cast<UINT>(text.Height());
        return;
    }
    const int height = std::max(m_iImageHeight + 5, static_cast<int>(text.Height()));
    lpMeasureItemStruct->itemHeight = static_cast<UINT>(height);
    lpMeasureItemStruct->itemWidth = static_cast<UINT>(text.Width() + 17 + std::max(height, m_iImageWidth));
}

void CGfxPopupMenu::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    const auto* record = reinterpret_cast<const ToolBarData*>(lpDrawItemStruct->itemData);
    if (record == nullptr)
        return;
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    const CRect r = lpDrawItemStruct->rcItem;
    const int h = r.Height();
    const UINT state = lpDrawItemStruct->itemState;
    const bool selected = (state & ODS_SELECTED) != 0;
    const bool disabled = (state & (ODS_GRAYED | ODS_DISABLED)) != 0;
    const bool checked = (state & ODS_CHECKED) != 0;

    const HFONT plain = m_hCustomFont != nullptr ? m_hCustomFont : m_hMenuFont;
    const HFONT chosen =
        (state & ODS_DEFAULT) != 0 ? (m_hBoldFont != nullptr ? m_hBoldFont : m_hMenuFont) : plain;
    KqGdi::CSelectGuard font(*dc, chosen);
    const COLORREF oldText = dc->GetTextColor();
    const int oldMode = dc->SetBkMode(TRANSPARENT);

    if (record->iCmd == kSeparator)
    {
        KqGdi::COwnedObject<HPEN> shadow(KqGdi::SolidPen(m_cr3dShadow));
        KqGdi::COwnedObject<HPEN> light(KqGdi::SolidPen(m_cr3dHilight));
        {
            KqGdi::CSelectGuard pen(*dc, shadow.Get());
            dc->MoveTo(r.left + 2, r.top + 2);
            dc->LineTo(r.right - 2, r.top + 2);
        }
        KqGdi::CSelectGuard pen(*dc, light.Get());
        dc->MoveTo(r.left + 2, r.top + 3);
        dc->LineTo(r.right - 2, r.top + 3);
    }
    else if (record->iCmd == kTopPopup)
    {
        CRect text = r;
        if (selected && !disabled)
            text.OffsetRect(2, 1);
        dc->FillSolidRect(text, m_crMenu);
        dc->SetTextColor(m_crMenuText);
        dc->DrawText(record->cText, -1, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        if (selected && !disabled)
            dc->Draw3dRect(r, m_cr3dShadow, m_cr3dHilight);
    }
    else
    {
        const CRect square(r.left, r.top, r.left + h, r.bottom);
        CRect text(2 * r.left + h + 1, r.top, r.right, r.bottom);
        const bool hasImage = record->iImageIdx >= 0 && m_ilList.GetSafeHandle() != nullptr;
        const COLORREF back = selected ? m_crHighlight : m_crMenu;
        const COLORREF fore = selected ? m_crMenuTextSel : m_crMenuText;
        dc->FillSolidRect(!hasImage && !checked ? r : text, back);
        if (!hasImage)
        {
            if (checked && m_ilOther.GetSafeHandle() != nullptr)
            {
                int cx = 0, cy = 0;
                m_ilOther.GetIconSize(&cx, &cy);
                m_ilOther.Draw(dc, 0, CPoint(square.left + (h - cx) / 2, square.top + (h - cy) / 2 - 2),
                               ILD_TRANSPARENT);
            }
        }
        else
        {
            if (selected && !disabled)
                dc->Draw3dRect(square, m_cr3dHilight, m_cr3dShadow);
            else
                dc->Draw3dRect(square, m_crMenu, m_crMenu);
            const CPoint at(square.left + (h - m_iImageWidth) / 2, square.top + (h - m_iImageHeight) / 2);
            if (!disabled)
            {
                m_ilList.Draw(dc, record->iImageIdx, at, ILD_TRANSPARENT);
            }
            else
            {
                HICON icon = m_ilList.ExtractIcon(record->iImageIdx);
                ::DrawStateW(*dc, nullptr, nullptr, reinterpret_cast<LPARAM>(icon), 0, at.x, at.y,
                             m_iImageWidth, m_iImageHeight, DST_ICON | DSS_DISABLED);
                ::DestroyIcon(icon);
            }
        }
        text.left += 2;
        text.right -= 15;
        const CString all(record->cText);
        const int tab = all.Find(L'\t');
        auto drawText = [&](CRect area)
        {
            if (tab < 0)
            {
                dc->DrawText(all, area, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
                return;
            }
            dc->DrawText(all.Left(tab), CRect(area), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
            dc->DrawText(all.Mid(tab + 1), CRect(area), DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        };
        if (!disabled)
        {
            dc->SetTextColor(fore);
            drawText(text);
        }
        else if (!selected)
        {
            CRect embossed = text;
            embossed.DeflateRect(1, 1);
            dc->SetTextColor(m_cr3dHilight);
            drawText(embossed);
            dc->SetTextColor(m_crGrayText);
            drawText(text);
        }
        else
        {
            dc->SetTextColor(m_crMenu);
            drawText(text);
        }
    }
    dc->SetTextColor(oldText);
    dc->SetBkMode(oldMode);
}
