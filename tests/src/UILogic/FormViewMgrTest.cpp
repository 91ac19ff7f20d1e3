// The layout-managed form view on a real form: it never scrolls, its limits come from its tree, its
// tree goes with the object, and its layout step runs without the view being resized.
#include <UILogic/FormViewMgr.h>

#include "LayoutFixtures.h"

#include <KQMemoryManager.h>

#include <gtest/gtest.h>

namespace
{
using Mgr = CLayoutMgr;
constexpr UINT kForm = 300;
constexpr UINT kPopupTemplate = 301;

class TestView : public CFormViewMgr
{
public:
    int layouts = 0;
    TestView() : CFormViewMgr(kForm, L"ignored") {}
    void Build()
    {
        // The border of 5 shows up again in the tests: the list ends at 220 - 5 = 215 and 160 - 5
        // = 155, and the minimum width is 120 + 2 * 5 = 130.
        auto* root = new Mgr::CPane(this, Mgr::VERTICAL, 5, 0);
        root->addItem(10u, Mgr::LAY_FIXED_VERT, 0, 0, 120, -1);
        root->addItem(11u, 0, 0, 0, 100, 80);
        // The memory manager's live count includes the tree from here on, which lets the last test
        // tell whether the tree was freed.
        m_pRootPane = CKQMemoryManager::Instance()->AddMemoryInfo(root, ".\\Test", __LINE__);
    }
    void Layout(CRect& rc) override
    {
        ++layouts;
        // The pane works on a copy, so the caller's rectangle keeps its values whatever resizeTo
        // does to its argument.
        CRect area = rc;
        m_pRootPane->resizeTo(area);
    }
    bool HasRoot() const { return m_pRootPane != nullptr; }
};

bool HasBars(HWND hWnd)
{
    return (::GetWindowLongPtr(hWnd, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL)) != 0;
}

TEST(CFormViewMgr, ThePlainFormScrollsTheManagedOneNever)
{
    kqtest::HostWindow host;
    CFormView plain(kForm);
    ASSERT_TRUE(plain.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 150), &host, 1));
    EXPECT_TRUE(HasBars(plain)) << "a form larger than its window scrolls";
    EXPECT_GT(plain.GetTotalSize().cx, 200);

    TestView view;
    ASSERT_TRUE(view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 150), &host, 2));
    // The tree is built after Create, so it takes a new size to lay the controls out by it: 200 by
    // 150 becomes 220 by 160.
    view.Build();
    view.SetWindowPos(nullptr, 0, 0, 220, 160, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_FALSE(HasBars(view));
    EXPECT_EQ(CSize(220, 160), view.GetTotalSize());
    EXPECT_GT(view.layouts, 0);
    EXPECT_EQ(CSize(220, 160), kqtest::RectInParent(view).Size()) << "the layout never resizes a form view";
    const CRect list = kqtest::RectInParent(::GetDlgItem(view, 11));
    EXPECT_EQ(215, list.right);
    EXPECT_EQ(155, list.bottom);

    MINMAXINFO info{};
    // A preset maximum makes a change visible: the width must still be 1000 afterwards, so the
    // tree may not lower it.
    info.ptMaxTrackSize = CPoint(1000, 1000);
    view.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(120 + 10, info.ptMinTrackSize.x) << "the edit's minimum width and the borders";
    EXPECT_EQ(1000, info.ptMaxTrackSize.x);

    CFormView popup(kPopupTemplate);
    EXPECT_FALSE(popup.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 10, 10), &host, 3))
        << "a form must be a child template";
    CFormView missing(999);
    EXPECT_FALSE(missing.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 10, 10), &host, 4));
}

TEST(CFormViewMgr, TheTreeGoesWithTheObject)
{
    // The count is taken before the view exists and compared after the inner block has destroyed
    // it, so a tree left behind would show as a higher number.
    const size_t live = CKQMemoryManager::Instance()->GetLiveCount();
    kqtest::HostWindow host;
    {
        TestView view;
        ASSERT_TRUE(view.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 300, 200), &host, 2));
        view.Build();
        view.DestroyWindow();
        EXPECT_TRUE(view.HasRoot()) << "the window's end leaves the tree to the object";
    }
    EXPECT_EQ(live, CKQMemoryManager::Instance()->GetLiveCount());
}

} // namespace
