// The control classes on real controls: what their members put in and read back, owner-drawn
// list items through reflection, and a picture of each control with Chinese text.
#include <afxwin.h>
#include <afxcmn.h>
#include <gtest/gtest.h>
#include <UiTest.h>

namespace
{
/// A host window that keeps its controls for one test.
class CHost : public CWnd
{
public:
    BOOL Make(const wchar_t* title)
    {
        return CreateEx(0, AfxRegisterWndClass(0, nullptr, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)),
                        title, WS_POPUP | WS_VISIBLE, 20, 20, 560, 360, nullptr, nullptr);
    }
};

/// A list box whose items are drawn by the control's own DrawItem.
class COwnerList : public CListBox
{
public:
    int measured = 0;
    int drawn = 0;
    void MeasureItem(LPMEASUREITEMSTRUCT mis) override
    {
        ++measured;
        mis->itemHeight = 22;
    }
    void DrawItem(LPDRAWITEMSTRUCT dis) override
    {
        ++drawn;
        CDC* dc = CDC::FromHandle(dis->hDC);
        dc->FillSolidRect(&dis->rcItem, dis->itemID % 2 == 0 ? RGB(230, 240, 255) : RGB(255, 250, 230));
        wchar_t text[16] = {};
        SendMessage(LB_GETTEXT, dis->itemID, reinterpret_cast<LPARAM>(text));
        dc->SetBkMode(TRANSPARENT);
        CRect rect(dis->rcItem);
        rect.DeflateRect(4, 0);
        dc->DrawText(text, rect, DT_SINGLELINE | DT_VCENTER);
    }
    int CompareItem(LPCOMPAREITEMSTRUCT) override { return 0; }
};
} // namespace

TEST(AfxControl, OwnerDrawnListBoxKeepsTextAndScrolls)
{
    CHost host;
    ASSERT_TRUE(host.Make(L"列表"));
    COwnerList list;
    ASSERT_TRUE(
        list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY,
                    CRect(10, 10, 200, 150), &host, 1));
    EXPECT_EQ(0, list.AddString(L"一层"));
    EXPECT_EQ(1, list.AddString(L"夹层"));
    EXPECT_EQ(2, list.AddString(L"二层"));
    wchar_t text[16] = {};
    list.SendMessage(LB_GETTEXT, 1, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(L"夹层", text);
    // More items than the box shows, so that it can scroll.
    for (int floor = 3; floor < 12; ++floor)
        list.AddString(L"楼层");
    list.SetTopIndex(4);
    EXPECT_EQ(4, list.GetTopIndex());
    EXPECT_GT(list.measured, 0);
    list.UpdateWindow();
    EXPECT_TRUE(kqtest::PumpUntil([&] { return list.drawn >= 3; }));
    EXPECT_TRUE(kqtest::CaptureWindow(host.m_hWnd, kqtest::PictureFolder() + L"AfxControlLists.png"));
    host.DestroyWindow();
}

TEST(AfxControl, TreeTabAndListViewItems)
{
    CHost host;
    ASSERT_TRUE(host.Make(L"树"));
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS |
                                TVS_LINESATROOT | TVS_CHECKBOXES,
                            CRect(10, 10, 180, 200), &host, 1));
    HTREEITEM root = tree.InsertItem(L"工程");
    HTREEITEM floor = tree.InsertItem(L"第一层", root);
    tree.InsertItem(L"梁", floor);
    tree.SetItemData(floor, static_cast<DWORD_PTR>(0xFEDCBA9876ull));
    tree.Expand(root, TVE_EXPAND);
    tree.Expand(floor, TVE_EXPAND);
    EXPECT_EQ(root, tree.GetRootItem());
    EXPECT_EQ(floor, tree.GetChildItem(root));
    EXPECT_EQ(root, tree.GetParentItem(floor));
    EXPECT_EQ(CString(L"第一层"), tree.GetItemText(floor));
    EXPECT_EQ(static_cast<DWORD_PTR>(0xFEDCBA9876ull), tree.GetItemData(floor));
    const CString longText(L'柱', 700);
    const auto setText = [&](LPCTSTR text)
    {
        TVITEM item{};
        item.mask = TVIF_TEXT;
        item.hItem = floor;
        item.pszText = const_cast<LPTSTR>(text);
        return tree.SetItem(&item);
    };
    ASSERT_TRUE(setText(longText));
    EXPECT_EQ(longText, tree.GetItemText(floor)) << "a text longer than the first buffer";
    ASSERT_TRUE(setText(L"第一层"));
    CRect itemRect;
    ASSERT_TRUE(tree.GetItemRect(floor, &itemRect, TRUE));
    EXPECT_EQ(floor, tree.HitTest(itemRect.CenterPoint()));

    CTabCtrl tabs;
    ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, CRect(190, 10, 540, 120), &host, 2));
    EXPECT_EQ(0, tabs.InsertItem(0, L"基本参数"));
    EXPECT_EQ(1, tabs.InsertItem(1, L"荷载"));
    tabs.SetCurSel(1);
    EXPECT_EQ(1, tabs.GetCurSel());
    CRect display(0, 0, 300, 100);
    tabs.AdjustRect(FALSE, &display);
    EXPECT_LT(display.Height(), 100);

    CListCtrl view;
    ASSERT_TRUE(
        view.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT, CRect(190, 130, 540, 340), &host, 3));
    view.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    view.InsertColumn(0, L"构件", LVCFMT_LEFT, 120);
    view.InsertColumn(1, L"数量", LVCFMT_RIGHT, 80);
    view.InsertItem(0, L"柱");
    view.SetItemText(0, 1, L"24");
    view.InsertItem(1, L"梁");
    view.SetItemText(1, 1, L"36");
    view.SetItemData(1, static_cast<DWORD_PTR>(0xABCDEF01234ull));
    EXPECT_EQ(CString(L"36"), view.GetItemText(1, 1));
    EXPECT_EQ(static_cast<DWORD_PTR>(0xABCDEF01234ull), view.GetItemData(1));
    view.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    view.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    std::vector<int> selected;
    for (POSITION pos = view.GetFirstSelectedItemPosition(); pos != nullptr;)
        selected.push_back(view.GetNextSelectedItem(pos));
    EXPECT_EQ((std::vector<int>{0, 1}), selected);
    EXPECT_TRUE(kqtest::CaptureWindow(host.m_hWnd, kqtest::PictureFolder() + L"AfxControlTrees.png"));
    host.DestroyWindow();
}

TEST(AfxControl, EditRichEditScrollBarAndTooltip)
{
    CHost host;
    ASSERT_TRUE(host.Make(L"编辑"));
    CEdit edit;
    ASSERT_TRUE(
        edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE, CRect(10, 10, 260, 80), &host, 1));
    edit.SetWindowText(L"第一行\r\n第二行较长");
    edit.SetSel(0, 3);
    int editStart = -1;
    int editEnd = -1;
    edit.GetSel(editStart, editEnd);
    EXPECT_EQ(0, editStart);
    EXPECT_EQ(3, editEnd);

    CRichEditCtrl rich;
    ASSERT_TRUE(
        rich.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE, CRect(10, 90, 260, 200), &host, 2));
    rich.SetWindowText(L"富文本：钢筋混凝土");
    rich.SetSel(4, 6);
    EXPECT_EQ(CString(L"钢筋"), rich.GetSelText());
    long start = 0;
    long end = 0;
    rich.GetSel(start, end);
    EXPECT_EQ(4, start);
    EXPECT_EQ(6, end);

    CScrollBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(10, 210, 260, 230), &host, 3));
    SCROLLINFO info{};
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = 99;
    info.nPage = 10;
    info.nPos = 95;
    bar.SetScrollInfo(&info);
    SCROLLINFO kept{};
    ASSERT_TRUE(bar.GetScrollInfo(&kept, SIF_POS));
    EXPECT_EQ(90, kept.nPos) << "the system keeps the thumb inside the limit";

    CButton button;
    ASSERT_TRUE(button.Create(L"提示", WS_CHILD | WS_VISIBLE, CRect(280, 10, 360, 40), &host, 4));
    CToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(&host, TTS_ALWAYSTIP));
    EXPECT_TRUE(tip.AddTool(&button, L"保存当前工程"));
    CRect area(0, 0, 50, 50);
    EXPECT_TRUE(tip.AddTool(&host, L"左上角", &area, 7));
    EXPECT_EQ(2, tip.GetToolCount());
    tip.UpdateTipText(L"另存为", &button);
    // A whole-window tool is keyed by its window under the parent.
    TOOLINFO ti{};
    ti.cbSize = sizeof(ti);
    ti.hwnd = host.m_hWnd;
    ti.uId = reinterpret_cast<UINT_PTR>(button.m_hWnd);
    wchar_t tipText[64] = {};
    ti.lpszText = tipText;
    EXPECT_TRUE(tip.SendMessage(TTM_GETTOOLINFO, 0, reinterpret_cast<LPARAM>(&ti)));
    tip.DelTool(&host, 7);
    EXPECT_EQ(1, tip.GetToolCount());
    EXPECT_TRUE(kqtest::CaptureWindow(host.m_hWnd, kqtest::PictureFolder() + L"AfxControlEdits.png"));

    // A tracking tool shown at a screen point, to look at the tip itself.
    TOOLINFO track{};
    track.cbSize = sizeof(track);
    track.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    track.hwnd = host.m_hWnd;
    track.uId = 9;
    track.lpszText = const_cast<LPTSTR>(L"楼层高度：3.6米");
    ASSERT_TRUE(tip.SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&track)));
    tip.SendMessage(TTM_TRACKPOSITION, 0, MAKELPARAM(300, 300));
    tip.SendMessage(TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&track));
    ASSERT_TRUE(kqtest::PumpUntil([&] { return tip.IsWindowVisible() != FALSE; }));
    EXPECT_TRUE(kqtest::CaptureWindow(tip.m_hWnd, kqtest::PictureFolder() + L"AfxControlTooltip.png"));
    tip.DestroyWindow();
    host.DestroyWindow();
}
