// GDI objects, device contexts, menus and image lists through the built DLL: who frees which
// handle, what drawing members paint, and resources found through the resource chain.
#include <afxwin.h>
#include <afxcmn.h>
#include <gtest/gtest.h>
#include <UiTest.h>

namespace
{
// The bitmap is 8 by 4 pixels, red at its left end and blue at its right. The test of a missing
// bitmap needs the id 99 higher to stay unused.
constexpr UINT IDB_HALVES = 300;
constexpr UINT IDM_POPUP = 301;
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

/// A memory DC with a bitmap of the given size selected, for reading back pixels.
struct Canvas
{
    CDC dc;
    CBitmap bitmap;
    CBitmap* previous = nullptr;
    Canvas(int cx, int cy)
    {
        dc.CreateCompatibleDC(nullptr);
        // The bitmap is made compatible with the screen and not with the memory DC. A new memory
        // DC holds a monochrome bitmap, and a bitmap compatible with that would have no colours to
        // read back.
        CClientDC screen(nullptr);
        bitmap.CreateCompatibleBitmap(&screen, cx, cy);
        previous = dc.SelectObject(&bitmap);
        // A new bitmap has no defined content. White gives the tests a known colour for pixels
        // that drawing must leave alone.
        dc.FillSolidRect(0, 0, cx, cy, RGB(255, 255, 255));
    }
    // Runs before the members are destroyed. The bitmap has to be out of the DC by then, because
    // GDI does not delete a bitmap that is still selected.
    ~Canvas() { dc.SelectObject(previous); }
};
} // namespace

TEST(AfxGdi, OwnedHandlesAreFreedAndTemporaryOnesAreNot)
{
    // Plain handles that outlive the wrappers in the block below, so that their state can be
    // checked after the destructors.
    HGDIOBJ pen = nullptr;
    HGDIOBJ brush = nullptr;
    HGDIOBJ font = nullptr;
    HGDIOBJ region = nullptr;
    {
        CPen ownedPen(PS_SOLID, 1, kRed);
        CBrush ownedBrush(kBlue);
        CFont ownedFont;
        CRgn ownedRegion;
        ASSERT_TRUE(ownedFont.CreatePointFont(90, L"宋体"));
        const POINT corners[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
        ASSERT_TRUE(ownedRegion.CreatePolygonRgn(corners, 4, WINDING));
        pen = ownedPen.m_hObject;
        brush = ownedBrush.m_hObject;
        font = ownedFont.m_hObject;
        region = ownedRegion.m_hObject;
        EXPECT_EQ(&ownedPen, CGdiObject::FromHandle(pen)) << "an owned handle maps to its owner";
    }
    // GetObjectType returns 0 for a handle that is no longer a GDI object.
    for (HGDIOBJ freed : {pen, brush, font, region})
        EXPECT_EQ(0u, ::GetObjectType(freed));

    // A temporary wrapper of someone else's handle leaves it alone, and has the handle's class.
    HBRUSH foreign = ::CreateSolidBrush(kRed);
    // No wrapper owns this handle, so FromHandle makes a temporary one and picks its class from
    // the type of the handle.
    CGdiObject* temporary = CGdiObject::FromHandle(foreign);
    EXPECT_TRUE(temporary->IsKindOf(RUNTIME_CLASS(CBrush)));
    // Destroys the temporary wrapper, so the pointer must not be used from here on. The brush
    // itself has to survive.
    CGdiObject::DeleteTempMap();
    EXPECT_EQ(static_cast<DWORD>(OBJ_BRUSH), ::GetObjectType(foreign));

    // Detach hands the handle over; Attach takes one and refuses a second.
    CBrush adopter;
    EXPECT_TRUE(adopter.Attach(foreign));
    // The refused call must leave the first handle in place, which the Detach below confirms.
    EXPECT_FALSE(adopter.Attach(::GetStockObject(WHITE_BRUSH)));
    // After Detach the wrapper has nothing left to free, so the test deletes the brush itself.
    HGDIOBJ back = adopter.Detach();
    EXPECT_EQ(foreign, back);
    EXPECT_EQ(nullptr, adopter.m_hObject);
    ::DeleteObject(back);

    // A stock object is never deleted by its wrapper.
    {
        CBrush stock;
        // Attached like any owned handle, so the destructor at the end of the block is what has to
        // spare it.
        stock.Attach(::GetStockObject(BLACK_BRUSH));
    }
    EXPECT_EQ(static_cast<DWORD>(OBJ_BRUSH), ::GetObjectType(::GetStockObject(BLACK_BRUSH)));
}

TEST(AfxGdi, SelectionSavingAndDrawingMembersPaintWhatTheySay)
{
    Canvas canvas(40, 30);
    CDC& dc = canvas.dc;
    CPen red(PS_SOLID, 1, kRed);
    CPen* old = dc.SelectObject(&red);
    ASSERT_NE(nullptr, old);
    // Selecting the old pen back returns the red one as the very object declared above, found
    // through its handle. It also takes the red pen out of the DC before its destructor deletes
    // it.
    EXPECT_EQ(&red, dc.SelectObject(old)) << "the previous object is the permanent owner";

    const int saved = dc.SaveDC();
    EXPECT_NE(0, saved);
    dc.SetTextColor(kBlue);
    dc.SetBkMode(TRANSPARENT);
    EXPECT_TRUE(dc.RestoreDC(saved));
    // Black text and an opaque background are the defaults of a new DC. They were in force at
    // SaveDC, so RestoreDC must bring them back over the blue and transparent settings.
    EXPECT_EQ(static_cast<COLORREF>(RGB(0, 0, 0)), dc.GetTextColor());
    EXPECT_EQ(OPAQUE, dc.GetBkMode());

    // FillSolidRect leaves the background colour as it was.
    dc.SetBkColor(RGB(1, 2, 3));
    dc.FillSolidRect(CRect(0, 0, 10, 10), kRed);
    // Right and bottom edges are exclusive: a rectangle from 0 to 10 paints pixels 0 to 9, so
    // (9,9) is red and (10,10) still white.
    EXPECT_EQ(kRed, dc.GetPixel(9, 9));
    EXPECT_EQ(static_cast<COLORREF>(RGB(255, 255, 255)), dc.GetPixel(10, 10));
    EXPECT_EQ(static_cast<COLORREF>(RGB(1, 2, 3)), dc.GetBkColor());

    // Draw3dRect: top and left edges in one colour, right and bottom in the other, inside the rectangle.
    dc.Draw3dRect(CRect(20, 5, 30, 15), kRed, kBlue);
    struct Pixel
    {
        int x, y;
        COLORREF colour;
    };
    // The last column of the rectangle is 29 and its last row 14. The first colour covers the top
    // edge up to x = 28 and the left edge down to y = 13. The corners (29,5) and (20,14) belong to
    // the second colour. The inside and the column at x = 30 stay white.
    const Pixel pixels[] = {{20, 5, kRed},
                            {28, 5, kRed},
                            {20, 13, kRed},
                            {29, 5, kBlue},
                            {29, 14, kBlue},
                            {20, 14, kBlue},
                            {25, 10, RGB(255, 255, 255)},
                            {30, 10, RGB(255, 255, 255)}};
    for (const Pixel& p : pixels)
        EXPECT_EQ(p.colour, dc.GetPixel(p.x, p.y)) << p.x << "," << p.y;

    // Text measured and drawn with the selected font.
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(120, L"宋体"));
    CFont* oldFont = dc.SelectObject(&font);
    const CSize extent = dc.GetTextExtent(CString(L"钢筋"));
    EXPECT_GT(extent.cx, 0);
    // The font is declared after the canvas and destroyed before it, so it must leave the DC here.
    dc.SelectObject(oldFont);
}

TEST(AfxGdi, PointFontsAndExtentConversionsFollowTheMapping)
{
    CClientDC screen(nullptr);
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(120, L"宋体", &screen));
    LOGFONT logFont{};
    font.GetLogFont(&logFont);
    // The size is given in tenths of a point, so 120 is 12 points. At 96 pixels per inch that is
    // 12 * 96 / 72 = 16, stored as -16 because a negative height means character height without
    // internal leading.
    EXPECT_EQ(-::MulDiv(12, ::GetDeviceCaps(screen.m_hAttribDC, LOGPIXELSY), 72), logFont.lfHeight);

    CDC mapped;
    ASSERT_TRUE(mapped.CreateCompatibleDC(&screen));
    // Must come before the extents: SetWindowExt and SetViewportExt have no effect in the fixed
    // mapping modes.
    mapped.SetMapMode(MM_ANISOTROPIC);
    mapped.SetWindowExt(1, 1);
    mapped.SetViewportExt(2, 3);
    mapped.SetViewportOrg(100, 100);
    CSize size(10, 10);
    // One logical unit is 2 pixels across and 3 down, so 10 by 10 becomes 20 by 30. The point
    // below goes through the same scale and also gets the origin of 100, which gives (120,130).
    mapped.LPtoDP(&size);
    EXPECT_EQ(CSize(20, 30), size) << "an extent ignores the origin";
    CPoint point(10, 10);
    mapped.LPtoDP(&point);
    EXPECT_EQ(CPoint(120, 130), point);
    mapped.DPtoLP(&size);
    EXPECT_EQ(CSize(10, 10), size);
}

TEST(AfxGdi, BitmapsAndImageListsLoadFromTheResourceChain)
{
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(IDB_HALVES));
    BITMAP info{};
    ASSERT_TRUE(bitmap.GetBitmap(&info));
    EXPECT_EQ(8, info.bmWidth);
    EXPECT_EQ(4, info.bmHeight);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&bitmap);
    EXPECT_EQ(kRed, dc.GetPixel(0, 0));
    EXPECT_EQ(kBlue, dc.GetPixel(7, 3));
    dc.SelectObject(old);

    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmap(IDB_HALVES + 99));

    // Cut into two 4-pixel images; blue is the mask colour.
    HIMAGELIST handle = nullptr;
    {
        CImageList images;
        // The width of 8 pixels divided by 4 gives the two images. The second lies in the blue
        // part and is wholly masked.
        ASSERT_TRUE(images.Create(IDB_HALVES, 4, 1, kBlue));
        EXPECT_EQ(2, images.GetImageCount());
        IMAGEINFO image{};
        ASSERT_TRUE(images.GetImageInfo(1, &image));
        EXPECT_EQ(4, image.rcImage.right - image.rcImage.left);
        // Drawn side by side on white, image 0 shows its red at x = 1, while image 1, placed at x
        // = 4, leaves the white at x = 5 untouched.
        Canvas canvas(8, 4);
        images.Draw(&canvas.dc, 0, CPoint(0, 0), ILD_TRANSPARENT);
        images.Draw(&canvas.dc, 1, CPoint(4, 0), ILD_TRANSPARENT);
        EXPECT_EQ(kRed, canvas.dc.GetPixel(1, 1));
        EXPECT_EQ(static_cast<COLORREF>(RGB(255, 255, 255)), canvas.dc.GetPixel(5, 1)) << "masked away";
        // Copied so that the list can be looked up by its handle after the block has destroyed the
        // owner.
        handle = images.m_hImageList;
        EXPECT_EQ(&images, CImageList::FromHandlePermanent(handle));
    }
    EXPECT_EQ(0, ImageList_GetImageCount(handle)) << "destroyed with its owner (a live list has two images)";
}

namespace
{
/// A popup whose items are owner-drawn: the framework hands it the measure and draw messages.
class COwnerMenu : public CMenu
{
public:
    int measured = 0;
    int drawn = 0;
    void MeasureItem(LPMEASUREITEMSTRUCT mis) override
    {
        // Counts calls, so the test can tell one measurement for each item from repeated ones.
        ++measured;
        mis->itemWidth = 80;
        mis->itemHeight = 20;
    }
    void DrawItem(LPDRAWITEMSTRUCT dis) override
    {
        ++drawn;
        // The DC belongs to the system, so it is only wrapped for this call and not owned.
        CDC::FromHandle(dis->hDC)->FillSolidRect(&dis->rcItem, kBlue);
    }
};

class CMenuHost : public CWnd
{
public:
    // Zero means that no command has arrived yet. The mapped range starts at 401, so no handled id
    // can be mistaken for it.
    UINT chosen = 0;

protected:
    afx_msg void OnItem(UINT id) { chosen = id; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMenuHost, CWnd)
    ON_COMMAND_RANGE(401, 409, OnItem)
END_MESSAGE_MAP()
} // namespace

TEST(AfxGdi, MenusLoadFromResourcesAndOwnerDrawnItemsReachTheirMenu)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDM_POPUP));
    CMenu* popup = menu.GetSubMenu(0);
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(2u, popup->GetMenuItemCount());
    CString text;
    popup->GetMenuString(402, text, MF_BYCOMMAND);
    EXPECT_EQ(CString(L"粘贴"), text);
    // The position is out of range, and the answer is null, not a wrapper around a null handle.
    EXPECT_EQ(nullptr, menu.GetSubMenu(5));
    // The handle is copied first because DestroyMenu takes it away from the object.
    HMENU loaded = menu.m_hMenu;
    menu.DestroyMenu();
    EXPECT_FALSE(::IsMenu(loaded));

    CMenuHost host;
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), L"菜单", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200,
                              nullptr, nullptr));
    // The key presses go to the active window, so the host has to be in front before the menu
    // opens.
    kqtest::Activate(host.m_hWnd);
    COwnerMenu owner;
    ASSERT_TRUE(owner.CreatePopupMenu());
    // For an owner-drawn item this argument is a free value and not a string, so small integers
    // can be passed.
    owner.AppendMenu(MF_OWNERDRAW, 401, reinterpret_cast<LPCTSTR>(1));
    owner.AppendMenu(MF_OWNERDRAW, 402, reinterpret_cast<LPCTSTR>(2));
    // Choose the first item with the keyboard once the menu is up, then read the command.
    host.SetTimer(1, 200,
                  [](HWND, UINT, UINT_PTR id, DWORD)
                  {
                      ::KillTimer(nullptr, id);
                      // In a menu just opened nothing is selected. Down moves to the first item
                      // and Return chooses it, which gives 401.
                      kqtest::PressKey(VK_DOWN);
                      kqtest::PressKey(VK_RETURN);
                  });
    const CPoint at = kqtest::CentreOf(host.m_hWnd);
    // Blocks in the menu's own message loop until a choice is made, so the timer that presses the
    // keys is started before it. The measure and draw messages go to the host window passed here,
    // and the framework routes them on to the menu object.
    owner.TrackPopupMenu(TPM_LEFTALIGN, at.x, at.y, &host);
    host.KillTimer(1);
    // The chosen command is posted to the host, so it may still be in the queue when
    // TrackPopupMenu returns.
    EXPECT_TRUE(kqtest::PumpUntil([&] { return host.chosen != 0; }));
    EXPECT_EQ(2, owner.measured);
    // Only a lower bound, because an item is drawn again whenever its selection changes.
    EXPECT_GE(owner.drawn, 2);
    EXPECT_EQ(401u, host.chosen);
    host.DestroyWindow();
}
