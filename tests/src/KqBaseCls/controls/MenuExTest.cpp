// The owner-drawn menu: its items and their ownership, and a real popup opened, looked at and answered
// with the mouse.
#include <ScratchFolder.h>
#include "ControlImages.h"
#include "ControlTestHost.h"
#include "PixelCanvas.h"

#include <KqBaseCls/controls/MenuEx.h>
#include <NoNewBlocks.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <thread>

namespace
{

using kqtest::CControlHost;

constexpr UINT kNew = 301;
constexpr UINT kDisabled = 302;
constexpr UINT kLast = 303;
// These are COLORREF values, with blue in the high byte and red in the low one: the border is red
// 0xA0, green 0xB8, blue 0xCB.
constexpr COLORREF kBorder = 0xCBB8A0;
constexpr COLORREF kSelected = 0xF6F3E6;
constexpr COLORREF kWhite = 0xFFFFFF;

// Only reads what is on the screen. Unlike PixelAt it neither repaints nor pumps messages, so the
// watcher thread can use it while the menu holds the main thread.
COLORREF ScreenPixel(int x, int y)
{
    HDC screen = ::GetDC(nullptr);
    const COLORREF colour = ::GetPixel(screen, x, y);
    ::ReleaseDC(nullptr, screen);
    return colour;
}

/// Polls the screen from a watcher thread until the pixel has the colour (bounded); the last colour.
COLORREF AwaitScreenPixel(int x, int y, COLORREF wanted)
{
    COLORREF seen = CLR_INVALID;
    // At most 150 tries with 20 ms between them, about three seconds. After a timeout the last
    // colour is returned, so the failed check shows what was really there.
    for (int i = 0; i < 150 && (seen = ScreenPixel(x, y)) != wanted; ++i)
        ::Sleep(20);
    return seen;
}

/// Wine maps the item rectangles of a popup menu from the owner's client area instead of the popup's:
/// moves rectangles that lie outside the popup over to it.
void ItemRectsOnScreen(HWND popup, HWND owner, std::initializer_list<RECT*> rects)
{
    RECT window{};
    ::GetWindowRect(popup, &window);
    POINT popupOrigin{0, 0}, ownerOrigin{0, 0};
    ::ClientToScreen(popup, &popupOrigin);
    ::ClientToScreen(owner, &ownerOrigin);
    // A rectangle already on the popup is left alone. Otherwise it moves by the distance between
    // the two client origins: with the owner at (40, 40) and the popup at (100, 100), by 60 each
    // way. The test relies on the popup opening to the right of and below the owner's origin, or
    // the wrong rectangles would not be recognised.
    for (RECT* rect : rects)
        if (rect->left < window.left || rect->top < window.top)
            ::OffsetRect(rect, popupOrigin.x - ownerOrigin.x, popupOrigin.y - ownerOrigin.y);
}

HWND VisiblePopupMenu()
{
    HWND menu = ::FindWindowW(L"#32768", nullptr);
    return menu && ::IsWindowVisible(menu) ? menu : nullptr;
}

TEST(CMenuEx, ItemsSubmenusAndSharedIcons)
{
    ScratchFolder folder;
    ASSERT_TRUE(kqtest::SaveSolidImage(folder.Path(L"icon.png"), 16, 16, RGB(0, 128, 255)));
    const CString icon = folder.Path(L"icon.png").c_str();
    CExpectNoNewBlocks noLeak;
    {
        // The inner block destroys both menus before noLeak itself goes, so what they allocate has
        // to be released by then.
        CMenuEx menu, sub;
        ASSERT_TRUE(menu.CreatePopupMenu());
        ASSERT_TRUE(sub.CreatePopupMenu());
        sub.AppendItem(CMenuEx::eNormal, CMenuEx::eText, 11, L"子项", L"");
        // Counted after the submenu has its item, so that only the appends to the main menu are
        // measured.
        const size_t before = CKQMemoryManager::Instance()->GetLiveBlocks().size();
        menu.AppendItem(CMenuEx::eNormal, static_cast<CMenuEx::eParmType>(3), kNew, L"新建", icon);
        menu.AppendItem(CMenuEx::eNormal, CMenuEx::eIcon, kLast, L"", icon);
        EXPECT_EQ(before + 1, CKQMemoryManager::Instance()->GetLiveBlocks().size()) << "one image per path";
        menu.AppendItem(CMenuEx::eSeparator, CMenuEx::eText, 0, L"不画", icon);
        menu.AppendItem(CMenuEx::eNormal, CMenuEx::eText, 0, L"更多", L"", &sub);

        ASSERT_EQ(4, static_cast<int>(menu.GetMenuItemCount()));
        // Positions count from zero and include the separator.
        EXPECT_EQ(sub.m_hMenu, ::GetSubMenu(menu.m_hMenu, 3)) << "the popup item opens the submenu";
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_DATA;
        ::GetMenuItemInfoW(menu.m_hMenu, 2, TRUE, &info);
        // A separator carries both types, so the menu measures and draws it itself.
        EXPECT_TRUE(info.fType & MFT_SEPARATOR);
        EXPECT_TRUE(info.fType & MFT_OWNERDRAW);
        MEASUREITEMSTRUCT measure{};
        measure.CtlType = ODT_MENU;
        // The item data is what Windows would hand over in the owner-draw message; passing it
        // directly measures an item without opening the menu.
        measure.itemData = info.dwItemData;
        menu.MeasureItem(&measure);
        // The separator was given a text and an icon, yet it stays 5 high, against 26 for a normal
        // item.
        EXPECT_EQ(5u, measure.itemHeight);
        EXPECT_EQ(145u, measure.itemWidth);
        ::GetMenuItemInfoW(menu.m_hMenu, 0, TRUE, &info);
        measure.itemData = info.dwItemData;
        menu.MeasureItem(&measure);
        EXPECT_EQ(26u, measure.itemHeight);
    }
}

TEST(CMenuEx, ASubmenuHandleIsDestroyedOnceWhicheverObjectGoesFirst)
{
    // Windows destroys the submenus along with a menu, so the parent must let go of a submenu's
    // handle before its own goes. Both orders are run to show that neither object destroys the
    // other's handle.
    for (bool subFirst : {true, false})
    {
        auto menu = std::make_unique<CMenuEx>();
        auto sub = std::make_unique<CMenuEx>();
        ASSERT_TRUE(menu->CreatePopupMenu());
        ASSERT_TRUE(sub->CreatePopupMenu());
        sub->AppendItem(CMenuEx::eNormal, CMenuEx::eText, 11, L"子项", L"");
        menu->AppendItem(CMenuEx::eNormal, CMenuEx::eText, 0, L"更多", L"", sub.get());
        // Kept separately, as the objects that hold the handles are gone when they are checked.
        const HMENU menuHandle = menu->m_hMenu;
        const HMENU subHandle = sub->m_hMenu;
        if (subFirst)
        {
            sub.reset();
            EXPECT_FALSE(::IsMenu(subHandle));
            EXPECT_EQ(0, ::GetMenuItemCount(menuHandle)) << "the popup item left with its submenu";
            menu.reset();
        }
        else
        {
            menu.reset();
            EXPECT_FALSE(::IsMenu(menuHandle));
            EXPECT_TRUE(::IsMenu(subHandle)) << "the submenu still belongs to its object";
            EXPECT_EQ(1, ::GetMenuItemCount(subHandle));
            sub.reset();
        }
        // Holds after either branch, as the submenu's object is gone by now.
        EXPECT_FALSE(::IsMenu(subHandle));
    }
}

namespace
{
// Tells which outer border lines an item drew: the first item of a menu draws the top one and the
// last item the bottom one.
struct Edges
{
    bool top;
    bool bottom;
    // Lets EXPECT_EQ compare both edges at once.
    bool operator==(const Edges&) const = default;
};

/// Draws the item at the position as the menu's owner would and tells which border edges it drew.
Edges EdgesOf(CMenuEx& menu, int position)
{
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_DATA;
    EXPECT_TRUE(::GetMenuItemInfoW(menu.m_hMenu, static_cast<UINT>(position), TRUE, &info));
    kqtest::PixelCanvas canvas(200, 60);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_MENU;
    item.itemAction = ODA_DRAWENTIRE;
    item.hDC = canvas.Dc();
    // Has the size of a normal item, 145 x 26, and starts at y 10 to leave canvas above it.
    item.rcItem = {0, 10, 145, 36};
    item.itemData = info.dwItemData;
    menu.DrawItem(&item);
    // The item covers the strip of the popup's border below and to the right of its rectangle.
    const int bottom = item.rcItem.bottom + 2 * ::GetSystemMetrics(SM_CXBORDER) + 4;
    // Ten pixels in from the right edge, x 135. With a border width of 1 the bottom is 36 + 2 + 4
    // = 42, so the lower edge is looked for in row 41 of the 60 rows.
    const int x = item.rcItem.right - 10;
    return {canvas.At(x, item.rcItem.top) == kBorder, canvas.At(x, bottom - 1) == kBorder};
}
} // namespace

TEST(CMenuEx, OneItemOpensASubmenuWhereverItIsAppendedAgain)
{
    CMenuEx menu, other, sub;
    ASSERT_TRUE(menu.CreatePopupMenu());
    ASSERT_TRUE(other.CreatePopupMenu());
    ASSERT_TRUE(sub.CreatePopupMenu());
    sub.AppendItem(CMenuEx::eNormal, CMenuEx::eText, 11, L"子项", L"");
    menu.AppendItem(CMenuEx::eNormal, CMenuEx::eText, 0, L"更多", L"", &sub);
    menu.AppendItem(CMenuEx::eNormal, CMenuEx::eText, kLast, L"属性", L"");

    // Again into the same menu: the new item, at the end, is the only one that opens it.
    menu.AppendItem(CMenuEx::eNormal, CMenuEx::eText, 0, L"更多", L"", &sub);
    // Three appends but two items: the old entry for the submenu was removed when the new one was
    // added.
    ASSERT_EQ(2, static_cast<int>(menu.GetMenuItemCount()));
    EXPECT_EQ(kLast, menu.GetMenuItemID(0));
    EXPECT_EQ(sub.m_hMenu, ::GetSubMenu(menu.m_hMenu, 1));
    EXPECT_EQ((Edges{true, false}), EdgesOf(menu, 0)) << "the item now first draws the top edge";
    EXPECT_EQ((Edges{false, true}), EdgesOf(menu, 1));

    // Into another menu: the first one keeps only its own item, which is now first and last.
    other.AppendItem(CMenuEx::eNormal, CMenuEx::eText, 0, L"更多", L"", &sub);
    // Appending to the other menu took the item out of this one, so a submenu is never opened from
    // two menus.
    ASSERT_EQ(1, static_cast<int>(menu.GetMenuItemCount()));
    EXPECT_EQ(kLast, menu.GetMenuItemID(0));
    EXPECT_EQ((Edges{true, true}), EdgesOf(menu, 0));
    ASSERT_EQ(1, static_cast<int>(other.GetMenuItemCount()));
    EXPECT_EQ(sub.m_hMenu, ::GetSubMenu(other.m_hMenu, 0));

    // The submenu's object goes first: its item leaves the menu that opened it last, and only that one.
    sub.DestroyMenu();
    // Only the menu that held the submenu last loses an item; the other keeps the one it had.
    EXPECT_EQ(0, static_cast<int>(other.GetMenuItemCount()));
    EXPECT_EQ(1, static_cast<int>(menu.GetMenuItemCount()));
}

TEST(CMenuEx, OpenMenuDrawsBorderHoverAndDisabledLooksAndReportsTheChosenCommand)
{
    // Moves the pointer away from where the menu will open, so that no item starts out hovered.
    kqtest::MoveMouse({700, 700});
    CControlHost host;
    CMenuEx menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendItem(CMenuEx::eNormal, CMenuEx::eText, kNew, L"新建构件", L"");
    menu.AppendItem(CMenuEx::eNormal, CMenuEx::eText, kDisabled, L"不可用", L"");
    menu.AppendItem(CMenuEx::eSeparator, CMenuEx::eText, 0, L"", L"");
    menu.AppendItem(CMenuEx::eNormal, CMenuEx::eText, kLast, L"属性", L"");
    menu.EnableMenuItem(kDisabled, MF_BYCOMMAND | MF_GRAYED);
    // Installed before the menu opens, because the hook changes the style of the popup's window.
    menu.InstallHook(nullptr);

    // Filled by the watcher and checked by the main thread after the join. The colours start at 0,
    // which is none of the expected ones, so a step that was not reached cannot pass.
    struct Seen
    {
        bool opened = false;
        LONG_PTR style = 0;
        COLORREF leftEdge = 0, topEdge = 0, plain = 0, hovered = 0, hoveredDisabled = 0;
    } seen;
    // TrackPopupMenu does not return until the menu closes, so a second thread has to look at the
    // menu and answer it.
    std::thread watcher(
        [&]
        {
            HWND popup = kqtest::WaitForWindow(VisiblePopupMenu, 10000);
            if (!popup)
                return;
            seen.opened = true;
            seen.style = ::GetWindowLongPtrW(popup, GWL_STYLE);
            RECT first{}, second{};
            ::GetMenuItemRect(host.m_hWnd, menu.m_hMenu, 0, &first);
            ::GetMenuItemRect(host.m_hWnd, menu.m_hMenu, 1, &second);
            ItemRectsOnScreen(popup, host.m_hWnd, {&first, &second});
            // Samples are taken halfway down the item, 6 pixels in from the left for its
            // background. The mouse is put 100 pixels in, away from the sampled point.
            const int midY = (first.top + first.bottom) / 2;
            seen.leftEdge = AwaitScreenPixel(first.left, midY, kBorder);
            seen.topEdge = AwaitScreenPixel(first.left + 60, first.top, kBorder);
            seen.plain = AwaitScreenPixel(first.left + 6, midY, kWhite);
            kqtest::MoveMouse({first.left + 100, midY});
            seen.hovered = AwaitScreenPixel(first.left + 6, midY, kSelected);
            // Over the disabled item the selection leaves the first one; then the disabled one is read.
            kqtest::MoveMouse({second.left + 100, (second.top + second.bottom) / 2});
            // The first item turning white again shows that the pointer's move has been handled.
            // Waiting for the disabled item instead would prove nothing, as it is white before as
            // well as after.
            AwaitScreenPixel(first.left + 6, midY, kWhite);
            seen.hoveredDisabled = ScreenPixel(second.left + 6, (second.top + second.bottom) / 2);
            kqtest::MoveMouse({first.left + 100, midY});
            // Waits until the first item is selected again before it is clicked.
            AwaitScreenPixel(first.left + 6, midY, kSelected);
            kqtest::Click({first.left + 100, midY});
        });
    CPoint at(100, 100);
    menu.TrackPopupMenu(TPM_LEFTALIGN, at.x, at.y, &host);
    watcher.join();
    // The command can arrive after TrackPopupMenu has returned, so messages are pumped for up to
    // two seconds.
    kqtest::PumpUntil([&] { return !host.m_commands.empty(); }, 2000);
    // Removed before the assertions, since a failed ASSERT returns from the test at once and would
    // leave the hook installed.
    menu.UnInstallHook();

    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(0, seen.style & WS_BORDER) << "the hook takes the border off";
    EXPECT_EQ(kBorder, seen.leftEdge);
    EXPECT_EQ(kBorder, seen.topEdge) << "the first item draws the top edge";
    EXPECT_EQ(kWhite, seen.plain);
    EXPECT_EQ(kSelected, seen.hovered);
    EXPECT_EQ(kWhite, seen.hoveredDisabled) << "a disabled item keeps the normal background";
    ASSERT_FALSE(host.m_commands.empty());
    // The low word of wParam is the chosen item's identifier.
    EXPECT_EQ(kNew, LOWORD(host.m_commands.back().wParam));
}

} // namespace
