// The splitter bar on a real window, dragged with the real mouse: its shape, its range, the owner's
// notification and refusal, and the helpers that move the owner's controls.
#include <UILogic/SplitterControl.h>

#include "LayoutFixtures.h"

#include <KQMemoryManager.h>
#include <UiTest.h>

#include <gtest/gtest.h>

namespace
{

/// The owner: records each notification and answers as told.
class Owner : public CWnd
{
public:
    std::vector<SplitterNotify> received;
    LRESULT answer = 0;
    Owner()
    {
        CreateEx(0,
                 AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW),
                                     reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1)),
                 L"分隔条", WS_POPUP | WS_CAPTION, CRect(100, 100, 500, 400), nullptr, 0);
    }
    ~Owner() override { DestroyWindow(); }
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) override
    {
        const auto* notify = reinterpret_cast<const SplitterNotify*>(lParam);
        if (notify->hdr.code != SPLITTER_MOVED)
            return FALSE;
        received.push_back(*notify);
        EXPECT_TRUE(CKQMemoryManager::Instance()->IsRegistered(notify))
            << "the record is registered while sent";
        *pResult = answer;
        return TRUE;
    }
};

struct Bar
{
    CSplitterControl control;
    Bar(Owner& owner, UINT id, const CRect& rc)
    {
        control.SubclassWindow(kqtest::MakeControl(owner, id, rc, L"STATIC"));
        control.Create(WS_CHILD | WS_VISIBLE, rc, &owner, id);
    }
};

POINT ScreenCentre(HWND hWnd)
{
    CRect rc;
    ::GetWindowRect(hWnd, &rc);
    return rc.CenterPoint();
}

TEST(CSplitterControl, CreateShapesTheBarByItsRectangle)
{
    Owner owner;
    struct Case
    {
        CRect given, expected;
        int style;
    };
    const Case cases[] = {
        {CRect(50, 20, 60, 220), CRect(50, 20, 55, 220), CSplitterControl::SPS_VERTICAL},
        {CRect(20, 50, 220, 60), CRect(20, 50, 220, 55), CSplitterControl::SPS_HORIZONTAL},
        {CRect(20, 20, 60, 60), CRect(20, 20, 60, 25), CSplitterControl::SPS_HORIZONTAL},
    };
    UINT id = 10;
    for (const Case& c : cases)
    {
        Bar bar(owner, ++id, c.given);
        EXPECT_EQ(c.expected, kqtest::RectInParent(bar.control));
        EXPECT_EQ(c.style, bar.control.GetStyle());
        EXPECT_TRUE(bar.control.CWnd::GetStyle() & SS_NOTIFY);
        EXPECT_EQ(c.style, bar.control.SetStyle(7));
        EXPECT_EQ(7, bar.control.GetStyle());
    }
}

TEST(CSplitterControl, DraggedBarsStayInRangeTellTheOwnerAndGoBackWhenRefused)
{
    Owner owner;
    Bar vertical(owner, 21, CRect(150, 20, 160, 260));
    Bar horizontal(owner, 22, CRect(200, 100, 380, 110));
    horizontal.control.SetRange(100, 200);
    owner.ShowWindow(SW_SHOWNOACTIVATE);
    owner.UpdateWindow();

    // 80 pixels to the right: the line stops 50 right of where the bar was.
    POINT from = ScreenCentre(vertical.control);
    kqtest::DragLeftButton(from, POINT{from.x + 80, from.y}, 6);
    ASSERT_TRUE(kqtest::PumpUntil([&] { return owner.received.size() == 1; }, 3000));
    EXPECT_EQ(50, owner.received[0].delta);
    EXPECT_EQ(21u, owner.received[0].hdr.idFrom);
    EXPECT_EQ(vertical.control.GetSafeHwnd(), owner.received[0].hdr.hwndFrom);
    EXPECT_EQ(CRect(200, 20, 205, 260), kqtest::RectInParent(vertical.control));
    kqtest::CaptureWindow(owner, kqtest::PictureFolder() + L"SplitterControl.png");

    // Refused: the bar comes back.
    owner.answer = SPLITTER_REFUSED;
    from = ScreenCentre(vertical.control);
    kqtest::DragLeftButton(from, POINT{from.x - 30, from.y}, 6);
    ASSERT_TRUE(kqtest::PumpUntil([&] { return owner.received.size() == 2; }, 3000));
    EXPECT_EQ(-30, owner.received[1].delta);
    EXPECT_EQ(CRect(200, 20, 205, 260), kqtest::RectInParent(vertical.control));

    // A horizontal bar stays between y 100 and 200 of the parent.
    owner.answer = 0;
    from = ScreenCentre(horizontal.control);
    kqtest::DragLeftButton(from, POINT{from.x, from.y + 250}, 6);
    ASSERT_TRUE(kqtest::PumpUntil([&] { return owner.received.size() == 3; }, 3000));
    EXPECT_EQ(200 - 102, owner.received[2].delta) << "from its centre at 102 to the range's end";
    EXPECT_EQ(200, kqtest::RectInParent(horizontal.control).CenterPoint().y);

    // Refused, the horizontal bar comes back too.
    owner.answer = SPLITTER_REFUSED;
    const CRect placed = kqtest::RectInParent(horizontal.control);
    from = ScreenCentre(horizontal.control);
    kqtest::DragLeftButton(from, POINT{from.x, from.y - 60}, 6);
    ASSERT_TRUE(kqtest::PumpUntil([&] { return owner.received.size() == 4; }, 3000));
    EXPECT_EQ(-60, owner.received[3].delta);
    EXPECT_EQ(placed, kqtest::RectInParent(horizontal.control));
    kqtest::MoveMouse(POINT{0, 0});
}

TEST(CSplitterControl, TheOwnersHelpersMoveTheChosenEdges)
{
    Owner owner;
    HWND panel = kqtest::MakeControl(owner, 31, CRect(100, 100, 200, 150), L"STATIC");
    CWnd* wnd = CWnd::FromHandle(panel);
    struct Case
    {
        const char* name;
        void (*apply)(CWnd*);
        CRect expected;
    };
    const Case cases[] = {
        {"width, right edge",
         [](CWnd* w) { CSplitterControl::ChangeWidth(w, 10, CSplitterControl::CW_LEFTALIGN); },
         CRect(100, 100, 210, 150)},
        {"width, left edge",
         [](CWnd* w) { CSplitterControl::ChangeWidth(w, 10, CSplitterControl::CW_RIGHTALIGN); },
         CRect(90, 100, 200, 150)},
        {"width, unknown flag", [](CWnd* w) { CSplitterControl::ChangeWidth(w, 10, 9); },
         CRect(100, 100, 200, 150)},
        {"height, bottom edge",
         [](CWnd* w) { CSplitterControl::ChangeHeight(w, 5, CSplitterControl::CW_TOPALIGN); },
         CRect(100, 100, 200, 155)},
        {"height, top edge",
         [](CWnd* w) { CSplitterControl::ChangeHeight(w, 5, CSplitterControl::CW_BOTTOMALIGN); },
         CRect(100, 95, 200, 150)},
        {"position: left and down", [](CWnd* w) { CSplitterControl::ChangePos(w, 10, 10); },
         CRect(90, 110, 190, 160)},
    };
    for (const Case& c : cases)
    {
        ::MoveWindow(panel, 100, 100, 100, 50, FALSE);
        c.apply(wnd);
        EXPECT_EQ(c.expected, kqtest::RectInParent(panel)) << c.name;
    }
    CSplitterControl::ChangeWidth(nullptr, 10, 1);
    CSplitterControl::ChangePos(&owner, 10, 10); // a top-level window has no parent: nothing happens
}

} // namespace
