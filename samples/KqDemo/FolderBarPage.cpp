/*
 * Shows two folder bars with the same folders and items, in large and small icons, beside a list
 * of their notifications. CreatePage builds the icon lists and fills both bars through FillBar;
 * Start then sets the selected, pressed and hovered looks in code, without a real mouse. A single
 * short timer reports the page as done.
 */
#include "FolderBarPage.h"

#include <array>

namespace
{
const UINT kLargeBarId = 1;
const UINT kSmallBarId = 2;
const UINT kLogId = 3;
const UINT_PTR kDoneTimer = 1;
const UINT kDoneDelayMs = 300;
const int kMargin = 10;
const int kBarWidth = 200;
const int kFontSize = 100;
const wchar_t kFontName[] = L"Microsoft YaHei";

/// The system's stock icons stand for the application's own.
const std::array<LPCWSTR, 4> kIcons = {IDI_APPLICATION, IDI_INFORMATION, IDI_WARNING, IDI_QUESTION};

// folder is an index into kFolders and image one into kIcons; the separator has an empty text and
// image -1.
struct DemoItem
{
    int folder;
    const wchar_t* text;
    int image;
};

const std::array<const wchar_t*, 3> kFolders = {L"结构构件", L"楼层管理", L"计算书"};
const std::array<DemoItem, 9> kItems = {{
    {0, L"框架梁", 0},
    {0, L"框架柱", 1},
    {0, L"", -1}, // a separator in small-icon view
    {0, L"剪力墙", 2},
    {0, L"楼板", 3},
    {1, L"首层", 0},
    {1, L"标准层", 1},
    {2, L"配筋计算", 2},
    {2, L"工程量", 3},
}};

// The order of kIcons fixes the image numbers used in kItems. The icons are loaded as shared, so
// they must not be destroyed here, and the list keeps its own copies.
void MakeIcons(CImageList& list, int side)
{
    list.Create(side, side, ILC_COLOR32 | ILC_MASK, static_cast<int>(kIcons.size()), 0);
    for (LPCWSTR id : kIcons)
    {
        HICON icon = static_cast<HICON>(::LoadImageW(nullptr, id, IMAGE_ICON, side, side, LR_SHARED));
        list.Add(icon);
    }
}
} // namespace

void CDemoFolderBar::ShowHover(int item, bool pressed)
{
    // The bar repaints the hover frame in the look it was last drawn in.
    m_bPressedHighLight = pressed;
    UpdateWindow();
    HighlightItem(item, pressed);
}

BEGIN_MESSAGE_MAP(CFolderBarPage, CDemoPage)
    ON_MESSAGE(BAR_NOTIFY_MESSAGE, OnBarNotify)
    ON_WM_TIMER()
END_MESSAGE_MAP()

BOOL CFolderBarPage::CreatePage(CWnd* shell, const CRect& area, UINT id)
{
    if (!CreatePageWindow(shell, area, id))
        return FALSE;
    m_font.CreatePointFont(kFontSize, kFontName);
    CRect client;
    GetClientRect(&client);
    client.DeflateRect(kMargin, kMargin);
    MakeIcons(m_largeIcons, 32);
    MakeIcons(m_smallIcons, 16);

    // With a margin of 10 the large bar spans x 10 to 210, the small one 220 to 420, and the log
    // takes the rest from 430.
    CRect large(client.left, client.top, client.left + kBarWidth, client.bottom);
    m_large.Create(WS_VISIBLE, large, this, kLargeBarId);
    CRect small(large.right + kMargin, client.top, large.right + kMargin + kBarWidth, client.bottom);
    m_small.Create(WS_VISIBLE, small, this, kSmallBarId);
    for (CGfxOutBarCtrl* bar : {&m_large, &m_small})
    {
        // Both bars use the same two lists, which are members so that they outlive this method.
        bar->SetImageList(&m_largeIcons, BAR_IMAGE_LARGE);
        bar->SetImageList(&m_smallIcons, BAR_IMAGE_SMALL);
        bar->SetAnimationTickCount(-1);
        FillBar(*bar);
    }
    m_small.SetSmallIconView(true);

    CRect log(small.right + kMargin, client.top, client.right, client.bottom);
    m_log.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, log, this, kLogId);
    m_log.SetFont(&m_font);
    return TRUE;
}

void CFolderBarPage::FillBar(CGfxOutBarCtrl& bar)
{
    // Folders go in before the items, which name their folder by number.
    for (const wchar_t* name : kFolders)
        bar.AddFolder(name, 0);
    for (const DemoItem& item : kItems)
        bar.InsertItem(item.folder, -1, item.text, item.image);
}

void CFolderBarPage::Start()
{
    // The large bar shows its first folder with an item selected and another one pressed; the small one
    // its first folder too, with an item under the mouse.
    m_large.m_iSelAnimItem = 1;
    m_large.RedrawWindow();
    // Item numbers count the separator: in the first folder it is item 2, so 3 means 剪力墙.
    m_large.ShowHover(3, true);
    m_small.SetSelFolder(0);
    m_small.RedrawWindow();
    m_small.ShowHover(3, false);
    SetTimer(kDoneTimer, kDoneDelayMs);
}

LRESULT CFolderBarPage::OnBarNotify(WPARAM code, LPARAM record)
{
    CString line;
    // The meaning of record depends on the code: here it is the folder number itself, otherwise a
    // pointer to a BarNotifyRecord. The code must be tested before the cast.
    if (code == BAR_NOTIFY_FOLDERCHANGE)
        line.Format(L"显示文件夹 %d", static_cast<int>(record));
    else
        line.Format(L"通知 %d：文件夹 %d，项 %d", static_cast<int>(code),
                    reinterpret_cast<const BarNotifyRecord*>(record)->nFolder,
                    reinterpret_cast<const BarNotifyRecord*>(record)->nItem);
    // AddString returns the index of the new line, and scrolling to it keeps the latest entry in
    // view.
    m_log.SetTopIndex(m_log.AddString(line));
    return 1;
}

void CFolderBarPage::OnTimer(UINT_PTR id)
{
    if (id != kDoneTimer)
        return;
    KillTimer(kDoneTimer);
    NotifyDone();
}
