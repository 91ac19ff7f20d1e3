// The folder bar driven through its window: model and notifications, geometry, painting, and real
// mouse and key input with the owner's answers.
#include "FolderBarFixture.h"

#include "LiveGdiObjects.h"
#include "NoNewBlocks.h"
#include "UiTest.h"
#include <gdiplus.h>
#include "../KqBaseCls/controls/PixelCanvas.h"

#include <KqBaseCls/controls/OwnDrawUI.h>

#include <gtest/gtest.h>

namespace
{

using kqtest::BarNote;
using kqtest::FolderBarFixture;

using Labels = std::vector<std::wstring>;

// The colours the bar paints with: the item area's fixed background, and the system's 3-D colours as
// the system gave them when the program (and with it the library) was loaded.
constexpr COLORREF kItemAreaBackground = 0xEFF6F7;
const COLORREF kFace3d = ::GetSysColor(COLOR_3DFACE);
const COLORREF kDarkShadow = ::GetSysColor(COLOR_3DDKSHADOW);

TEST(FolderBarColours, TheSchemeHoldsTheFixedColoursAndTheSystemColoursOfLoadTime)
{
    EXPECT_EQ(CGfxOutBarCtrl::crBackGroundColor, kItemAreaBackground);
    EXPECT_EQ(CGfxOutBarCtrl::crBackGroundColor1, COLORREF(0xF4F7F7));
    EXPECT_EQ(CGfxOutBarCtrl::crTextColor, COLORREF(0x000000));
    const struct
    {
        COLORREF held;
        int index;
    } system[] = {{CGfxOutBarCtrl::cr3dFace, COLOR_3DFACE},
                  {CGfxOutBarCtrl::crLightBorder, COLOR_3DLIGHT},
                  {CGfxOutBarCtrl::crHilightBorder, COLOR_3DHILIGHT},
                  {CGfxOutBarCtrl::crShadowBorder, COLOR_3DSHADOW},
                  {CGfxOutBarCtrl::crDkShadowBorder, COLOR_3DDKSHADOW}};
    for (const auto& colour : system)
        EXPECT_EQ(colour.held, ::GetSysColor(colour.index)) << "system colour " << colour.index;
}

template <class F> bool ThrowsInvalidArg(F call)
{
    try
    {
        call();
    }
    catch (CException* error)
    {
        const bool kind = error->IsKindOf(RUNTIME_CLASS(CInvalidArgException)) != FALSE;
        error->Delete();
        return kind;
    }
    return false;
}

TEST_F(FolderBarFixture, FoldersAndItemsFollowTheModelsRules)
{
    EXPECT_TRUE(ThrowsInvalidArg([&] { m_bar->GetItemCount(); }));
    EXPECT_EQ(m_bar->GetFolderChild(), nullptr);
    EXPECT_EQ(m_bar->AddFolder(L"梁", 11), 0);
    EXPECT_EQ(m_bar->AddFolder(L"柱", 22), 1);
    EXPECT_EQ(m_bar->GetFolderIndex(L"柱"), 1);
    EXPECT_EQ(m_bar->GetFolderIndex(L"板"), -1);
    EXPECT_EQ(m_bar->GetFolderData(1), 22u);

    for (int i = 0; i < 3; ++i)
        m_bar->InsertItem(0, -1, L"x", 0, static_cast<DWORD_PTR>(0x1234567890ull + i));
    EXPECT_EQ(m_bar->InsertItem(0, -1, L"a", 0), 3);
    EXPECT_EQ(m_bar->InsertItem(0, 99, L"b", 0), 4);
    EXPECT_EQ(m_bar->InsertItem(0, 0, L"c", 0), 0);
    EXPECT_EQ(m_bar->GetItemData(1), 0x1234567890ull) << "item data keeps all 64 bits";
    EXPECT_EQ(m_bar->GetItemData(50), 0u);
    m_bar->SetItemData(50, 7); // ignored
    EXPECT_EQ(m_bar->GetItemText(50), CString());
    EXPECT_TRUE(ThrowsInvalidArg([&] { m_bar->SetItemText(50, L"z"); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { m_bar->InsertItem(5, -1, L"z"); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { m_bar->GetFolderName(5); }));

    CImageList other;
    EXPECT_EQ(m_bar->SetFolderImageList(0, &other, BAR_IMAGE_LARGE), nullptr);
    EXPECT_EQ(m_bar->SetFolderImageList(0, &other, 7), nullptr);
    EXPECT_EQ(m_bar->GetFolderImageList(0, false), &other);
    EXPECT_EQ(m_bar->GetFolderImageList(0, true), &m_small);
    EXPECT_EQ(m_bar->SetFolderImageList(0, nullptr, BAR_IMAGE_LARGE), &other);

    m_bar->SetSelFolder(1);
    m_bar->RemoveFolder(0);
    EXPECT_EQ(m_bar->GetSelFolder(), 0);
    EXPECT_EQ(m_bar->GetFolderName(0), CString(L"柱"));
}

TEST_F(FolderBarFixture, RemovingTheShownFolderShowsTheWindowOfTheOneInItsPlace)
{
    Fill(1, 2);
    CWnd first;
    CWnd second;
    ASSERT_TRUE(first.CreateEx(0, L"STATIC", L"甲", WS_CHILD, CRect(0, 0, 10, 10), m_bar, 55));
    ASSERT_TRUE(second.CreateEx(0, L"STATIC", L"乙", WS_CHILD, CRect(0, 0, 10, 10), m_bar, 56));
    m_bar->AddFolderBar(L"甲", &first);
    m_bar->AddFolderBar(L"乙", &second);
    m_bar->SetSelFolder(2);
    ASSERT_TRUE(second.IsWindowVisible());
    m_bar->RemoveFolder(2);
    EXPECT_EQ(m_bar->GetSelFolder(), 1);
    EXPECT_FALSE(second.IsWindowVisible());
    EXPECT_TRUE(first.IsWindowVisible());
    CRect inside, placed;
    m_bar->GetInsideRect(inside);
    first.GetWindowRect(placed);
    m_bar->ScreenToClient(placed);
    EXPECT_EQ(placed, inside);

    // Removing a folder above the shown one keeps it shown, on the item area that has moved up.
    m_bar->RemoveFolder(0);
    EXPECT_EQ(m_bar->GetSelFolder(), 0);
    EXPECT_EQ(m_bar->GetFolderChild(), &first);
    m_bar->GetInsideRect(inside);
    first.GetWindowRect(placed);
    m_bar->ScreenToClient(placed);
    EXPECT_EQ(placed, inside);
}

TEST_F(FolderBarFixture, FolderChangeIsReportedEvenForTheShownFolder)
{
    Fill(3, 2);
    m_bar->SetSelFolder(2);
    m_bar->SetSelFolder(2);
    m_bar->SetSelFolder(9); // ignored
    m_bar->SetSelFolder(L"F1");
    const auto notes = NotesOf(BAR_NOTIFY_FOLDERCHANGE);
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0].value, 2);
    EXPECT_EQ(notes[1].value, 2);
    EXPECT_EQ(notes[2].value, 1);
    EXPECT_EQ(m_bar->GetSelFolder(), 1);
}

TEST_F(FolderBarFixture, HeadersStackAroundTheItemArea)
{
    Fill(3, 4);
    m_bar->SetWindowPos(nullptr, 0, 0, 180, 200 + 2, SWP_NOMOVE | SWP_NOZORDER); // static edge: 1 a side
    m_bar->SetSelFolder(1);
    CRect client;
    m_bar->GetClientRect(client);
    ASSERT_EQ(client.Height(), 200);
    CRect r;
    ASSERT_TRUE(m_bar->GetFolderRect(0, r));
    EXPECT_EQ(r, CRect(0, -1, client.right, 21));
    m_bar->GetFolderRect(1, r);
    EXPECT_EQ(r, CRect(0, 21, client.right, 43));
    m_bar->GetFolderRect(2, r);
    EXPECT_EQ(r, CRect(0, 178, client.right, 200));
    EXPECT_FALSE(m_bar->GetFolderRect(3, r));
    CRect inside;
    m_bar->GetInsideRect(inside);
    EXPECT_EQ(inside.top, 43);
    EXPECT_EQ(inside.bottom, 178);
    m_bar->GetItemRect(1, 0, r);
    EXPECT_EQ(r.top, inside.top + 5);

    int index = -1;
    EXPECT_EQ(m_bar->HitTestEx(CPoint(50, 190), index), BAR_HT_FOLDER);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(m_bar->HitTestEx(IconCentre(1), index), BAR_HT_ITEM);
    EXPECT_EQ(index, 1);
}

TEST_F(FolderBarFixture, PaintsHeadersInTheSchemesLookAndTheItemAreaInItsBackground)
{
    Fill(2, 2);
    m_bar->RedrawWindow();
    // A header face: its top line, and its bottom line one above the header's bottom edge.
    CRect header;
    m_bar->GetFolderRect(1, header);
    EXPECT_EQ(ScreenPixel(CPoint(40, header.top)), COwnDrawUI::GetHeadColorTopLine());
    EXPECT_EQ(ScreenPixel(CPoint(40, header.bottom - 1)), COwnDrawUI::GetHeadColorBottomLine());
    EXPECT_TRUE(
        kqtest::Near(ScreenPixel(CPoint(5, header.top + 10)),
                     kqtest::Blend(COwnDrawUI::GetHeadColorTop(), COwnDrawUI::GetHeadColorBottom(), 0.5), 6));
    CRect inside;
    m_bar->GetInsideRect(inside);
    EXPECT_EQ(ScreenPixel(CPoint(inside.left + 2, inside.bottom - 3)), kItemAreaBackground);
    // The item's icon is drawn at the top of its item rectangle, centred.
    EXPECT_EQ(ScreenPixel(IconCentre(1)), RGB(40, 0, 200));
    EXPECT_TRUE(kqtest::CaptureWindow(m_owner, kqtest::PictureFolder() + L"folderbar_large.png"));

    // Small-icon view: an item without a label is a grey separator line.
    m_bar->InsertItem(0, 1, L"", -1);
    m_bar->SetSmallIconView(true);
    m_bar->RedrawWindow();
    CRect item;
    m_bar->GetItemRect(0, 1, item);
    EXPECT_EQ(ScreenPixel(CPoint(item.left + 20, (item.top + item.bottom) / 2)), RGB(0xD8, 0xD8, 0xD8));
    EXPECT_TRUE(kqtest::CaptureWindow(m_owner, kqtest::PictureFolder() + L"folderbar_small.png"));
}

TEST_F(FolderBarFixture, RepeatedPaintingAndDestructionLeaveNothingBehind)
{
    // A bar painted in every way it paints (pages, headers, hover and pressed frames, the drop arrow, the
    // selected icon's animation, a sliding folder change), then destroyed.
    auto paintAndDestroy = [&](int repetitions)
    {
        kqtest::CProbeBar* bar = new kqtest::CProbeBar;
        ASSERT_TRUE(bar->Create(WS_VISIBLE, CRect(0, 0, 120, 200), CWnd::FromHandle(m_owner), 7));
        bar->SetImageList(&m_large, BAR_IMAGE_LARGE);
        bar->SetImageList(&m_small, BAR_IMAGE_SMALL);
        bar->SetAnimationTickCount(0);
        for (int f = 0; f < 3; ++f)
        {
            bar->AddFolder(L"楼层", 0);
            for (int i = 0; i < 20; ++i)
                bar->InsertItem(f, -1, L"构件", i % 8);
        }
        bar->m_iSelAnimItem = 1;
        for (int i = 0; i < repetitions; ++i)
        {
            bar->SetSmallIconView(i % 2 != 0);
            bar->RedrawWindow();
            bar->Hover(2, i % 2 != 0);
            bar->Hover(-1, false);
            bar->DropArrowAt(i % 3);
            bar->DropArrowAt(-1);
            bar->AnimStep(1, 1);
            bar->SetSelFolder((i + 1) % 3);
        }

        // Painting into a device context of ours leaves its own objects selected.
        kqtest::PixelCanvas canvas(120, 200);
        const HGDIOBJ pen = GetCurrentObject(canvas.Dc(), OBJ_PEN);
        const HGDIOBJ font = GetCurrentObject(canvas.Dc(), OBJ_FONT);
        const HGDIOBJ brush = GetCurrentObject(canvas.Dc(), OBJ_BRUSH);
        CRect inside;
        bar->GetInsideRect(inside);
        bar->PaintFolderInto(CDC::FromHandle(canvas.Dc()), 0, CRect(0, 0, 120, 22), true);
        bar->PaintItemsInto(CDC::FromHandle(canvas.Dc()), inside);
        EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_PEN), pen);
        EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_FONT), font);
        EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_BRUSH), brush);
        delete bar;
    };
    paintAndDestroy(1); // the system's own caches fill on first use
    kqtest::PumpPending();
    const int before = kqtest::LiveGdiObjects();
    ASSERT_GE(before, 0);
    {
        CExpectNoNewBlocks noLeaks;
        paintAndDestroy(20);
    }
    kqtest::PumpPending();
    EXPECT_EQ(kqtest::LiveGdiObjects(), before) << "no GDI object outlives the bar";
}

TEST_F(FolderBarFixture, PressingAHeaderAndReleasingOverAnotherSelectsTheOther)
{
    Fill(3, 3);
    CRect h1, h2;
    m_bar->GetFolderRect(1, h1);
    m_bar->GetFolderRect(2, h2);
    Drag({h1.CenterPoint(), h2.CenterPoint()});
    ASSERT_TRUE(Pump([&] { return m_bar->GetSelFolder() == 2; }));
    ASSERT_EQ(NotesOf(BAR_NOTIFY_FOLDERCHANGE).size(), 1u);

    // Released outside every header: nothing is selected.
    m_bar->GetFolderRect(0, h1);
    CRect inside;
    m_bar->GetInsideRect(inside);
    Drag({h1.CenterPoint(), inside.CenterPoint()});
    Pump([&] { return ::GetCapture() == nullptr && (GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0; }, 1000);
    kqtest::PumpPending();
    EXPECT_EQ(m_bar->GetSelFolder(), 2);
    EXPECT_EQ(NotesOf(BAR_NOTIFY_FOLDERCHANGE).size(), 1u);
}

TEST_F(FolderBarFixture, ClickingAnItemReportsItOnceAndSelectsIt)
{
    Fill(2, 4);
    m_bar->SetSelFolder(1);
    s_notes.clear();
    kqtest::Click(Screen(IconCentre(2)));
    ASSERT_TRUE(Pump([&] { return !NotesOf(BAR_NOTIFY_ITEMCLICK).empty(); }));
    kqtest::PumpPending();
    const auto clicks = NotesOf(BAR_NOTIFY_ITEMCLICK);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].folder, 1);
    EXPECT_EQ(clicks[0].item, 2);
    EXPECT_EQ(m_bar->SelectedItem(), 2);
    EXPECT_FALSE(NotesOf(BAR_NOTIFY_ITEMHOVER).empty()) << "moving onto the item reports the hover";

    // The selected item keeps a sunken frame around its icon.
    m_bar->RedrawWindow();
    CRect icon;
    m_bar->GetIconRect(1, 2, icon);
    EXPECT_EQ(ScreenPixel(CPoint(icon.left - 1, icon.top + 3)), kDarkShadow);

    kqtest::Click(Screen(IconCentre(3)), true);
    ASSERT_TRUE(Pump([&] { return !NotesOf(BAR_NOTIFY_RBUTTON).empty(); }));
    EXPECT_EQ(NotesOf(BAR_NOTIFY_RBUTTON)[0].item, 3);
}

/// Where a drag is released.
enum class DropAt
{
    Item3,          ///< on item 3's icon
    BelowLast,      ///< halfway between the last item and the item area's bottom
    LastItemBottom, ///< on the last item's bottom edge
    OnePixelBelow,  ///< one pixel below that edge
};

struct DragCase
{
    const char* name;
    LRESULT reply;
    DropAt drop;
    bool dragFlag;
    int arrow; ///< the insertion index that the drop arrow shows at the release, -1 for none
    Labels expected;
};

class FolderBarDrag : public FolderBarFixture, public ::testing::WithParamInterface<DragCase>
{
};

/// What the bar showed at the moment of the release, read by the owner's timer while the drag is held.
struct HeldDrag
{
    kqtest::CProbeBar* bar = nullptr;
    CPoint line;    ///< a point of the line that the arrow after the last item draws
    int arrow = -2; ///< the insertion index of the arrow shown
    COLORREF linePixel = CLR_INVALID;
    CPoint cursor; ///< where the release happens, in the bar's client coordinates
} g_held;

TEST_P(FolderBarDrag, DroppedItemMovesOnlyWhenTheOwnerAgrees)
{
    const DragCase& c = GetParam();
    Fill(1, 4);
    if (!c.dragFlag)
        m_bar->ModifyFlag(BAR_DRAG_ITEMS, 0);
    s_reply = [&](const BarNote& note) { return note.code == BAR_NOTIFY_DRAGITEM ? c.reply : 0; };
    CRect inside, last;
    m_bar->GetInsideRect(inside);
    m_bar->GetItemRect(0, 3, last);
    const CPoint gap(inside.left + 3, IconCentre(1).y); // beside item 1: no item there, so the drag starts
    const int x = inside.CenterPoint().x;
    const CPoint drops[] = {IconCentre(3), CPoint(x, (last.bottom + inside.bottom) / 2),
                            CPoint(x, last.bottom), CPoint(x, last.bottom + 1)};
    const CPoint drop = drops[static_cast<int>(c.drop)];
    // The arrow after the last item is a black line 6 pixels below it, across the item area.
    g_held = HeldDrag{};
    g_held.bar = m_bar;
    g_held.line = CPoint(x, last.bottom + 6);
    ASSERT_LT(g_held.line.y, inside.bottom);
    // The drag is held at the drop point; the owner's timer looks at the bar, then lets go there.
    Drag({IconCentre(1), gap, drop}, false);
    SetTimer(m_owner, 1, 100,
             [](HWND window, UINT, UINT_PTR id, DWORD)
             {
                 KillTimer(window, id);
                 g_held.arrow = g_held.bar->DropArrow();
                 HDC dc = GetDC(g_held.bar->m_hWnd);
                 g_held.linePixel = GetPixel(dc, g_held.line.x, g_held.line.y);
                 ReleaseDC(g_held.bar->m_hWnd, dc);
                 GetCursorPos(&g_held.cursor);
                 g_held.bar->ScreenToClient(&g_held.cursor);
                 INPUT up{};
                 up.type = INPUT_MOUSE;
                 up.mi.dwFlags = MOUSEEVENTF_LEFTUP;
                 SendInput(1, &up, sizeof(INPUT));
             });
    ASSERT_TRUE(Pump([&] { return g_held.arrow != -2 && ::GetCapture() == nullptr; }));
    kqtest::PumpPending();
    ASSERT_EQ(drop, g_held.cursor);
    EXPECT_EQ(c.arrow, g_held.arrow);
    if (c.drop != DropAt::Item3)
    {
        EXPECT_EQ(c.arrow >= 0 ? RGB(0, 0, 0) : CGfxOutBarCtrl::crBackGroundColor, g_held.linePixel);
    }
    EXPECT_EQ(NotesOf(BAR_NOTIFY_DRAGITEM).size(), c.dragFlag && c.arrow >= 0 ? 1u : 0u);
    if (!NotesOf(BAR_NOTIFY_DRAGITEM).empty())
    {
        EXPECT_EQ(NotesOf(BAR_NOTIFY_DRAGITEM)[0].item, 1);
    }
    EXPECT_EQ(m_bar->Labels(), c.expected);
    EXPECT_TRUE(NotesOf(BAR_NOTIFY_ITEMCLICK).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FolderBarDrag,
    ::testing::Values(
        DragCase{"agreed", 1, DropAt::Item3, true, 3, {L"I0", L"I2", L"I1", L"I3"}},
        DragCase{"refused", 0, DropAt::Item3, true, 3, {L"I0", L"I1", L"I2", L"I3"}},
        DragCase{"toEnd", 1, DropAt::BelowLast, true, 4, {L"I0", L"I2", L"I3", L"I1"}},
        DragCase{"onLastItemsBottomEdge", 1, DropAt::LastItemBottom, true, -1, {L"I0", L"I1", L"I2", L"I3"}},
        DragCase{"onePixelBelowIt", 1, DropAt::OnePixelBelow, true, 4, {L"I0", L"I2", L"I3", L"I1"}},
        DragCase{"noDragFlag", 1, DropAt::Item3, false, -1, {L"I0", L"I1", L"I2", L"I3"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FolderBarFixture, OwnerRemovingItemsFromInsideTheDropNotificationIsSafe)
{
    Fill(1, 4);
    s_reply = [&](const BarNote& note)
    {
        if (note.code == BAR_NOTIFY_DRAGITEM)
        {
            m_bar->RemoveItem(note.item); // the dragged item goes
            m_bar->RemoveItem(0);
            return LRESULT(1);
        }
        return LRESULT(0);
    };
    CRect inside;
    m_bar->GetInsideRect(inside);
    Drag({IconCentre(1), CPoint(inside.left + 3, IconCentre(1).y), IconCentre(3)});
    ASSERT_TRUE(Pump([&] { return ::GetCapture() == nullptr && !NotesOf(BAR_NOTIFY_DRAGITEM).empty(); }));
    kqtest::PumpPending();
    EXPECT_EQ(m_bar->Labels(), (Labels{L"I2", L"I3"}));
}

TEST_F(FolderBarFixture, AnItemEndingOnTheItemAreasBottomIsVisibleAndNeedsNoDownArrow)
{
    Fill(1, 4);
    CRect last;
    m_bar->GetItemRect(0, 3, last);
    CRect client, window;
    m_bar->GetClientRect(client);
    m_bar->GetWindowRect(window);
    const int frame = window.Height() - client.Height();
    const int side = GetSystemMetrics(SM_CXVSCROLL);
    // With one folder the item area reaches the bar's bottom; item rectangles do not depend on it.
    const struct
    {
        int barHeight; ///< of the client area
        int lastVisible;
        bool downArrow;
    } cases[] = {{last.bottom, 3, false}, {last.bottom - 1, 2, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.barHeight);
        m_bar->SetWindowPos(nullptr, 0, 0, window.Width(), c.barHeight + frame, SWP_NOMOVE | SWP_NOZORDER);
        m_bar->RedrawWindow();
        CRect inside;
        m_bar->GetInsideRect(inside);
        ASSERT_EQ(inside.bottom, c.barHeight);
        int first = -1, lastShown = -1;
        m_bar->GetVisibleRange(0, first, lastShown);
        EXPECT_EQ(first, 0);
        EXPECT_EQ(lastShown, c.lastVisible);
        EXPECT_EQ(m_bar->m_bDownArrow, c.downArrow);
        const CPoint arrowCentre(inside.right - 5 - side / 2, inside.bottom - 5 - side / 2);
        int index = -1;
        EXPECT_EQ(m_bar->HitTestEx(arrowCentre, index) == BAR_HT_DOWN_SCROLL, c.downArrow);
    }
}

TEST_F(FolderBarFixture, HoldingTheDownArrowScrollsUntilTheLastItemShowsThenStops)
{
    Fill(1, 9);
    m_bar->RedrawWindow();
    CRect inside, arrow;
    m_bar->GetInsideRect(inside);
    const int side = GetSystemMetrics(SM_CXVSCROLL);
    arrow.SetRect(inside.right - 5 - side, inside.bottom - 5 - side, inside.right - 5, inside.bottom - 5);
    int index = -1;
    ASSERT_EQ(m_bar->HitTestEx(arrow.CenterPoint(), index), BAR_HT_DOWN_SCROLL)
        << "the list is longer than the bar";

    // Press and hold: the tracking loop runs inside the press and ends by itself.
    kqtest::MoveMouse(Screen(arrow.CenterPoint()));
    INPUT down{};
    down.type = INPUT_MOUSE;
    down.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    SendInput(1, &down, sizeof(INPUT));
    ASSERT_TRUE(Pump([&] { return m_bar->FirstItem() > 0 && ::GetCapture() == nullptr; }, 20000));
    INPUT up = down;
    up.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(1, &up, sizeof(INPUT));
    kqtest::PumpPending();
    m_bar->RedrawWindow();
    CRect last;
    m_bar->GetItemRect(0, 8, last);
    EXPECT_LE(last.bottom, inside.bottom);
    m_bar->GetItemRect(0, 8 - 1, last);
    EXPECT_EQ(m_bar->HitTestEx(arrow.CenterPoint(), index) == BAR_HT_DOWN_SCROLL, false);
    CRect up1(inside.right - 5 - side, inside.top + 5, inside.right - 5, inside.top + 5 + side);
    EXPECT_EQ(m_bar->HitTestEx(up1.CenterPoint(), index), BAR_HT_UP_SCROLL) << "the up arrow wins over items";
    EXPECT_TRUE(kqtest::CaptureWindow(m_owner, kqtest::PictureFolder() + L"folderbar_scrolled.png"));
}

TEST_F(FolderBarFixture, QuitMessageEndsATrackingLoopAndIsPostedAgain)
{
    Fill(1, 3);
    // The owner's timer asks the thread to quit while the item press is being tracked.
    SetTimer(m_owner, 1, 50,
             [](HWND window, UINT, UINT_PTR id, DWORD)
             {
                 KillTimer(window, id);
                 PostQuitMessage(42);
             });
    kqtest::MoveMouse(Screen(IconCentre(0)));
    INPUT down{};
    down.type = INPUT_MOUSE;
    down.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    SendInput(1, &down, sizeof(INPUT));
    MSG quit{};
    const bool seen =
        Pump([&] { return PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE; }, 5000);
    INPUT up = down;
    up.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(1, &up, sizeof(INPUT));
    kqtest::PumpPending();
    ASSERT_TRUE(seen);
    EXPECT_EQ(quit.wParam, 42u);
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(FolderBarFixture, CursorOverAHeaderIsTheHandAndAnEmptyBarRefusesTheCursor)
{
    kqtest::MoveMouse(Screen(CPoint(20, 20)));
    EXPECT_EQ(m_bar->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(m_bar->m_hWnd), HTCLIENT), FALSE);
    Fill(2, 1);
    CRect header;
    m_bar->GetFolderRect(0, header);
    kqtest::MoveMouse(Screen(header.CenterPoint()));
    kqtest::PumpPending();
    EXPECT_EQ(m_bar->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(m_bar->m_hWnd), HTCLIENT), TRUE);
    EXPECT_EQ(GetCursor(), LoadCursorW(GetModuleHandleW(L"KqBase.dll"), MAKEINTRESOURCEW(3010)));
    EXPECT_NE(GetCursor(), nullptr);
}

} // namespace

namespace
{

TEST_F(FolderBarFixture, FolderChangeSlidesBothWaysAndEndsWithoutAHeaderHeight)
{
    Fill(3, 5);
    CWnd child;
    ASSERT_TRUE(child.CreateEx(0, L"STATIC", L"子窗口", WS_CHILD, CRect(0, 0, 10, 10), m_bar, 55));
    m_bar->AddFolderBar(L"窗口", &child);
    m_bar->SetAnimationTickCount(0);
    m_bar->SetSelFolder(3); // the header rises from the bottom stack, over a page that is a window
    EXPECT_TRUE(child.IsWindowVisible());
    CRect inside, placed;
    m_bar->GetInsideRect(inside);
    child.GetWindowRect(placed);
    m_bar->ScreenToClient(placed);
    EXPECT_EQ(placed, inside) << "the child window fills the item area";
    m_bar->SetSelFolder(0); // the header sinks
    EXPECT_FALSE(child.IsWindowVisible());
    m_bar->m_iFolderHeight = 0;
    m_bar->SetSelFolder(2); // no header to slide by: the change happens at once
    EXPECT_EQ(m_bar->GetSelFolder(), 2);
    EXPECT_EQ(NotesOf(BAR_NOTIFY_FOLDERCHANGE).size(), 3u);
}

TEST_F(FolderBarFixture, HoverAndPressedFramesSurroundTheIcon)
{
    Fill(1, 3);
    kqtest::MoveMouse(Screen(IconCentre(1)));
    ASSERT_TRUE(Pump([&] { return !NotesOf(BAR_NOTIFY_ITEMHOVER).empty(); }));
    CRect icon;
    m_bar->GetIconRect(0, 1, icon);
    icon.InflateRect(1, 1);
    // Not pressed: light top-left, dark bottom-right.
    EXPECT_EQ(ScreenPixel(CPoint(icon.left, icon.top + 4)), kFace3d);
    EXPECT_EQ(ScreenPixel(CPoint(icon.right - 1, icon.top + 4)), kDarkShadow);
    EXPECT_TRUE(kqtest::CaptureWindow(m_owner, kqtest::PictureFolder() + L"folderbar_hover.png"));
    // Leaving the bar removes the frame at the next poll.
    kqtest::MoveMouse(POINT{5, 5});
    ASSERT_TRUE(Pump([&] { return ScreenPixel(CPoint(icon.left, icon.top + 4)) == kItemAreaBackground; }));
}

} // namespace

namespace
{

struct CursorCase
{
    UINT id;
    DWORD hotX, hotY;
    COLORREF atHotSpot;
};

TEST(FolderBarCursors, TheLibraryCarriesItsThreeCursorsWithTheirHotSpots)
{
    HMODULE library = GetModuleHandleW(L"KqBase.dll");
    ASSERT_NE(library, nullptr);
    // The hand points with its black finger tip, the arrow's tip is black, the no-drop sign's bar is white.
    const CursorCase cases[] = {
        {3010, 5, 0, RGB(0, 0, 0)}, {1320, 0, 0, RGB(0, 0, 0)}, {268, 9, 9, RGB(255, 255, 255)}};
    kqtest::PixelCanvas canvas(3 * 40, 40, RGB(255, 255, 255));
    int x = 4;
    for (const CursorCase& c : cases)
    {
        SCOPED_TRACE(c.id);
        HCURSOR cursor = LoadCursorW(library, MAKEINTRESOURCEW(c.id));
        ASSERT_NE(cursor, nullptr);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(cursor, &info));
        EXPECT_EQ(info.xHotspot, c.hotX);
        EXPECT_EQ(info.yHotspot, c.hotY);
        DeleteObject(info.hbmMask);
        if (info.hbmColor)
            DeleteObject(info.hbmColor);
        ASSERT_TRUE(DrawIconEx(canvas.Dc(), x, 4, cursor, 32, 32, 0, nullptr, DI_NORMAL));
        EXPECT_EQ(canvas.At(x + static_cast<int>(c.hotX), 4 + static_cast<int>(c.hotY)), c.atHotSpot);
        EXPECT_EQ(canvas.At(x + 30, 4 + 30), RGB(255, 255, 255)) << "transparent outside the picture";
        x += 40;
    }
    // A picture to look at.
    GdiFlush();
    Gdiplus::Bitmap picture(canvas.Bitmap(), nullptr);
    CLSID png{};
    ASSERT_TRUE(kqtest::PngEncoder(&png));
    EXPECT_EQ(picture.Save((kqtest::PictureFolder() + L"folderbar_cursors.png").c_str(), &png, nullptr),
              Gdiplus::Ok);
}

} // namespace

namespace
{

TEST_F(FolderBarFixture, SelectedItemAnimatesOnItsTimer)
{
    Fill(1, 3);
    m_bar->SetAnimSelHighlight(15);
    kqtest::Click(Screen(IconCentre(1)));
    ASSERT_TRUE(Pump([&] { return m_bar->SelectedItem() == 1; }));
    CRect icon;
    m_bar->GetIconRect(0, 1, icon);
    const COLORREF iconColor = ScreenPixel(icon.CenterPoint());
    // At the cycle's first step the icon is drawn one pixel left and down: the column left of it turns
    // the icon's colour; at the next it is back in place over the background.
    EXPECT_TRUE(Pump([&] { return ScreenPixel(CPoint(icon.left - 1, icon.top + 5)) == iconColor; }, 5000));
    EXPECT_TRUE(
        Pump([&] { return ScreenPixel(CPoint(icon.left - 1, icon.top + 5)) == kItemAreaBackground; }, 5000));
    m_bar->SetAnimSelHighlight(0);
}

} // namespace

namespace
{

COLORREF g_pressedPixel = CLR_INVALID;
CPoint g_pressedPoint;
HWND g_pressedBar = nullptr;

TEST_F(FolderBarFixture, HeldHeaderShowsThePressedLook)
{
    Fill(3, 2);
    CRect header;
    m_bar->GetFolderRect(2, header);
    g_pressedPoint = CPoint(8, (header.top + header.bottom) / 2);
    g_pressedBar = m_bar->m_hWnd;
    g_pressedPixel = CLR_INVALID;
    // While the press is tracked, the owner's timer looks at the header, takes a picture and lets go.
    SetTimer(m_owner, 1, 100,
             [](HWND window, UINT, UINT_PTR id, DWORD)
             {
                 KillTimer(window, id);
                 HDC dc = GetDC(g_pressedBar);
                 g_pressedPixel = GetPixel(dc, g_pressedPoint.x, g_pressedPoint.y);
                 ReleaseDC(g_pressedBar, dc);
                 kqtest::CaptureWindow(window, kqtest::PictureFolder() + L"folderbar_pressed.png");
                 INPUT up{};
                 up.type = INPUT_MOUSE;
                 up.mi.dwFlags = MOUSEEVENTF_LEFTUP;
                 SendInput(1, &up, sizeof(INPUT));
             });
    kqtest::MoveMouse(Screen(header.CenterPoint()));
    INPUT down{};
    down.type = INPUT_MOUSE;
    down.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    SendInput(1, &down, sizeof(INPUT));
    ASSERT_TRUE(Pump([&] { return m_bar->GetSelFolder() == 2; }));
    EXPECT_TRUE(kqtest::Near(g_pressedPixel, COwnDrawUI::GetHeadDownColorTop(), 2))
        << std::hex << g_pressedPixel;
}

} // namespace

namespace
{

kqtest::CProbeBar* g_draggedBar = nullptr;

TEST_F(FolderBarFixture, ItemRemovedWhileItIsPressedEndsThePressSafely)
{
    Fill(1, 4);
    g_draggedBar = m_bar;
    // While item 1 is held, the owner's timer removes it and lets go of the button over item 3.
    SetTimer(m_owner, 1, 100,
             [](HWND window, UINT, UINT_PTR id, DWORD)
             {
                 KillTimer(window, id);
                 g_draggedBar->RemoveItem(1);
                 INPUT up{};
                 up.type = INPUT_MOUSE;
                 up.mi.dwFlags = MOUSEEVENTF_LEFTUP;
                 SendInput(1, &up, sizeof(INPUT));
             });
    kqtest::MoveMouse(Screen(IconCentre(1)));
    INPUT down{};
    down.type = INPUT_MOUSE;
    down.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    SendInput(1, &down, sizeof(INPUT));
    ASSERT_TRUE(Pump([&] { return m_bar->GetItemCount() == 3 && ::GetCapture() == nullptr; }));
    kqtest::PumpPending();
    EXPECT_TRUE(NotesOf(BAR_NOTIFY_ITEMCLICK).empty());
    EXPECT_TRUE(NotesOf(BAR_NOTIFY_DRAGITEM).empty());
    EXPECT_EQ(m_bar->Labels(), (Labels{L"I0", L"I2", L"I3"}));
    EXPECT_EQ(m_bar->SelectedItem(), -1);
}

} // namespace
