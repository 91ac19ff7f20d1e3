// The popup menu with toolbar images, linked from its own object (it is not exported).
#include <UILogic/GfxPopupMenu.h>

#include "NoNewBlocks.h"
#include "UiTest.h"
#include "../KqBaseCls/controls/PixelCanvas.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{

// Resource ids the test module has to carry. Resource 100 is expected to hold 16 by 15 images, red
// for command 201 and green for 202, and the pixel checks below rest on those colours.
constexpr UINT kToolbar = 100;
constexpr UINT kShortToolbar = 101;

TEST(GfxPopupMenu, ToolbarResourceGivesEachCommandItsImage)
{
    CGfxPopupMenu menu;
    EXPECT_EQ(menu.FindCommandImage(201), -1);
    EXPECT_FALSE(menu.AppendToolbarImages(kToolbar)) << "nothing to append to yet";
    ASSERT_TRUE(menu.LoadToolbarImages(kToolbar));
    EXPECT_EQ(menu.m_iImageWidth, 16);
    EXPECT_EQ(menu.m_iImageHeight, 15);
    EXPECT_EQ(menu.m_ilList.GetImageCount(), 2);
    EXPECT_EQ(menu.FindCommandImage(201), 0);
    EXPECT_EQ(menu.FindCommandImage(202), 1);
    EXPECT_EQ(menu.FindCommandImage(0), -1) << "separators get no image";
    EXPECT_EQ(menu.FindCommandImage(999), -1);
    // Appending the same toolbar leaves two images for 202, at index 1 and 3. The lookup must
    // still give 1, so a later toolbar cannot change an image that is already assigned.
    ASSERT_TRUE(menu.AppendToolbarImages(kToolbar));
    EXPECT_EQ(menu.m_ilList.GetImageCount(), 4);
    EXPECT_EQ(menu.FindCommandImage(202), 1) << "the first pair wins";
}

TEST(GfxPopupMenu, ToolbarShorterThanItsCountOrMissingIsRefused)
{
    CGfxPopupMenu menu;
    EXPECT_FALSE(menu.LoadToolbarImages(kShortToolbar));
    EXPECT_FALSE(menu.LoadToolbarImages(555));
    EXPECT_EQ(menu.FindCommandImage(201), -1);
}

TEST(GfxPopupMenu, ConversionKeepsSubmenusStatesAndRecordsEachItem)
{
    // Declared first so that it is destroyed last: by then both menus and longText are gone, and
    // what they allocated no longer counts.
    CExpectNoNewBlocks noLeaks; // the records go with the menu
    CGfxPopupMenu menu;
    ASSERT_TRUE(menu.LoadToolbarImages(kToolbar));
    ASSERT_TRUE(menu.CreatePopupMenu());
    // These raw handles are not destroyed here. Once attached with MF_POPUP, recent belongs to
    // file and file to menu, and Windows destroys submenus together with their parent.
    HMENU file = CreatePopupMenu();
    HMENU recent = CreatePopupMenu();
    AppendMenuW(recent, MF_STRING, 203, L"工程一");
    AppendMenuW(file, MF_STRING | MF_GRAYED, 201, L"新建\tCtrl+N");
    AppendMenuW(file, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(file, MF_POPUP, reinterpret_cast<UINT_PTR>(recent), L"最近");
    menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"文件");
    menu.AppendMenu(MF_STRING, 202, L"打开");

    // The menu is both the keeper of the records and the starting point. This one call from the
    // top must reach file and recent, although they are plain handles.
    menu.ConvertToOwnerDraw(&menu);

    struct Expect
    {
        HMENU menu;
        UINT pos;
        // A command id for ordinary items, or one of the kTopPopup, kDeepPopup and kSeparator
        // markers. The popup marker depends on where the item sits: 文件 hangs in the top menu, 最近
        // one level down.
        int code;
        // The index of the toolbar image, or the same marker as in code for popups and separators.
        // Command 203 has no toolbar image and expects -1.
        int image;
        const wchar_t* text;
        HMENU sub;
    };
    const Expect cases[] = {
        {menu.m_hMenu, 0, CGfxPopupMenu::kTopPopup, CGfxPopupMenu::kTopPopup, L"文件", file},
        {menu.m_hMenu, 1, 202, 1, L"打开", nullptr},
        {file, 0, 201, 0, L"新建\tCtrl+N", nullptr},
        {file, 1, CGfxPopupMenu::kSeparator, CGfxPopupMenu::kSeparator, L"--", nullptr},
        {file, 2, CGfxPopupMenu::kDeepPopup, CGfxPopupMenu::kDeepPopup, L"最近", recent},
        {recent, 0, 203, -1, L"工程一", nullptr},
    };
    for (const Expect& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.pos << " " << CStringA(c.text).GetString());
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_DATA | MIIM_SUBMENU | MIIM_STATE;
        ASSERT_TRUE(GetMenuItemInfoW(c.menu, c.pos, TRUE, &info));
        EXPECT_TRUE(info.fType & MFT_OWNERDRAW);
        EXPECT_EQ(info.hSubMenu, c.sub);
        const auto* record = reinterpret_cast<const CGfxPopupMenu::ToolBarData*>(info.dwItemData);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->iCmd, c.code);
        EXPECT_EQ(record->iImageIdx, c.image);
        EXPECT_STREQ(record->cText, c.text);
    }
    EXPECT_TRUE(GetMenuState(file, 201, MF_BYCOMMAND) & MF_GRAYED) << "the state is kept";
    // Two items at the top, three in file and one in recent: 2 + 3 + 1 = 6, with separators and
    // popups counted too. Checked before the direct AddItemRecord calls below can disturb the
    // number.
    EXPECT_EQ(menu.m_iRecords, 6);

    std::wstring longText(200, L'长');
    // 200 characters go in and 127 come back, with the terminator as the 128th. Null text yields
    // null instead of an empty record.
    const auto* cut = menu.AddItemRecord(longText.c_str(), 7);
    EXPECT_EQ(std::wcslen(cut->cText), 127u);
    EXPECT_EQ(menu.AddItemRecord(nullptr, 7), nullptr);

    // A converted item's text is cut at the same length.
    CGfxPopupMenu longMenu;
    ASSERT_TRUE(longMenu.CreatePopupMenu());
    longMenu.AppendMenu(MF_STRING, 205, longText.c_str());
    longMenu.ConvertToOwnerDraw(&longMenu);
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_DATA;
    ASSERT_TRUE(GetMenuItemInfoW(longMenu.m_hMenu, 0, TRUE, &info));
    ASSERT_NE(info.dwItemData, 0u);
    EXPECT_EQ(std::wcslen(reinterpret_cast<const CGfxPopupMenu::ToolBarData*>(info.dwItemData)->cText), 127u);
}

/// Draws one item of the given record and state into a canvas.
void DrawInto(CGfxPopupMenu& menu, kqtest::PixelCanvas& canvas, const CGfxPopupMenu::ToolBarData* record,
              UINT state, const RECT& rect)
{
    // Fills by hand what Windows would send with WM_DRAWITEM, so drawing can be tested without an
    // open menu.
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_MENU;
    item.itemState = state;
    item.hDC = canvas.Dc();
    item.rcItem = rect;
    item.itemData = reinterpret_cast<ULONG_PTR>(record);
    menu.DrawItem(&item);
}

TEST(GfxPopupMenu, DrawsEtchedSeparatorsImagesAndTheSelectionInSystemColours)
{
    CGfxPopupMenu menu;
    ASSERT_TRUE(menu.LoadToolbarImages(kToolbar));
    const auto* open = menu.AddItemRecord(L"打开\tCtrl+O", 202);
    const auto* separator = menu.AddItemRecord(L"--", CGfxPopupMenu::kSeparator);
    const RECT row{0, 0, 150, 22};

    kqtest::PixelCanvas canvas(150, 22);
    const HGDIOBJ font = GetCurrentObject(canvas.Dc(), OBJ_FONT);
    DrawInto(menu, canvas, separator, 0, row);
    EXPECT_EQ(canvas.At(50, 2), GetSysColor(COLOR_3DSHADOW));
    EXPECT_EQ(canvas.At(50, 3), GetSysColor(COLOR_3DHILIGHT));

    kqtest::PixelCanvas selected(150, 22);
    DrawInto(menu, selected, open, ODS_SELECTED, row);
    EXPECT_EQ(selected.At(140, 20), GetSysColor(COLOR_HIGHLIGHT)) << "the text area takes the highlight";
    // In a 22 by 22 square a 16 by 15 image starts at (22 - 16) / 2 = 3 across and, rounded down,
    // 3 down, so 11, 11 falls well inside it.
    EXPECT_EQ(selected.At(11, 11), RGB(0, 255, 0)) << "command 202's green image, centred in the square";
    EXPECT_EQ(selected.At(0, 0), GetSysColor(COLOR_3DHILIGHT)) << "a raised frame around the image";
    EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_FONT), font);

    kqtest::PixelCanvas disabled(150, 22);
    DrawInto(menu, disabled, open, ODS_GRAYED, row);
    EXPECT_EQ(disabled.At(140, 20), GetSysColor(COLOR_MENU));
    EXPECT_NE(disabled.At(11, 11), RGB(0, 255, 0)) << "a disabled image is embossed, not drawn as it is";

    // The default item's text is bold: more of its text area is ink.
    auto inked = [&](UINT state)
    {
        kqtest::PixelCanvas item(150, 22);
        DrawInto(menu, item, open, state, row);
        int count = 0;
        // Counting starts at x 24, to the right of the 22 pixel image square, so only the text
        // area contributes.
        for (int y = 0; y < 22; ++y)
            for (int x = 24; x < 150; ++x)
                count += item.At(x, y) != GetSysColor(COLOR_MENU) ? 1 : 0;
        return count;
    };
    // Bold must add more than a tenth: if plain text inks 500 pixels, the default item needs at
    // least 551.
    EXPECT_GT(inked(ODS_DEFAULT), inked(0) * 11 / 10);
}

/// A command target that disables command 201 and checks 202.
class CStateTarget : public CCmdTarget
{
public:
    void OnUpdateNew(CCmdUI* ui) { ui->Enable(FALSE); }
    void OnUpdateOpen(CCmdUI* ui) { ui->SetCheck(1); }
    DECLARE_MESSAGE_MAP()
};

// One handler works on a command inside the submenu, 201, and the other on a top-level one, 202,
// so a single UpdateItemStates call is tested at both depths.
BEGIN_MESSAGE_MAP(CStateTarget, CCmdTarget)
    ON_UPDATE_COMMAND_UI(201, OnUpdateNew)
    ON_UPDATE_COMMAND_UI(202, OnUpdateOpen)
END_MESSAGE_MAP()

TEST(GfxPopupMenu, UpdateItemStatesRunsTheCommandUpdateIntoSubmenus)
{
    CGfxPopupMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    HMENU sub = CreatePopupMenu();
    AppendMenuW(sub, MF_STRING, 201, L"新建");
    menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(sub), L"文件");
    menu.AppendMenu(MF_STRING, 202, L"打开");
    CStateTarget target;
    menu.UpdateItemStates(&menu, &target);
    EXPECT_TRUE(GetMenuState(sub, 201, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(GetMenuState(menu.m_hMenu, 202, MF_BYCOMMAND) & MF_CHECKED);
}

TEST(GfxPopupMenu, OpenMenuIsDrawnByTheMenuAndAnswersTheKeyboard)
{
    CGfxPopupMenu menu;
    ASSERT_TRUE(menu.LoadToolbarImages(kToolbar));
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 201, L"新建\tCtrl+N");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING | MF_GRAYED, 202, L"打开");
    menu.AppendMenu(MF_STRING, 203, L"保存");
    menu.SetDefaultItem(203);
    menu.ConvertToOwnerDraw(&menu);

    CWnd owner;
    // Windows sends the measure and draw messages of owner-drawn items to the owner window, and
    // MFC's CWnd hands them on to the menu being tracked.
    ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), L"菜单", WS_POPUP | WS_VISIBLE,
                               CRect(100, 100, 300, 200), nullptr, 0));
    kqtest::Activate(owner.m_hWnd);
    std::atomic<COLORREF> imagePixel{CLR_INVALID};
    std::atomic<bool> shot{false};
    // Started before TrackPopupMenu, which blocks this thread in its own message loop until the
    // menu closes. The results come back through the two atomics and are read after the join.
    std::thread watcher(
        [&]
        {
            HWND popup = nullptr;
            const ULONGLONG end = GetTickCount64() + 10000;
            while (!popup && GetTickCount64() < end)
            {
                popup = FindWindowW(L"#32768", nullptr);
                if (popup && !IsWindowVisible(popup))
                    popup = nullptr;
                if (!popup)
                    Sleep(20);
            }
            if (!popup)
                return;
            // The first item's image square sits at the menu's top left; command 201 has the red image.
            for (int tries = 0; tries < 100 && imagePixel == CLR_INVALID; ++tries)
            {
                HDC dc = GetDC(popup);
                for (int y = 0; y < 25 && imagePixel == CLR_INVALID; ++y)
                    for (int x = 0; x < 30 && imagePixel == CLR_INVALID; ++x)
                        if (GetPixel(dc, x, y) == RGB(255, 0, 0))
                            imagePixel = RGB(255, 0, 0);
                ReleaseDC(popup, dc);
                if (imagePixel == CLR_INVALID)
                    Sleep(20);
            }
            shot = kqtest::CaptureWindow(popup, kqtest::PictureFolder() + L"popupmenu_open.png");
            // The picture is taken first because these keys end the menu: Down selects the first
            // item, 201, and Enter chooses it.
            kqtest::PressKey(VK_DOWN);
            kqtest::PressKey(VK_RETURN);
        });
    // TPM_RETURNCMD turns the return value into the chosen command id, which is why a BOOL can be
    // compared with 201.
    const BOOL chosen = menu.TrackPopupMenu(TPM_RETURNCMD | TPM_LEFTALIGN, 120, 120, &owner);
    watcher.join();
    EXPECT_EQ(imagePixel.load(), RGB(255, 0, 0)) << "the first item shows its toolbar image";
    EXPECT_TRUE(shot.load());
    EXPECT_EQ(chosen, 201);
    owner.DestroyWindow();
}

} // namespace
