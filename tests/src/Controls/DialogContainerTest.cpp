// The dialog container on real windows: hosting, replacing, handing back and following the size of
// the static; and pages that Enter and Escape do not close.
#include <Controls/DialogContainer.h>

#include "../UILogic/LayoutFixtures.h"

#include <KQMemoryManager.h>
#include <UiTest.h>

#include <gtest/gtest.h>

namespace
{

int g_deleted = 0;

/// A hosted page that counts its deletions; made with new and registered, as a client does.
class Page : public COkCancelDialog
{
public:
    ~Page() override
    {
        ++g_deleted;
        DestroyWindow();
    }
    static Page* Open(CWnd& parent)
    {
        auto* page = CKQMemoryManager::Instance()->AddMemoryInfo(new Page, ".\\Test", __LINE__);
        kqtest::DialogTemplate dlg(WS_CHILD | DS_SETFONT | DS_CONTROL);
        page->CreateIndirect(dlg.Get(), &parent);
        kqtest::MakeControl(*page, 100, CRect(10, 10, 150, 34), L"EDIT", L"钢筋直径", WS_BORDER | WS_TABSTOP);
        return page;
    }
};

struct ContainerTest : testing::Test
{
    kqtest::HostWindow host{CRect(100, 100, 500, 400)};
    CDialogContainer container;
    void SetUp() override
    {
        g_deleted = 0;
        container.SubclassWindow(kqtest::MakeControl(host, 1, CRect(20, 20, 320, 220), L"STATIC"));
    }
};

TEST_F(ContainerTest, HostsFillsFollowsAndReplacesItsDialog)
{
    const size_t live = CKQMemoryManager::Instance()->GetLiveCount();
    Page* first = Page::Open(host);
    const HWND firstWindow = first->GetSafeHwnd();
    container.SetDialog(first);
    EXPECT_EQ(container.GetSafeHwnd(), ::GetParent(firstWindow));
    container.RecalLayout();
    EXPECT_EQ(CRect(0, 0, 300, 200), kqtest::RectInParent(firstWindow));
    EXPECT_TRUE(::IsWindowVisible(firstWindow) || !::IsWindowVisible(host));
    EXPECT_TRUE(::GetWindowLongPtr(firstWindow, GWL_STYLE) & WS_VISIBLE);

    container.SetWindowPos(nullptr, 0, 0, 360, 250, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(CRect(0, 0, 360, 250), kqtest::RectInParent(firstWindow)) << "follows the static's size";

    container.SetDialog(first);
    EXPECT_EQ(0, g_deleted) << "handing the hosted dialog again keeps it";
    EXPECT_EQ(first, container.GetDialog());

    Page* second = Page::Open(host);
    container.SetDialog(second);
    EXPECT_EQ(1, g_deleted);
    EXPECT_FALSE(::IsWindow(firstWindow));
    container.SetDialog(nullptr);
    EXPECT_EQ(2, g_deleted);
    EXPECT_EQ(nullptr, container.GetDialog());
    container.RecalLayout();
    EXPECT_EQ(live, CKQMemoryManager::Instance()->GetLiveCount()) << "released dialogs are forgotten";
}

TEST_F(ContainerTest, RemoveDialogHandsItBack)
{
    Page* page = Page::Open(host);
    container.SetDialog(page);
    EXPECT_EQ(page, container.RemoveDialog());
    EXPECT_EQ(nullptr, container.GetDialog());
    container.Release();
    EXPECT_EQ(0, g_deleted);
    CKQMemoryManager::Instance()->RemoveMemoryInfo(page, ".\\Test", __LINE__);
    delete page;
}

TEST_F(ContainerTest, EnterAndEscapeLeaveAHostedPageOpen)
{
    Page* page = Page::Open(host);
    container.SetDialog(page);
    container.RecalLayout();
    host.ShowWindow(SW_SHOW);
    ASSERT_TRUE(kqtest::Activate(host));
    ::SetFocus(::GetDlgItem(*page, 100));
    for (WORD key : {VK_RETURN, VK_ESCAPE})
    {
        kqtest::PressKey(key);
        kqtest::PumpPending();
        EXPECT_TRUE(::IsWindowVisible(*page)) << key;
    }
    page->SendMessage(WM_COMMAND, IDOK);
    page->SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_TRUE(::IsWindowVisible(*page));
    kqtest::CaptureWindow(host, kqtest::PictureFolder() + L"DialogContainer.png");
}

} // namespace
